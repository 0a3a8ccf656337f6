// Renders the shell library's windows into PNG files, as scripts/screenshots.sh asks:
//   velodll_screenshots OUTPUT_FOLDER MODULE_FOLDER [--dark]
// The texts are in the language the environment asks for (LANGUAGE=de: German), read
// from the language modules in MODULE_FOLDER.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QStyleFactory>
#include <cstdio>
#include <string>

#include "renamelist/adding.h"
#include "shelldll/core/change_text.h"
#include "shelldll/module/call_context.h"
#include "shelldll/module/change_text_dialog.h"
#include "shelldll/module/rename_progress_window.h"

namespace velorin::shelldll {
namespace {

// Light, Midlight, Mid and Dark are shades around the window colour, from which a style draws
// bevels and frames; left at their light defaults they would stand out.
QPalette DarkPalette() {
  QPalette palette;
  const QColor window(45, 45, 48);
  const QColor base(30, 30, 32);
  const QColor text(220, 220, 220);
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, window);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Light, QColor(70, 70, 74));
  palette.setColor(QPalette::Midlight, QColor(58, 58, 62));
  palette.setColor(QPalette::Mid, QColor(36, 36, 38));
  palette.setColor(QPalette::Dark, QColor(25, 25, 27));
  return palette;
}

// Returns false when the picture cannot be saved and prints the path when it can. The widget stays
// visible afterwards, so the caller can resize it and shoot again.
bool Shoot(QWidget& widget, const QString& path) {
  widget.show();
  // Showing a widget queues layout and paint events, and handling those can queue more; several
  // rounds let it settle before it is grabbed.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  if (!widget.grab().save(path)) {
    std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

int Run(int argc, char** argv) {
  // Tested before QApplication exists, so the usage text appears even where there is no display.
  if (argc < 3) {
    std::fputs("usage: velodll_screenshots OUTPUT_FOLDER MODULE_FOLDER [--dark]\n", stderr);
    return 2;
  }
  QApplication qt(argc, argv);
  if (argc > 3 && std::string(argv[3]) == "--dark") {
    // Fusion draws its controls from the palette, while a platform style may ignore parts of it.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DarkPalette());
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);
  std::string modules = argv[2];
  // The folder is passed on with a closing slash: "modules" becomes "modules/".
  if (modules.empty() || modules.back() != '/') modules.push_back('/');
  const CallContext context(0, modules);
  // A loaded language module adds _de to the file names, so the German pictures do not overwrite
  // those made without one.
  const QString language = context.texts().loadedFile().empty() ? QString() : QStringLiteral("_de");

  // Names as a camera and a phone give them: the common part, then what differs.
  QDir fixture(QDir::temp().filePath(QStringLiteral("velodll-screenshots")));
  // Files left by an interrupted run would otherwise be in the folder when it is listed.
  fixture.removeRecursively();
  fixture.mkpath(QStringLiteral("."));
  std::vector<std::u16string> paths;
  for (const char* name :
       {"Holiday 2026 - IMG_0001.jpg", "Holiday 2026 - IMG_0002.jpg", "Holiday 2026 - IMG_0017.jpg"}) {
    // The files are empty, since only their names matter here, but they have to exist before
    // AddPaths is called below.
    QFile file(fixture.filePath(QString::fromUtf8(name)));
    file.open(QIODevice::WriteOnly);
    paths.push_back(fixture.filePath(QString::fromUtf8(name)).toStdU16String());
  }
  RenameList selection(RenameListRules::Classic());
  AddPaths(selection, paths);

  // &= evaluates its right side even after a failure, so one picture that cannot be saved does not
  // hold back the others, and the exit code still reports it.
  bool ok = true;
  ChangeTextDialog dialog(context, ComputeChangeText(selection));
  ok &= Shoot(dialog, out + QStringLiteral("/velodll_change_text") + language + QStringLiteral(".png"));
  // The second picture shows how the dialog spreads its fields at twice its minimum width.
  dialog.resize(dialog.minimumWidth() * 2, dialog.height());
  ok &= Shoot(dialog, out + QStringLiteral("/velodll_change_text_wide") + language + QStringLiteral(".png"));
  dialog.hide();

  RenameProgressWindow progress(context);
  // 45 steps out of 120 leave the bar a little over a third full, at 37.5 percent.
  progress.Begin(120);
  for (int i = 0; i < 45; ++i) progress.Step();
  ok &= Shoot(*progress.window(), out + QStringLiteral("/velodll_progress") + language + QStringLiteral(".png"));
  fixture.removeRecursively();
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace velorin::shelldll

int main(int argc, char** argv) { return velorin::shelldll::Run(argc, argv); }
