// The About box and Check for Updates: what they show and which pages they open.
#include <QDesktopServices>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include "app/about/about_dialog.h"
#include "app/about/acknowledgements.h"
#include "app/about/link_button.h"
#include "app/help/help_window.h"
#include "app/main/main_actions.h"
#include "app/main/version.h"
#include "app/strings/string_table.h"
#include "app/style/readable_colors.h"
#include "app/tests/app_test_support.h"

namespace velorin::testing {

// Takes the pages the program asks the desktop to open.
class OpenedPages : public QObject {
  Q_OBJECT

 public:
  // URL handlers are process-wide, so while this object lives no browser starts for these two
  // schemes. Qt finds the handler by its name, so "Open" must stay the name of a slot taking a
  // QUrl.
  OpenedPages() {
    for (const char* scheme : {"http", "https"}) {
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
    }
  }
  // Qt keeps a pointer to the handler object, so it is unregistered before the object goes.
  ~OpenedPages() override {
    for (const char* scheme : {"http", "https"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }
  QList<QUrl> urls;

 public Q_SLOTS:
  void Open(const QUrl& url) { urls.push_back(url); }
};

class AboutTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void theBoxShowsVersionLinkAndLibraries() {
    // Has to exist before the click below, which would otherwise reach the desktop's browser.
    OpenedPages pages;
    AboutDialog about(VersionText());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.windowTitle(), QStringLiteral("About Velorin"));
    QCOMPARE(about.versionLabel()->text(), QStringLiteral("Velorin v0.1"));
    QCOMPARE(about.link()->text(), QStringLiteral("www.morvane-software.example"));
    const QString libraries = about.acknowledgements()->toPlainText();
    for (const Acknowledgement& library : Acknowledgements()) {
      QVERIFY2(libraries.contains(QString::fromLatin1(library.name)), library.name);
      QVERIFY2(libraries.contains(AppText(library.licence)), library.name);
    }
    QTest::mouseClick(about.link(), Qt::LeftButton);
    // Comparing the whole list also proves that one click opens one page, and that the address
    // gains the https scheme its label leaves out.
    QCOMPARE(pages.urls, (QList<QUrl>{QUrl(QStringLiteral("https://www.morvane-software.example"))}));
  }

  void theLinkStaysReadableOnADarkWindow() {
    AboutDialog about(VersionText());
    QPalette dark = about.palette();
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    for (const bool hover : {false, true}) {
      QVERIFY(ContrastRatio(LinkColor(dark, hover), QColor(40, 40, 40)) >= 4.5);
      // The bound is lower here because the designed hover colour, RGB(255, 51, 0), reaches a
      // ratio of only about 3.7 on white.
      QVERIFY(ContrastRatio(LinkColor(QPalette(Qt::white), hover), Qt::white) >= 3.0);
    }
    // On a light window the designed colour is kept as it is.
    QPalette light;
    light.setColor(QPalette::Window, Qt::white);
    QCOMPARE(LinkColor(light, false), QColor(0, 51, 153));
    QPalette lightList;
    lightList.setColor(QPalette::Base, Qt::white);
    QCOMPARE(ProblemTextColor(lightList), QColor(192, 0, 0));
    QPalette darkList;
    darkList.setColor(QPalette::Base, QColor(30, 30, 30));
    // This gray has a ratio of about 1.8 on the list's background, so the check for 3 below passes
    // only if the colour is lightened.
    darkList.setColor(QPalette::Disabled, QPalette::Text, QColor(70, 70, 70));
    // Unchanged, the dark red RGB(192, 0, 0) would have a ratio of about 2.6 here.
    QVERIFY(ContrastRatio(ProblemTextColor(darkList), QColor(30, 30, 30)) >= 4.5);
    QVERIFY(ProblemTextColor(darkList).red() > ProblemTextColor(darkList).green());  // still a red
    QVERIFY(ContrastRatio(UnmatchedTextColor(darkList), QColor(30, 30, 30)) >= 3.0);
  }

  void theMenuOpensAboutAndTheUpdatePage() {
    TestHome home;
    auto app = StartProgram(home);
    QVERIFY(app);
    OpenedPages pages;
    bool shown = false;
    // Queued before the trigger, because the box is modal and the trigger returns only once it is
    // closed. The timer fires in the box's own event loop and accepts it there.
    QTimer::singleShot(0, [&] {
      auto* about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
      // A failed QVERIFY leaves just the lambda, not the test; `shown` then stays false and the
      // check after the trigger reports it.
      QVERIFY(about);
      shown = true;
      about->accept();
    });
    app->mainWindow()->actions()[CommandId::About]->trigger();
    QVERIFY(shown);
    app->mainWindow()->actions()[CommandId::CheckForUpdates]->trigger();
    // One entry is expected, so showing the About box must not have opened a page itself.
    QCOMPARE(pages.urls,
             (QList<QUrl>{QUrl(QStringLiteral("https://www.morvane-software.example/update.php?p=VL-MV-010"))}));
    EndProgram(*app);
  }
};

}  // namespace velorin::testing

// Supplies main() with a QApplication and runs the private slots as tests. The moc output follows
// because the Q_OBJECT classes are defined in a .cpp.
QTEST_MAIN(velorin::testing::AboutTest)
#include "about_test.moc"
