// The help in another language, page by page: a translated page wins where it exists,
// the English page fills in where it does not, in the pages shown, the contents, the
// index, the search, links and context help; and the German pages keep the anchors and
// links of their English pages.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeWidget>

#include "app/help/help_library.h"
#include "app/help/help_topics.h"
#include "app/help/help_window.h"

namespace velorin::testing {
namespace {

// Checks the choice between translated and English help pages at two levels: HelpLibrary queried
// directly, and HelpWindow driven by clicks and searches. Most behaviour is shown on a small help
// folder that TwoPageHelp writes to a temporary directory, where the expected titles, keywords and
// links are known exactly; it must outlive the library or window reading it. The last tests turn
// to the real help folder and compare its German pages with the English ones by file name, anchor
// and link target. ReadFile gives an empty string for a file it cannot open, which those checks
// treat as a missing page.
QString ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Builds a page with the parts the tests look at: title, keywords separated by semicolons, style
// sheet link and body. The three values go in with one arg() call, so a percent sign inside one of
// them is not taken for a placeholder.
QString Page(const QString& title, const QString& keywords, const QString& body) {
  return QStringLiteral(
             "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>\n"
             "<meta name=\"keywords\" content=\"%2\">\n"
             "<link rel=\"stylesheet\" type=\"text/css\" href=\"velorin-help.css\"></head>\n<body>%3</body></html>\n")
      .arg(title, keywords, body);
}

// A help folder of two pages, "first.html" translated and "second.html" English only,
// linking to each other; the style sheet is English only too.
class TwoPageHelp {
 public:
  TwoPageHelp() {
    // The two leading spaces put the second page one level below the first, which the tests see as
    // level 1 and as a child in the contents tree.
    Write(QStringLiteral("contents.txt"), QStringLiteral("first.html\n  second.html\n"));
    // The red is there to be found again: a German heading in this colour proves that the style
    // sheet was loaded from the English folder.
    Write(QStringLiteral("velorin-help.css"), QStringLiteral("h1 { color: #ff0000; }\n"));
    Write(QStringLiteral("first.html"),
          Page(QStringLiteral("First steps"), QStringLiteral("apple; pear"),
               QStringLiteral("<h1>First steps</h1><p>English words. <a href=\"second.html#later\">To second</a></p>")));
    // The large margin puts the anchor far below the visible part of a 400 pixel high window, so
    // jumping to it scrolls the link at the top out of view.
    Write(QStringLiteral("second.html"),
          Page(QStringLiteral("Second page"), QStringLiteral("plum"),
               QStringLiteral("<h1>Second page</h1><p>Only English. <a href=\"first.html\">Back to first</a></p>"
                              "<p style=\"margin-top: 2000px\" id=\"later\">Far below.</p>")));
    // Translations lie in a subfolder named by the language code, under the same file name. The
    // links inside stay plain names without the folder, so each target can again be found in
    // either language.
    Write(QStringLiteral("de/first.html"),
          Page(QStringLiteral("Erste Schritte"), QStringLiteral("Apfel; Äpfel; Birne"),
               QStringLiteral("<h1>Erste Schritte</h1><p>Deutsche Wörter. "
                              "<a href=\"second.html#later\">Zur zweiten</a></p>")));
  }
  QString folder() const { return dir_.path(); }

 private:
  void Write(const QString& relative, const QString& text) const {
    const QString path = dir_.filePath(relative);
    // Creates the language folder when the first file in it is written; opening a file for writing
    // does not create its directory.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
  }

  QTemporaryDir dir_;
};

// Clicks the link whose text is `text` in the page shown, as the user would.
bool ClickLink(QTextBrowser* browser, const QString& text) {
  const QTextCursor found = browser->document()->find(text);
  if (found.isNull()) return false;
  QTextCursor inside(browser->document());
  // One character past the start puts the cursor inside the link text; at the start itself the
  // point would lie on the link's edge, where anchorAt() could miss it.
  inside.setPosition(found.selectionStart() + 1);
  const QPoint point = browser->cursorRect(inside).center();
  if (browser->anchorAt(point).isEmpty()) return false;
  QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, point);
  return true;
}

// Returns the keywords in the order in which the library's index holds them, without their pages.
QStringList IndexEntries(const HelpLibrary& library) {
  QStringList keywords;
  for (const auto& [keyword, files] : library.index()) keywords.push_back(keyword);
  return keywords;
}

QStringList Ids(const QString& html) {
  // The word boundary keeps an attribute that merely ends in "id" from matching. The static object
  // lets the expression be built once for all pages.
  static const QRegularExpression id(QStringLiteral("\\bid=\"([^\"]+)\""));
  QStringList ids;
  for (auto match = id.globalMatch(html); match.hasNext();) ids.push_back(match.next().captured(1));
  // Sorted so that two pages compare equal whatever the order of their anchors. Repeated ids stay
  // in the list, so a doubled one shows as a difference.
  ids.sort();
  return ids;
}

}  // namespace

class HelpLanguageTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void eachPageComesFromItsLanguageOrElseFromEnglish_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("firstTitle");
    QTest::addColumn<QString>("keyword");
    // A keyword of the language not in use; finding it would mean that both versions of a page had
    // been indexed.
    QTest::addColumn<QString>("missingKeyword");
    QTest::addColumn<QString>("searchWord");
    QTest::newRow("German") << "de" << "Erste Schritte" << "Äpfel" << "apple" << "wörter";
    QTest::newRow("English") << "en" << "First steps" << "apple" << "Apfel" << "words";
    QTest::newRow("a language without pages") << "fr" << "First steps" << "apple" << "Apfel" << "words";
    // A path that leads to the German folder all the same must not be followed.
    QTest::newRow("a code that is a path") << "../HELP/de" << "First steps" << "apple" << "Apfel" << "words";
  }
  void eachPageComesFromItsLanguageOrElseFromEnglish() {
    QFETCH(QString, language);
    QFETCH(QString, firstTitle);
    QFETCH(QString, keyword);
    QFETCH(QString, missingKeyword);
    QFETCH(QString, searchWord);
    const TwoPageHelp help;
    // The temporary folder's name is known only at run time. In the last row "../HELP/de" becomes
    // a path that climbs out of the help folder and back into its German pages; the other rows
    // contain no "HELP" and stay as they are.
    language.replace(QStringLiteral("HELP"), QDir(help.folder()).dirName());
    const HelpLibrary library(help.folder(), language);
    QCOMPARE(library.TitleOf(QStringLiteral("first.html")), firstTitle);
    QCOMPARE(library.TitleOf(QStringLiteral("second.html")), QStringLiteral("Second page"));
    QCOMPARE(library.PathOf(QStringLiteral("second.html")), QDir(help.folder()).filePath(QStringLiteral("second.html")));

    const QStringList keywords = IndexEntries(library);
    QVERIFY2(keywords.contains(keyword), qPrintable(keywords.join(QStringLiteral(", "))));
    // Compared without regard to case, so that a stray keyword in other capitals is noticed too.
    QVERIFY(!keywords.contains(missingKeyword, Qt::CaseInsensitive));
    QVERIFY(keywords.contains(QStringLiteral("plum")));  // the English-only page is indexed in every language
    // Pages are known by their plain name, "first.html", even when the text comes from the German
    // folder, so topics and links are the same in every language.
    QCOMPARE(library.index().at(keyword), QStringList{QStringLiteral("first.html")});

    // The search word is in lower case while the German page has "Wörter", so this also covers
    // case folding with an umlaut.
    QCOMPARE(library.Search(searchWord), QStringList{QStringLiteral("first.html")});
    // The English first page contains "English" but not "Only", so a search satisfied by either
    // word would wrongly return both pages.
    QCOMPARE(library.Search(QStringLiteral("only english")), QStringList{QStringLiteral("second.html")});

    QCOMPARE(library.contents().size(), std::size_t{2});
    QCOMPARE(library.contents()[1].level, 1);
  }

  void theWindowShowsTheTranslationAndFollowsLinksBothWays() {
    const TwoPageHelp help;
    HelpWindow window(help.folder(), QStringLiteral("de"));
    window.resize(700, 400);
    QCOMPARE(window.contentsTree()->topLevelItem(0)->text(0), QStringLiteral("Erste Schritte"));
    QCOMPARE(window.contentsTree()->topLevelItem(0)->child(0)->text(0), QStringLiteral("Second page"));
    QStringList index;
    for (int row = 0; row < window.indexList()->count(); ++row) index.push_back(window.indexList()->item(row)->text());
    // An umlaut sorts with its plain letter, as in a German dictionary.
    QCOMPARE(index, (QStringList{QStringLiteral("Apfel"), QStringLiteral("Äpfel"), QStringLiteral("Birne"),
                                 QStringLiteral("plum")}));

    window.ShowTopic(QStringLiteral("first.html"));
    // Clicks need a window that is on screen and laid out; before that the link's rectangle would
    // not be dependable.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.browser()->toPlainText().contains(QStringLiteral("Deutsche Wörter")));
    // The English style sheet serves the German page.
    QTextCursor heading = window.browser()->document()->find(QStringLiteral("Erste Schritte"));
    QCOMPARE(heading.charFormat().foreground().color(), QColor(Qt::red));

    QVERIFY(ClickLink(window.browser(), QStringLiteral("Zur zweiten")));
    // The topic keeps the anchor from the link, even though the page itself had to come from the
    // English folder.
    QCOMPARE(window.currentTopic(), QStringLiteral("second.html#later"));
    QVERIFY(window.browser()->toPlainText().contains(QStringLiteral("Only English")));

    // Shown again without the anchor to return to the top: after the jump to "later" the link back
    // is out of sight and could not be clicked.
    window.ShowTopic(QStringLiteral("second.html"));
    QVERIFY(ClickLink(window.browser(), QStringLiteral("Back to first")));
    QCOMPARE(window.currentTopic(), QStringLiteral("first.html"));
    QVERIFY(window.browser()->toPlainText().contains(QStringLiteral("Deutsche Wörter")));

    // The browser's own history must lead back across the change of language, from the German page
    // to the English one.
    window.browser()->backward();
    QVERIFY(window.browser()->toPlainText().contains(QStringLiteral("Only English")));
  }

  void inEnglishNothingGermanAppears() {
    const TwoPageHelp help;
    HelpWindow window(help.folder(), QStringLiteral("en"));
    QCOMPARE(window.contentsTree()->topLevelItem(0)->text(0), QStringLiteral("First steps"));
    window.ShowTopic(QStringLiteral("second.html"));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(ClickLink(window.browser(), QStringLiteral("Back to first")));
    QCOMPARE(window.currentTopic(), QStringLiteral("first.html"));
    QVERIFY(window.browser()->toPlainText().contains(QStringLiteral("English words")));
    window.searchEdit()->setText(QStringLiteral("deutsche"));
    window.RunSearch();
    // An unsuccessful search still leaves one row, so the count alone would look like a hit. The
    // missing item flags show that the row is a notice that cannot be selected.
    QCOMPARE(window.searchResults()->count(), 1);
    QCOMPARE(window.searchResults()->item(0)->flags(), Qt::NoItemFlags);  // "No topics found."
  }

  // The real German pages, through the paths the program takes.
  void aGermanMessageOpensTheGermanPageAtItsAnchor() {
    HelpWindow window(HelpFolder(), QStringLiteral("de"));
    // The topic comes from the message number and is the same for both languages; which page opens
    // depends on the window's language alone, as the English window below shows.
    window.ShowTopic(HelpTopicFor(5032));  // an auto-text command that does not read
    QCOMPARE(window.currentTopic(), QStringLiteral("auto_text.html#errors"));
    QVERIFY(window.browser()->toPlainText().contains(QStringLiteral("Wenn ein Befehl nicht gültig ist")));

    HelpWindow english(HelpFolder(), QStringLiteral("en"));
    english.ShowTopic(HelpTopicFor(5032));
    QVERIFY(english.browser()->toPlainText().contains(QStringLiteral("When a command is not valid")));
  }

  void theGermanIndexAndSearchFindGermanWords() {
    HelpWindow window(HelpFolder(), QStringLiteral("de"));
    QStringList entries;
    for (int row = 0; row < window.indexList()->count(); ++row) entries.push_back(window.indexList()->item(row)->text());
    QVERIFY(entries.contains(QStringLiteral("Umbenennungsart")));
    QVERIFY(entries.contains(QStringLiteral("Platzhalter ändern")));
    // The index entry must lead to the page that carries the keyword, not merely exist.
    QVERIFY(window.library().index().at(QStringLiteral("Platzhalter ändern")).contains(QStringLiteral("dlg_change_wild.html")));

    window.searchEdit()->setText(QStringLiteral("führende nullen"));
    window.RunSearch();
    QStringList titles;
    for (int row = 0; row < window.searchResults()->count(); ++row) titles.push_back(window.searchResults()->item(row)->text());
    QVERIFY2(titles.contains(QStringLiteral("Nummer ändern")), qPrintable(titles.join(QStringLiteral(", "))));

    // The same words must find nothing in English, which shows that the German hits above come
    // from the translated pages.
    const HelpLibrary english(HelpFolder(), QStringLiteral("en"));
    QVERIFY(!IndexEntries(english).contains(QStringLiteral("Umbenennungsart")));
    QVERIFY(english.Search(QStringLiteral("führende nullen")).isEmpty());
  }

  // Context help names anchors of the English pages; a translation that lost one, or
  // that links to a page or anchor nobody has, would leave the reader at the top of a
  // page or at an error.
  void everyGermanPageKeepsItsAnchorsAndLinksLeadSomewhere() {
    const QDir german(HelpFolder() + QStringLiteral("/de"));
    const HelpLibrary library(HelpFolder(), QStringLiteral("de"));
    const QStringList pages = german.entryList({QStringLiteral("*.html")}, QDir::Files);
    // A lower bound, so that an empty or half-filled folder fails here instead of passing because
    // the loop has little or nothing to check.
    QVERIFY(pages.size() >= 27);
    // The first group is the target up to the hash, the second the optional anchor.
    // "second.html#later" gives "second.html" and "later"; a link within the page, such as
    // "#errors", gives an empty first group.
    const QRegularExpression link(QStringLiteral("href=\"([^\"#]*)(?:#([^\"]*))?\""));
    for (const QString& page : pages) {
      const QString html = ReadFile(german.filePath(page));
      const QString english = ReadFile(HelpFolder() + QLatin1Char('/') + page);
      QVERIFY2(!english.isEmpty(), qPrintable(page + QStringLiteral(" has no English page")));
      // Catches anchors that were lost as well as extra ones, and shows both lists when they
      // differ.
      QCOMPARE(Ids(html), Ids(english));
      QVERIFY2(html.contains(QStringLiteral("<html lang=\"de\">")), qPrintable(page));
      // A title equal to the file name counts as missing, just like an empty one.
      QVERIFY2(!library.TitleOf(page).isEmpty() && library.TitleOf(page) != page, qPrintable(page));
      for (auto match = link.globalMatch(html); match.hasNext();) {
        const auto found = match.next();
        // A link that has only an anchor points into the page being read.
        const QString target = found.captured(1).isEmpty() ? page : found.captured(1);
        // The colon recognises a target with a scheme, such as https: or mailto:, which is no help
        // topic. Style sheets are no topics either.
        if (target.endsWith(QLatin1String(".css")) || target.contains(QLatin1Char(':'))) continue;  // web links
        const QString where = page + QStringLiteral(" -> ") + found.captured(0);
        QVERIFY2(library.HasTopic(target), qPrintable(where));
        if (!found.captured(2).isEmpty()) {
          // PathOf() gives the translated file if there is one and the English one otherwise, so
          // the anchor is looked for in the very page that the reader would get.
          QVERIFY2(Ids(ReadFile(library.PathOf(target))).contains(found.captured(2)), qPrintable(where));
        }
      }
    }
  }
};

}  // namespace velorin::testing

// The generated moc code is included after this line because the test class and its Q_OBJECT live
// in this source file; without it the class's meta-object would be undefined at link time.
QTEST_MAIN(velorin::testing::HelpLanguageTest)
#include "help_language_test.moc"
