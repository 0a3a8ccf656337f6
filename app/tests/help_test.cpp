// The help: a real topic for every context the program gives, the help window's
// contents, index and search, message boxes opening their topic, the desktop entry
// and the icon.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

#include "app/help/context_help.h"
#include "app/help/help_topics.h"
#include "app/help/help_window.h"
#include "app/messages/message_box.h"
#include "app/strings/string_table.h"
#include "app/style/app_icon.h"
#include "app/tests/app_test_support.h"

namespace velorin::testing {
namespace {

// Checks the help as files on disk, as shown by a HelpWindow, and as opened from a message box in
// a running program. Contexts and message numbers are turned into topics by HelpTopicFor, in the
// form file or file#anchor, and the tests follow these to the HTML. ReadTopic gives an empty text
// for a file it cannot open, so the tests take empty to mean missing. The desktop entry and the
// icon are checked on their own at the end.
QString ReadTopic(const QString& file) {
  QFile topic(HelpFolder() + QLatin1Char('/') + file);
  return topic.open(QIODevice::ReadOnly) ? QString::fromUtf8(topic.readAll()) : QString();
}

// Every text whose message asks the user to press F1.
std::vector<int> NumbersAskingForF1() {
  // Found by wording, not from a fixed list: 5017 counts because its text says "(Press F1 for
  // help)". Texts outside 5000 to 6999 are not looked at.
  std::vector<int> numbers;
  for (int number = 5000; number < 7000; ++number) {
    if (AppText(number).contains(QStringLiteral("F1 for"))) numbers.push_back(number);
  }
  return numbers;
}

}  // namespace

class HelpTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void everyContextHasARealTopic() {
    for (const int context : HelpContextsWithTopics()) {
      const QString topic = HelpTopicFor(context);
      // "commands.html#c32793" splits into the file "commands.html" and the anchor "c32793".
      // Without a "#" the anchor is empty and only the file is checked.
      const QString file = topic.section('#', 0, 0);
      const QString anchor = topic.section('#', 1);
      const QString html = ReadTopic(file);
      QVERIFY2(!html.isEmpty(), qPrintable(QStringLiteral("%1: no file %2").arg(context).arg(file)));
      // A heading alone is not enough: a tag starting with "<p" must follow it with nothing but
      // white space between. The heading itself may hold no tags.
      QVERIFY2(QRegularExpression(QStringLiteral("<h1>[^<]+</h1>\\s*<p")).match(html).hasMatch(),
               qPrintable(file + QStringLiteral(" has no text")));
      if (!anchor.isEmpty()) {
        QVERIFY2(html.contains(QStringLiteral("id=\"%1\"").arg(anchor)),
                 qPrintable(QStringLiteral("%1 has no anchor %2").arg(file, anchor)));
      }
    }
  }

  void everyMessageThatSaysPressF1HasItsOwnTopic() {
    const std::vector<int> numbers = NumbersAskingForF1();
    // Without this lower bound, a change in the wording could leave the list empty and the loop
    // would pass without checking anything.
    QVERIFY(numbers.size() >= 9);  // 5016, 5017, 5018, 5021, 5042, 5043, 5077, 5085, 6350
    for (const int number : numbers) {
      // A number that leads to the contents page counts as having no topic of its own.
      QVERIFY2(HelpTopicFor(number) != HelpContentsTopic(), qPrintable(QString::number(number)));
    }
  }

  void theContentsReachEveryTopic() {
    HelpWindow window(HelpFolder());
    QStringList listed;
    for (const ContentsEntry& entry : window.library().contents()) listed.push_back(entry.file);
    // Goes from the files to the contents, so a new topic file fails here until the contents list
    // it.
    const QStringList topics = QDir(HelpFolder()).entryList({QStringLiteral("*.html")}, QDir::Files);
    // A wrong help folder gives an empty list, which the loop below would accept.
    QVERIFY(topics.size() > 40);
    for (const QString& topic : topics) QVERIFY2(listed.contains(topic), qPrintable(topic));
    QCOMPARE(window.contentsTree()->topLevelItemCount(), 1);
    QCOMPARE(window.contentsTree()->topLevelItem(0)->text(0), QStringLiteral("Velorin Help"));
  }

  void everyLinkBetweenTopicsLeadsSomewhere() {
    // Only links of this form are followed: file names in lower-case letters and underscores,
    // anchors in lower-case letters and digits. The anchor is optional, and its capture is empty
    // when the link has none.
    const QRegularExpression link(QStringLiteral("href=\"([a-z_]+\\.html)(?:#([a-z0-9]+))?\""));
    for (const QString& file : QDir(HelpFolder()).entryList({QStringLiteral("*.html")}, QDir::Files)) {
      const QString html = ReadTopic(file);
      for (auto match = link.globalMatch(html); match.hasNext();) {
        const auto found = match.next();
        const QString target = ReadTopic(found.captured(1));
        QVERIFY2(!target.isEmpty(), qPrintable(file + QStringLiteral(" -> ") + found.captured(1)));
        if (!found.captured(2).isEmpty()) {
          QVERIFY2(target.contains(QStringLiteral("id=\"%1\"").arg(found.captured(2))),
                   qPrintable(file + QStringLiteral(" -> ") + found.captured(0)));
        }
      }
    }
  }

  void theWindowShowsIndexAndSearchResults() {
    HelpWindow window(HelpFolder());
    window.ShowTopic(QStringLiteral("commands.html#c32793"));
    QCOMPARE(window.currentTopic(), QStringLiteral("commands.html#c32793"));
    QVERIFY(window.browser()->toPlainText().contains(QStringLiteral("Renames all matched files")));
    // A small window makes the page longer than the view, so that reaching a late anchor needs
    // scrolling.
    window.resize(600, 300);
    window.ShowTopic(QStringLiteral("commands.html#c57664"));  // near the end: the view scrolls there
    // Polled, because the scroll position may settle only after the page is laid out.
    QTRY_VERIFY(window.browser()->verticalScrollBar()->value() > 0);

    bool hasKeyword = false;
    for (int row = 0; row < window.indexList()->count(); ++row) {
      // The whole entry has to be "read-only" in any case; a longer entry that contains the words
      // does not count.
      hasKeyword |=
          window.indexList()->item(row)->text().compare(QStringLiteral("read-only"), Qt::CaseInsensitive) == 0;
    }
    QVERIFY(hasKeyword);

    window.searchEdit()->setText(QStringLiteral("leading zeros"));
    window.RunSearch();
    QStringList titles;
    for (int row = 0; row < window.searchResults()->count(); ++row)
      titles.push_back(window.searchResults()->item(row)->text());
    QVERIFY2(titles.contains(QStringLiteral("Change Number")), qPrintable(titles.join(", ")));
    window.searchEdit()->setText(QStringLiteral("xyzzy"));
    window.RunSearch();
    // A search without hits still leaves one row, which tells the user so; item(0) relies on it.
    QCOMPARE(window.searchResults()->item(0)->text(), QStringLiteral("No topics found."));
  }

  void aMessageBoxOpensItsTopicAndStaysOpen() {
    TestHome home;
    auto app = StartProgram(home);
    QVERIFY(app);
    bool stayedOpen = false;
    // Must exist before ShowMessage, which returns only when the box is closed; the checks inside
    // run while it is open.
    ModalAnswers answers(QDialogButtonBox::Ok, [&](MessageDialog& box) {
      box.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help)->click();
      QCOMPARE(app->helpWindow()->currentTopic(), QStringLiteral("msg_no_files.html"));
      // Moves the help window away first, so the next check proves that F1 opens the topic and
      // does not just find what the Help button left there.
      app->helpWindow()->ShowTopic(HelpContentsTopic());
      QTest::keyClick(&box, Qt::Key_F1);
      QCOMPARE(app->helpWindow()->currentTopic(), QStringLiteral("msg_no_files.html"));
      // Noted while the box is still up, since it is closed by the time ShowMessage returns.
      stayedOpen = box.isVisible();
    });
    ShowMessage(app->mainWindow(), 5017, MessageIcon::None);
    QCOMPARE(answers.seen().size(), std::size_t{1});
    QCOMPARE(answers.seen().front().text, QStringLiteral("There are no files to be renamed.  (Press F1 for help)."));
    QVERIFY(stayedOpen);
    EndProgram(*app);
  }

  void theDesktopEntryIsValid() {
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty()) QSKIP("desktop-file-validate is not installed (desktop-file-utils)");
    // VELORIN_SOURCE_DIR must be set for the run; if it is not, the path starts at "/app" and
    // misses the source tree.
    const QString entry = qEnvironmentVariable("VELORIN_SOURCE_DIR") + QStringLiteral("/app/resources/velorin.desktop");
    QProcess process;
    process.start(validator, {entry});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    // Warnings fail the test too: the validator may exit with 0 and still print something.
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError()), QString());
  }

  void theIconComesInEverySize() {
    const QIcon icon = AppIcon();
    for (const int size : {16, 32, 48, 256}) {
      // Asks for the exact size among those the icon holds, because a pixmap request could be met
      // by scaling another one.
      QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    }
    const QImage picture = icon.pixmap(48, 48).toImage();
    QCOMPARE(picture.size(), QSize(48, 48));
    QVERIFY(picture.pixelColor(24, 36).alpha() > 0);  // the drawing, not a blank square
  }
};

}  // namespace velorin::testing

QTEST_MAIN(velorin::testing::HelpTest)
#include "help_test.moc"
