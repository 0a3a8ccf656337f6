// The rename list's Date Taken column: dates read in the background and shown in the
// user's short format, the rows on screen read first, a sort by the column that waits for
// every date while the window lives, numbers that follow the order of taking, and dates
// of rows that went away meanwhile dropped.
#include <QFileInfo>
#include <QHeaderView>
#include <QTest>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "app/commandpanel/auto_text_panel.h"
#include "app/commandpanel/command_controls.h"
#include "app/tests/app_test_support.h"
#include "app/tests/list_test_support.h"
#include "engine/photo_time.h"
#include "engine/tests/picture_bytes.h"

namespace velorin::testing {
namespace {

QByteArray Photo(const std::string& date) {
  TiffFixture tiff;
  tiff.date = date;
  const Bytes bytes = Jpeg({kJfif, ExifSegment(tiff.Build()), kScan});
  return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

QByteArray Undated() {
  const Bytes bytes = Jpeg({kJfif, kScan});
  return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

QString Short(int y, int mo, int d, int h, int mi, int s) {
  return QLocale::system().toString(QDateTime(QDate(y, mo, d), QTime(h, mi, s)), QLocale::ShortFormat);
}

void ClickHeader(RenameListView& view, ListColumn column) {
  QHeaderView* header = view.horizontalHeader();
  const int x = header->sectionViewportPosition(static_cast<int>(column)) + 10;
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

QString HeaderTitle(const RenameListView& view) {
  return view.listModel()
      .headerData(static_cast<int>(ListColumn::DateTaken), Qt::Horizontal, Qt::DisplayRole)
      .toString();
}

// Photo reads that wait at a gate the test opens, and the paths in the order read. The
// reading thread may outlive the test's window, so it shares the gate.
struct ReadGate {
  std::mutex mutex;
  std::condition_variable opened;
  bool open = false;
  std::vector<std::u16string> paths;

  void Open() {
    const std::lock_guard lock(mutex);
    open = true;
    opened.notify_all();
  }
  std::vector<std::u16string> Read() {
    const std::lock_guard lock(mutex);
    return paths;
  }
  static PhotoTimeReader Reader(const std::shared_ptr<ReadGate>& gate) {
    return [gate](const std::u16string& path) {
      std::unique_lock lock(gate->mutex);
      gate->paths.push_back(path);
      gate->opened.wait(lock, [&] { return gate->open; });
      return ReadPhotoTime(path);
    };
  }
};

class DateTakenTest : public ProgramTest {
  Q_OBJECT

 protected:
  // Names out of taking order, a photo without a date, a file that is no photo.
  void PrepareHome(const TestHome& home) override {
    home.File(QStringLiteral("Documents/a.jpg"), Photo("2022:06:01 12:00:00"));
    home.File(QStringLiteral("Documents/b.jpg"), Photo("2021:01:15 09:30:00"));
    home.File(QStringLiteral("Documents/c.jpg"), Photo("2023:03:03 03:03:03"));
    home.File(QStringLiteral("Documents/d.jpg"), Undated());
    home.File(QStringLiteral("Documents/notes.txt"), "no photo");
    home.File(QStringLiteral("other/x.jpg"), Photo("2020:02:29 23:59:58"));
  }
  RenameListView& view() { return *window().renameListView(); }
  CommandPanel& panel() { return *window().commandPanel(); }
  QStringList Dates() { return Column(view(), ListColumn::DateTaken); }

 private Q_SLOTS:
  void theColumnShowsTheDatesOnceRead() {
    QVERIFY(!view().IsColumnShown(ListColumn::DateTaken));
    QVERIFY(view().isColumnHidden(static_cast<int>(ListColumn::DateTaken)));
    QCOMPARE(Dates(), (QStringList{"", "", "", "", ""}));  // hidden: nothing read
    view().SetColumnShown(ListColumn::DateTaken, true);
    QCOMPARE(HeaderTitle(view()), QStringLiteral("Date Taken"));
    QTRY_COMPARE(Dates(), (QStringList{Short(2022, 6, 1, 12, 0, 0), Short(2021, 1, 15, 9, 30, 0),
                                       Short(2023, 3, 3, 3, 3, 3), "", ""}));
    QCOMPARE(OldNames(view()), (QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "notes.txt"}));  // shown, not sorted
  }

  void sortingByTheColumnNumbersInTakingOrderWithTheUndatedLast() {
    view().SetColumnShown(ListColumn::DateTaken, true);
    panel().ChooseRenameType(RenameType::AutoText);
    TypeInto(panel().controls()->autoText()->textEdit(), QStringLiteral("<1>_"));
    ClickHeader(view(), ListColumn::DateTaken);
    QTRY_COMPARE(OldNames(view()), (QStringList{"b.jpg", "a.jpg", "c.jpg", "d.jpg", "notes.txt"}));
    QCOMPARE(NewNames(view()), (QStringList{"1_b.jpg", "2_a.jpg", "3_c.jpg", "4_d.jpg", "5_notes.txt"}));
    // Descending turns the dated rows round; the undated stay last.
    ClickHeader(view(), ListColumn::DateTaken);
    QCOMPARE(OldNames(view()), (QStringList{"c.jpg", "a.jpg", "b.jpg", "d.jpg", "notes.txt"}));
    QCOMPARE(NewNames(view()), (QStringList{"1_c.jpg", "2_a.jpg", "3_b.jpg", "4_d.jpg", "5_notes.txt"}));
    // Hiding the column sorts by name again.
    view().SetColumnShown(ListColumn::DateTaken, false);
    QCOMPARE(OldNames(view()), (QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "notes.txt"}));
  }

  void aSortWaitsForTheDatesWhileTheWindowLives() {
    const auto gate = std::make_shared<ReadGate>();
    view().listModel().SetPhotoTimeReader(ReadGate::Reader(gate));  // on as many threads as the program
    view().SetColumnShown(ListColumn::DateTaken, true);
    ClickHeader(view(), ListColumn::DateTaken);
    // Nothing is read yet: the rows stay, the header tells the progress, events flow.
    QCOMPARE(OldNames(view()), (QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "notes.txt"}));
    QCOMPARE(HeaderTitle(view()), QStringLiteral("Date Taken (0%)"));
    QTRY_VERIFY(!gate->Read().empty());
    QCoreApplication::processEvents();
    QCOMPARE(OldNames(view()), (QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "notes.txt"}));
    gate->Open();
    QTRY_COMPARE(OldNames(view()), (QStringList{"b.jpg", "a.jpg", "c.jpg", "d.jpg", "notes.txt"}));
    QCOMPARE(HeaderTitle(view()), QStringLiteral("Date Taken"));
    QCOMPARE(gate->Read().size(), std::size_t{5});  // each file once, however many threads
  }

  void datesOfRowsThatWentAwayAreDropped() {
    const auto gate = std::make_shared<ReadGate>();
    view().listModel().SetPhotoTimeReader(ReadGate::Reader(gate), 1);  // one read at a time: a known order
    view().SetColumnShown(ListColumn::DateTaken, true);
    QTRY_COMPARE(gate->Read().size(), std::size_t{1});  // a read of Documents is under way
    QVERIFY(OpenFolder(window(), U16Path(home().path(QStringLiteral("other")))));
    gate->Open();
    QTRY_COMPARE(Dates(), (QStringList{Short(2020, 2, 29, 23, 59, 58)}));
    const std::vector<std::u16string> read = gate->Read();
    // The other Documents files were forgotten, not read after the folder changed.
    QCOMPARE(read.size(), std::size_t{2});
    QCOMPARE(QString::fromStdU16String(read.back()), home().path(QStringLiteral("other/x.jpg")));
  }

  // A <p> preview has read every date into the entries: the column shows them at once.
  void datesAPreviewReadAreNotReadAgain() {
    panel().ChooseRenameType(RenameType::AutoText);
    TypeInto(panel().controls()->autoText()->textEdit(), QStringLiteral("<p:yyyy>_"));
    QCOMPARE(NewNames(view()).first(), QStringLiteral("2022_a.jpg"));
    const auto gate = std::make_shared<ReadGate>();  // never opened
    view().listModel().SetPhotoTimeReader(ReadGate::Reader(gate));
    view().SetColumnShown(ListColumn::DateTaken, true);
    QCOMPARE(Dates().first(), Short(2022, 6, 1, 12, 0, 0));
    QCOMPARE(view().listModel().DatesMissing(), std::size_t{0});
    QVERIFY(gate->Read().empty());
    gate->Open();
  }

  // The rows scrolled to are read before those above them.
  void theRowsOnScreenAreReadFirst() {
    for (int i = 0; i < 300; ++i) {
      home().File(QStringLiteral("many/p%1.jpg").arg(i, 3, 10, QLatin1Char('0')), Photo("2019:07:07 07:07:07"));
    }
    QVERIFY(OpenFolder(window(), U16Path(home().path(QStringLiteral("many")))));
    const auto gate = std::make_shared<ReadGate>();
    view().listModel().SetPhotoTimeReader(ReadGate::Reader(gate), 1);
    view().SetColumnShown(ListColumn::DateTaken, true);
    QTRY_COMPARE(gate->Read().size(), std::size_t{1});
    view().scrollToBottom();
    const int top = view().rowAt(0);
    QVERIFY(top > 0);  // the rows at the top are off screen
    gate->Open();
    QTRY_COMPARE(gate->Read().size(), std::size_t{300});
    const QString second = QString::fromStdU16String(gate->Read()[1]);
    const int row = QFileInfo(second).fileName().mid(1, 3).toInt();
    QVERIFY2(row >= top, qPrintable(second));
  }
};

}  // namespace
}  // namespace velorin::testing

QTEST_MAIN(velorin::testing::DateTakenTest)
#include "date_taken_test.moc"
