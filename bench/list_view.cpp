// The desktop program's rename list with 100,000 files in one folder on a tmpfs, in the
// real main window (offscreen), against the floors of the same run:
// - reading the folder into the view (a click in the folder tree, up to the repainted
//   rows) against velorin-cli's preview of that folder (target: under 1.5 times), with
//   the bare directory read below both;
// - one keystroke in Find up to the repainted view (target: under 100 ms);
// - a click on each column's header but Date Taken up to the repainted view (target:
//   under 200 ms);
// - 10,000 JPEG photos opened with the rows sorted by Date Taken, up to the rows sorted
//   by the dates read in the background, against the same folder opened with a <p>
//   preview that reads every date (target: under twice the preview).
// scripts/bench-list-view.sh runs it and prints each figure beside its floor.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <streambuf>

#include "app/commandpanel/change_text_panel.h"
#include "app/commandpanel/command_controls.h"
#include "app/commandpanel/command_panel.h"
#include "app/folders/folder_browser_view.h"
#include "app/listview/rename_list_view.h"
#include "app/main/application.h"
#include "app/main/main_window.h"
#include "app/settings/startup_args.h"
#include "app/commandpanel/auto_text_panel.h"
#include "bench_folder.h"
#include "cli/preview_command.h"
#include "cli/rename_selection.h"
#include "photo_folder.h"
#include "platform/directory.h"
#include "platform/utf.h"

namespace velorin {
namespace {

// 100,000 files in one folder; VELORIN_BENCH_FILES asks for another count (999999 for
// the million-file figures of scripts/bench-list-view.sh).
std::size_t FileCount() {
  static const std::size_t count = [] {
    const char* text = std::getenv("VELORIN_BENCH_FILES");
    const long long asked = text != nullptr ? std::atoll(text) : 0;
    return asked > 0 ? static_cast<std::size_t>(asked) : std::size_t{100000};
  }();
  return count;
}

// Counts what is written and keeps nothing, as a pipe to a fast reader would.
class CountingBuffer : public std::streambuf {
 public:
  std::size_t written = 0;

 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override {
    written += static_cast<std::size_t>(n);
    return n;
  }
  int overflow(int c) override {
    ++written;
    return c;
  }
};

std::string FolderPath() { return bench::SharedFolder(FileCount()).path().string() + "/"; }

// The program as a user starts it, with a private home and settings store, and its
// window shown (offscreen unless a platform is chosen).
class Program {
 public:
  Program() {
    qputenv("HOME", home_.path().toLocal8Bit());
    qputenv("XDG_STATE_HOME", (home_.path() + QStringLiteral("/state")).toLocal8Bit());
    app_ = std::make_unique<Application>(StartupArgs{}, (home_.path() + QStringLiteral("/settings.db")).toStdString());
    app_->Start();
    window().folderBrowser()->WaitForFolderRead();
    window().resize(1200, 800);
    QApplication::processEvents();
  }
  MainWindow& window() { return *app_->mainWindow(); }
  CommandPanel& panel() { return *window().commandPanel(); }
  RenameListView& view() { return *window().renameListView(); }
  // Paints the rows now, as the next frame would.
  void Repaint() {
    view().viewport()->repaint();
    view().horizontalHeader()->viewport()->repaint();
  }

 private:
  QTemporaryDir home_;
  std::unique_ptr<Application> app_;
};

// Made by main() around the benchmarks: Qt's objects must go before Qt's own globals.
std::unique_ptr<Program> shared_program;

Program& SharedProgram() {
  if (!shared_program) shared_program = std::make_unique<Program>();
  return *shared_program;
}

// The program with the folder listed, the Change Text panel shown and Find empty.
Program& ListedProgram() {
  Program& program = SharedProgram();
  if (program.view().rowCount() != FileCount()) {
    program.window().folderBrowser()->OpenClickedFolder(Utf8ToUtf16(FolderPath()), false);
    program.window().folderBrowser()->WaitForFolderRead();
  }
  program.panel().ChooseRenameType(RenameType::ChangeText);
  program.panel().controls()->changeText()->findEdit()->clear();
  program.Repaint();
  return program;
}

void BM_Floor_ReadDirectory(benchmark::State& state) {
  const std::u16string path = Utf8ToUtf16(FolderPath());
  std::size_t entries = 0;
  for (auto _ : state) {
    DirectoryListing listing = ReadDirectory(path);
    entries = listing.entries.size();
    benchmark::DoNotOptimize(listing);
  }
  state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_Floor_ReadDirectory)->Unit(benchmark::kMillisecond)->UseRealTime();

// velorin-cli preview FOLDER, all of it but the process start: the floor of the view.
void BM_Floor_CliPreview(benchmark::State& state) {
  cli::ListOptions options;
  options.paths = {FolderPath()};
  CountingBuffer buffer;
  std::ostream out(&buffer);
  std::ostream err(&buffer);
  for (auto _ : state) benchmark::DoNotOptimize(cli::RunPreview(options, out, err));
  benchmark::DoNotOptimize(buffer.written);
}
BENCHMARK(BM_Floor_CliPreview)->Unit(benchmark::kMillisecond)->UseRealTime();

// A click on the folder: the folder read on its thread, the list cleared, the folder
// added, matched, sorted, numbered, previewed, and the rows painted.
void BM_ReadFolderIntoView(benchmark::State& state) {
  Program& program = SharedProgram();
  const std::u16string path = Utf8ToUtf16(FolderPath());
  for (auto _ : state) {
    program.window().folderBrowser()->OpenClickedFolder(path, false);
    program.window().folderBrowser()->WaitForFolderRead();
    program.Repaint();
  }
  state.counters["rows"] = static_cast<double>(program.view().rowCount());
}
BENCHMARK(BM_ReadFolderIntoView)->Unit(benchmark::kMillisecond)->UseRealTime();

void PressKey(QWidget* target, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
}

// One keystroke in Find up to the repainted rows: "1" narrows the matched rows to the
// names holding a 1, Backspace widens them to every name again; each is one keystroke.
void BM_FindKeystroke(benchmark::State& state) {
  Program& program = ListedProgram();
  QLineEdit* find = program.panel().controls()->changeText()->findEdit();
  find->setFocus();
  bool typed = false;
  for (auto _ : state) {
    if (typed) {
      PressKey(find, Qt::Key_Backspace, QString());
    } else {
      PressKey(find, Qt::Key_1, QStringLiteral("1"));
    }
    typed = !typed;
    program.Repaint();
  }
  if (typed) PressKey(find, Qt::Key_Backspace, QString());
}
BENCHMARK(BM_FindKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime();

// A click on a column's header (every click flips the direction) up to the repainted
// rows, with every column shown.
void BM_SortByColumn(benchmark::State& state) {
  Program& program = ListedProgram();
  const auto column = static_cast<ListColumn>(state.range(0));
  for (int shown = 0; shown <= static_cast<int>(ListColumn::ReadOnly); ++shown)
    program.view().SetColumnShown(static_cast<ListColumn>(shown), true);
  for (auto _ : state) {
    program.view().SortByColumnClick(column);
    program.Repaint();
  }
  state.SetLabel(std::array{"Old Name", "New Name", "Folder", "File Size", "Modified",
                            "Read-Only"}[static_cast<std::size_t>(state.range(0))]);
}
// Date Taken reads files first: measured on photos below.
BENCHMARK(BM_SortByColumn)
    ->DenseRange(0, static_cast<int>(ListColumn::ReadOnly))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

constexpr std::size_t kPhotos = 10000;

const bench::PhotoFolder& Photos() {
  static const bench::PhotoFolder folder(kPhotos);
  return folder;
}

// Opens the photos as a click on their folder does, on a fresh list each time.
void OpenPhotos(Program& program) {
  program.window().folderBrowser()->OpenClickedFolder(Utf8ToUtf16(Photos().path()), false);
  program.window().folderBrowser()->WaitForFolderRead();
}

// The photos with a <p> auto text: the preview reads every date before the rows show.
void BM_OpenPhotosWithDatePreview(benchmark::State& state) {
  if (!Photos().ok()) return state.SkipWithError("the photos could not be written");
  Program& program = SharedProgram();
  program.panel().ChooseRenameType(RenameType::AutoText);
  program.panel().controls()->autoText()->textEdit()->setText(QStringLiteral("<p:yyyymmdd-hourminsec>_"));
  for (auto _ : state) {
    OpenPhotos(program);
    program.Repaint();
  }
  if (program.view().rows().front()->newName.size() < 16) state.SkipWithError("no dates in the new names");
  program.panel().controls()->autoText()->textEdit()->clear();
}
BENCHMARK(BM_OpenPhotosWithDatePreview)->Unit(benchmark::kMillisecond)->UseRealTime();

// The photos with the rows sorted by Date Taken: the dates read on the view's thread of
// its own, the window's events handled meanwhile, then the rows sorted and painted.
void BM_OpenPhotosSortedByDateTaken(benchmark::State& state) {
  if (!Photos().ok()) return state.SkipWithError("the photos could not be written");
  Program& program = SharedProgram();
  RenameListView& view = program.view();
  view.SetColumnShown(ListColumn::DateTaken, true);
  if (view.EffectiveSortColumn() != ListColumn::DateTaken) view.SortByColumnClick(ListColumn::DateTaken);
  double waited = 0;
  for (auto _ : state) {
    OpenPhotos(program);
    const auto shown = std::chrono::steady_clock::now();
    while (view.sortWaitsForDates()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    program.Repaint();
    waited += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - shown).count();
  }
  // The part after the rows were first shown: the dates read and the rows sorted.
  state.counters["after_shown_ms"] = waited / static_cast<double>(state.iterations());
  if (Utf16ToUtf8(view.rows().front()->name) != Photos().FirstTaken()) state.SkipWithError("not sorted by date taken");
  view.SortByColumnClick(ListColumn::OldName);
  view.SetColumnShown(ListColumn::DateTaken, false);
}
BENCHMARK(BM_OpenPhotosSortedByDateTaken)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velorin

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  velorin::shared_program.reset();
  return 0;
}
