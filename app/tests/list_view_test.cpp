// The rename list view driven through its real header, keys and drops: sort orders,
// numbering in display order, the Folder column rule, column settings and dropped paths.
#include <QAccessible>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <unistd.h>
#include <algorithm>
#include <cstdio>

#include "app/commandpanel/auto_text_panel.h"
#include "app/commandpanel/change_text_panel.h"
#include "app/commandpanel/command_controls.h"
#include "app/folders/folder_browser_view.h"
#include "app/listview/uri_list.h"
#include "app/main/context_menus.h"
#include "app/settings/view_settings.h"
#include "app/tests/app_test_support.h"
#include "app/tests/list_test_support.h"
#include "renamelist/rename_list.h"

namespace velorin::testing {
namespace {

void ClickHeader(RenameListView& view, ListColumn column) {
  QHeaderView* header = view.horizontalHeader();
  const int x = header->sectionViewportPosition(static_cast<int>(column)) + 10;
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

// The arrow the header shows: the column, and true for the up arrow (ascending).
std::pair<int, bool> Arrow(const RenameListView& view) {
  // Qt draws Qt::DescendingOrder as the up arrow.
  return {view.horizontalHeader()->sortIndicatorSection(),
          view.horizontalHeader()->sortIndicatorOrder() == Qt::DescendingOrder};
}

// What screen readers hear of a column's header beside its title.
QString HeaderDescription(RenameListView& view, const QString& title) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&view);
  for (int child = 0; table && child < table->childCount(); ++child) {
    QAccessibleInterface* cell = table->child(child);
    if (cell && cell->role() == QAccessible::ColumnHeader && cell->text(QAccessible::Name) == title) {
      return cell->text(QAccessible::Description);
    }
  }
  return QStringLiteral("<no header>");
}

class ListViewTest : public ProgramTest {
  Q_OBJECT

 protected:
  void PrepareHome(const TestHome& home) override {
    for (const char* name : {"b.txt", "A.txt", "c.txt"}) home.File(QStringLiteral("Documents/") + name);
    home.File(QStringLiteral("other/d.txt"));
  }
  RenameListView& view() { return *window().renameListView(); }
  CommandPanel& panel() { return *window().commandPanel(); }

 private Q_SLOTS:
  // The rows point into the listings: every change of them (reading a folder, adding,
  // clearing) drops the shown rows first, through the document, whoever changes them.
  void theRowsAreDroppedBeforeTheListingsChange() {
    std::vector<int> rowsWhenDropped;
    panel().document().ShowRowsWith([this, &rowsWhenDropped] {
      rowsWhenDropped.push_back(view().listModel().rowCount());
      rowsWhenDropped.push_back(static_cast<int>(panel().list().ListedEntries().size()));
      view().listModel().SetRows({});
    });
    QCOMPARE(view().listModel().rowCount(), 3);
    QVERIFY(OpenFolder(window(), U16Path(home().path(QStringLiteral("other")))));
    QCOMPARE(rowsWhenDropped, (std::vector<int>{3, 3}));  // dropped while the old entries were still listed
    QCOMPARE(OldNames(view()), QStringList{"d.txt"});
    panel().AddDropped({U16Path(home().path(QStringLiteral("Documents/b.txt")))});
    panel().ClearList();
    QCOMPARE(rowsWhenDropped, (std::vector<int>{3, 3, 1, 1, 2, 2}));
    QCOMPARE(view().listModel().rowCount(), 0);
  }

  void headerClicksSortAndReverse() {
    QCOMPARE(OldNames(view()), (QStringList{"A.txt", "b.txt", "c.txt"}));
    QCOMPARE(Arrow(view()), std::make_pair(0, true));
    ClickHeader(view(), ListColumn::OldName);
    QCOMPARE(OldNames(view()), (QStringList{"c.txt", "b.txt", "A.txt"}));
    QCOMPARE(Arrow(view()), std::make_pair(0, false));
    ClickHeader(view(), ListColumn::NewName);
    QCOMPARE(Arrow(view()), std::make_pair(1, true));
    ClickHeader(view(), ListColumn::NewName);
    QCOMPARE(Arrow(view()), std::make_pair(1, false));
    QCOMPARE(OldNames(view()), (QStringList{"c.txt", "b.txt", "A.txt"}));
    ClickHeader(view(), ListColumn::OldName);
    QCOMPARE(Arrow(view()), std::make_pair(0, true));
    QCOMPARE(OldNames(view()), (QStringList{"A.txt", "b.txt", "c.txt"}));
  }

  // The arrow is only drawn: the sorted column's header tells screen readers the order,
  // and a header that loses the arrow says nothing more.
  void theSortedColumnsHeaderTellsItsOrder() {
    const QString oldName = QStringLiteral("Old Name");
    const QString newName = QStringLiteral("New Name");
    QCOMPARE(HeaderDescription(view(), oldName), QStringLiteral("Sorted ascending"));
    QCOMPARE(HeaderDescription(view(), newName), QString());
    ClickHeader(view(), ListColumn::OldName);
    QCOMPARE(HeaderDescription(view(), oldName), QStringLiteral("Sorted descending"));
    ClickHeader(view(), ListColumn::NewName);
    QCOMPARE(HeaderDescription(view(), oldName), QString());
    QCOMPARE(HeaderDescription(view(), newName), QStringLiteral("Sorted ascending"));
    ClickHeader(view(), ListColumn::NewName);
    QCOMPARE(HeaderDescription(view(), newName), QStringLiteral("Sorted descending"));
    // Hiding the sorted column sorts by Old Name again, and its header says so.
    view().SetColumnShown(ListColumn::NewName, false);
    QCOMPARE(HeaderDescription(view(), oldName), QStringLiteral("Sorted ascending"));
  }

  void numberingFollowsTheDisplayOrder() {
    panel().ChooseRenameType(RenameType::AutoText);
    TypeInto(panel().controls()->autoText()->textEdit(), QStringLiteral("<1>"));
    QCOMPARE(NewNames(view()), (QStringList{"1A.txt", "2b.txt", "3c.txt"}));
    ClickHeader(view(), ListColumn::OldName);  // descending: numbers run from the bottom name up
    QCOMPARE(OldNames(view()), (QStringList{"c.txt", "b.txt", "A.txt"}));
    QCOMPARE(NewNames(view()), (QStringList{"1c.txt", "2b.txt", "3A.txt"}));
  }

  // Rows sorted by New Name are sorted again after every edit, the selection moving with
  // its row, so the arrow never claims an order the rows lost.
  void anEditKeepsTheRowsInTheArrowsOrder_data() {
    QTest::addColumn<bool>("inFind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("oldNames");
    // Before the edit: Find "-", Replace "" make a2.txt, ab1.txt.
    QTest::newRow("replace") << false << "z" << QStringList{"ab-1.txt", "a-2.txt"};     // abz1, az2
    QTest::newRow("find") << true << "2" << QStringList{"ab-1.txt", "a-2.txt"};         // unmatched first
    QTest::newRow("same order") << false << "0" << QStringList{"a-2.txt", "ab-1.txt"};  // a02, ab01
  }

  void anEditKeepsTheRowsInTheArrowsOrder() {
    QFETCH(bool, inFind);
    QFETCH(QString, typed);
    QFETCH(QStringList, oldNames);
    panel().ClearList();
    home().File(QStringLiteral("other/a-2.txt"));
    home().File(QStringLiteral("other/ab-1.txt"));
    panel().AddDropped({U16Path(home().path(QStringLiteral("other/ab-1.txt"))),
                        U16Path(home().path(QStringLiteral("other/a-2.txt")))});
    ChangeTextPanel& text = *panel().controls()->changeText();
    TypeInto(text.findEdit(), QStringLiteral("-"));
    TypeInto(text.replaceEdit(), QString());
    ClickHeader(view(), ListColumn::NewName);
    QCOMPARE(Arrow(view()), std::make_pair(1, true));
    QCOMPARE(OldNames(view()), (QStringList{"a-2.txt", "ab-1.txt"}));
    view().selectRow(0);

    TypeInto(inFind ? text.findEdit() : text.replaceEdit(), typed);
    QCOMPARE(Arrow(view()), std::make_pair(1, true));
    QCOMPARE(OldNames(view()), oldNames);
    const QStringList shown = NewNames(view());
    QVERIFY2(std::is_sorted(shown.begin(), shown.end(),
                            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }),
             qPrintable(shown.join(QStringLiteral(", "))));
    QCOMPARE(view().SelectedEntries().size(), std::size_t{1});
    QCOMPARE(Text(view().SelectedEntries().front()->name), QStringLiteral("a-2.txt"));
  }

  void hidingTheSortColumnSortsByOldNameAndMovesTheArrow() {
    view().SetColumnShown(ListColumn::FileSize, true);
    ClickHeader(view(), ListColumn::FileSize);
    ClickHeader(view(), ListColumn::FileSize);
    QCOMPARE(Arrow(view()), std::make_pair(3, false));
    ClickHeader(view(), ListColumn::OldName);
    ClickHeader(view(), ListColumn::OldName);  // old name descending
    ClickHeader(view(), ListColumn::FileSize);
    QCOMPARE(Arrow(view()), std::make_pair(3, true));
    view().SetColumnShown(ListColumn::FileSize, false);
    QCOMPARE(Arrow(view()), std::make_pair(0, true));
    QCOMPARE(OldNames(view()), (QStringList{"A.txt", "b.txt", "c.txt"}));
  }

  void theFolderColumnAppearsForASecondFolder() {
    QVERIFY(!view().IsColumnShown(ListColumn::Folder));
    QVERIFY(view().isColumnHidden(static_cast<int>(ListColumn::Folder)));
    panel().AddDropped({U16Path(home().path(QStringLiteral("other/d.txt")))});
    QVERIFY(view().IsColumnShown(ListColumn::Folder));
    QVERIFY(!view().isColumnHidden(static_cast<int>(ListColumn::Folder)));
    // No sort setting stored: the list sorts by folder, then by name.
    QCOMPARE(Arrow(view()), std::make_pair(2, true));
    QCOMPARE(OldNames(view()), (QStringList{"A.txt", "b.txt", "c.txt", "d.txt"}));
    QVERIFY(Column(view(), ListColumn::Folder).value(3).endsWith(QStringLiteral("/other/")));
    // A folder whose entries are all excluded still counts.
    view().selectRow(3);
    QTest::keyClick(&view(), Qt::Key_Backspace);
    QCOMPARE(view().rowCount(), std::size_t{3});
    QVERIFY(view().IsColumnShown(ListColumn::Folder));
  }

  void storedWidthsAreClamped_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("20 becomes 40") << 20 << 40;
    QTest::newRow("5000 is ignored") << 5000 << 350;
    QTest::newRow("600 is kept") << 600 << 600;
  }

  void storedWidthsAreClamped() {
    QFETCH(int, stored);
    QFETCH(int, shown);
    ViewSettings settings;
    settings.SetInteger(u"RenameList col 0", stored);
    RenameList list;
    RenameListView other(list, settings, window().contextMenus());
    QCOMPARE(other.columnWidth(0), shown);
  }

  // An edit that matches again keeps the rows, and with them the selection, while they
  // are the entries listed; a file found gone meanwhile loses its row. A large folder's
  // entries are looked at by several threads.
  void aRematchKeepsTheRowsUnlessAnEntryLeft_data() {
    QTest::addColumn<int>("files");
    QTest::newRow("a few") << 3;
    QTest::newRow("enough to share out") << 10'000;
  }

  void aRematchKeepsTheRowsUnlessAnEntryLeft() {
    QFETCH(int, files);
    char name[32];
    const auto nameOf = [&](int i) {
      std::snprintf(name, sizeof name, "f%05d.txt", i);
      return QString::fromLatin1(name);
    };
    for (int i = 0; i < files; ++i) home().File(QStringLiteral("many/") + nameOf(i));
    QVERIFY(window().folderBrowser()->OpenClickedFolder(U16Path(home().path(QStringLiteral("many"))), false));
    window().folderBrowser()->WaitForFolderRead();
    QCOMPARE(view().rowCount(), static_cast<std::size_t>(files));
    panel().ChooseRenameType(RenameType::ChangeText);
    ChangeTextPanel& text = *panel().controls()->changeText();
    const int kept = files - 2;
    view().selectRow(kept);

    TypeInto(text.findEdit(), QStringLiteral("f"));
    QCOMPARE(view().rowCount(), static_cast<std::size_t>(files));
    QCOMPARE(view().SelectedEntries().size(), std::size_t{1});
    QCOMPARE(Text(view().SelectedEntries().front()->name), nameOf(kept));

    // The sizes examine the entries: the one gone leaves the list, then its row.
    const QString gone = nameOf(files - 1);
    QVERIFY(QFile::remove(home().path(QStringLiteral("many/") + gone)));
    TypeInto(text.replaceEdit(), QStringLiteral("<s>"));
    TypeInto(text.findEdit(), QStringLiteral("f0"));
    QCOMPARE(view().rowCount(), static_cast<std::size_t>(files - 1));
    QVERIFY(!OldNames(view()).contains(gone));
  }

  void backspaceExcludesAndCtrlASelectsEveryRow() {
    view().setFocus();
    QTRY_VERIFY(view().hasFocus());
    QTest::keyClick(&view(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(view().SelectedEntries().size(), std::size_t{3});
    view().clearSelection();
    view().selectRow(1);
    QTest::keyClick(&view(), Qt::Key_Backspace);
    QCOMPARE(OldNames(view()), (QStringList{"A.txt", "c.txt"}));
  }

  // Keyboard users moving with Ctrl+arrows see the current row by a frame round it,
  // drawn only while the list has the focus and only on the row's edges.
  void theCurrentRowIsFramedWhileTheListHasTheFocus_data() {
    QTest::addColumn<bool>("selected");
    QTest::newRow("plain row") << false;
    QTest::newRow("selected row") << true;
  }

  void theCurrentRowIsFramedWhileTheListHasTheFocus() {
    QFETCH(bool, selected);
    RenameListView& list = view();
    constexpr int row = 1;
    list.clearSelection();
    if (selected) list.selectRow(row);
    const auto image = [&list](bool current) {
      list.selectionModel()->setCurrentIndex(current ? list.model()->index(row, 0) : QModelIndex(),
                                             QItemSelectionModel::NoUpdate);
      return list.viewport()->grab().toImage();
    };
    list.setFocus();
    QTRY_VERIFY(list.hasFocus());
    const QImage framed = image(true);
    const QImage plain = image(false);
    const QRect frame = QRect(0, list.rowViewportPosition(row), list.horizontalHeader()->length(), list.rowHeight(row))
                            .intersected(list.viewport()->rect());
    int onEdges = 0;
    for (int y = 0; y < framed.height(); ++y) {
      for (int x = 0; x < framed.width(); ++x) {
        if (framed.pixel(x, y) == plain.pixel(x, y)) continue;
        const bool edge = frame.contains(x, y) &&
                          (x == frame.left() || x == frame.right() || y == frame.top() || y == frame.bottom());
        QVERIFY2(edge, qPrintable(QStringLiteral("changed at %1,%2").arg(x).arg(y)));
        ++onEdges;
      }
    }
    QVERIFY2(onEdges >= (frame.width() + frame.height()) / 2, qPrintable(QString::number(onEdges)));

    window().folderBrowser()->setFocus();
    QTRY_VERIFY(!list.hasFocus());
    QCOMPARE(image(true), image(false));
  }

  void droppedUriListsAddLocalFilesOnly() {
    const QString other = home().path(QStringLiteral("other"));
    const QByteArray weird("caf\xe9.txt");  // Latin-1, not UTF-8
    home().File(QStringLiteral("other/") + QString::fromLatin1("x"));
    const QByteArray weirdPath = QFile::encodeName(other) + QByteArray("/") + weird;
    std::FILE* file = std::fopen(weirdPath.constData(), "w");  // by its bytes: QFile would take UTF-8
    QVERIFY(file);
    std::fclose(file);
    QByteArray uris("# a comment\r\n");
    uris += QByteArray("file://") + weirdPath.toPercentEncoding("/") + QByteArray("\r\n");
    uris += QByteArray("file://otherhost") + QFile::encodeName(other) + QByteArray("/x\r\n");  // another machine's
    uris += QByteArray("https://example.org/d.txt\r\n");
    uris += QByteArray("file://") + QFile::encodeName(other) + QByteArray("\r\n");  // a folder adds nothing
    const std::vector<std::u16string> paths = LocalPathsOfUriList(uris);
    QCOMPARE(paths.size(), std::size_t{2});
    QCOMPARE(QByteArray::fromStdString(Utf16ToUtf8(paths[0])), weirdPath);

    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("text/uri-list"), uris);
    // Qt hands a drop only to a widget that took the drag's entry.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, {});
    QApplication::sendEvent(view().viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(enter.dropAction(), Qt::MoveAction);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, {});
    QApplication::sendEvent(view().viewport(), &drop);
    delete mime;
    QCOMPARE(view().rowCount(), std::size_t{4});
    bool found = false;
    for (const RenameFile* entry : view().rows()) found |= Utf16ToUtf8(entry->name) == weird.toStdString();
    QVERIFY(found);
    ::unlink(weirdPath.constData());  // Qt cannot name it to remove the home folder
  }
};

}  // namespace
}  // namespace velorin::testing

QTEST_MAIN(velorin::testing::ListViewTest)
#include "list_view_test.moc"
