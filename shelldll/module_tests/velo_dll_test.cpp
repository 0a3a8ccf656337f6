// VeloDll.so as the extension uses it: loaded by path with dlopen from a folder of the
// test's own (so what lies beside it is the test's choice), its exports called on
// selections of real files, its message boxes answered as a user would.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <thread>

#include "commands/shell_library.h"
#include "engine/command_text.h"
#include "platform/process.h"
#include "renamelist/adding.h"
#include "testsupport/temp_folder.h"

namespace velorin {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

// Gives an empty path when VELORIN_BIN_DIR is not set; the built files are then looked for in the
// current directory.
fs::path BinFolder() {
  const char* bin = std::getenv("VELORIN_BIN_DIR");
  return bin != nullptr ? fs::path(bin) : fs::path();
}

// Answers every message box the library shows, in order, and keeps what they said.
class MessageAnswers {
 public:
  // A message box blocks the library's call in an event loop of its own, so the test cannot answer
  // it from the next line. The timer keeps firing inside that loop and looks every 20 ms for a
  // visible box. An instance must therefore exist before the library is called.
  MessageAnswers() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      texts.push_back(box->text());
      // With the queue empty the answer is OK, so a test queues only what differs. Each queued
      // answer has to be a button the box really has: otherwise the box stays open, and the next
      // tick keeps its text a second time and uses up the next answer.
      const QMessageBox::StandardButton answer = answers.empty() ? QMessageBox::Ok : answers.front();
      if (!answers.empty()) answers.pop_front();
      if (QAbstractButton* button = box->button(answer)) button->click();
    });
    timer_.start(20);
  }

  std::deque<QMessageBox::StandardButton> answers;
  QStringList texts;

 private:
  QTimer timer_;
};

// A history and a store of the test's own, for the library and for velorin-cli.
class StateScope {
 public:
  // The variables belong to the whole process, so they reach the library loaded into it without
  // any argument. state_ is already built when this body runs, which is why its root can be used
  // here.
  StateScope() {
    setenv("XDG_STATE_HOME", (state_.root() / "state").c_str(), 1);
    setenv("VELORIN_USER_STORE", (state_.root() / "settings.db").c_str(), 1);
  }
  ~StateScope() {
    unsetenv("XDG_STATE_HOME");
    unsetenv("VELORIN_USER_STORE");
  }

 private:
  TempFolder state_;
};

class VeloDll : public ::testing::Test {
 protected:
  // Runs after the test body's own objects are gone. The three function pointers point into the
  // library and are dead from here on.
  ~VeloDll() override {
    if (handle_ != nullptr) dlclose(handle_);
  }

  // Copies the built modules named into the library's own test folder, then loads it.
  void Install(const std::vector<std::string>& besides = {}) {
    // The library is always copied, while other modules come only when named in besides. A test
    // makes a module missing by not naming it, whatever the build folder holds.
    for (const std::string& name : std::vector<std::string>{"VeloDll.so"}) {
      fs::copy_file(BinFolder() / name, libraryFolder.root() / name);
    }
    for (const std::string& name : besides) fs::copy_file(BinFolder() / name, libraryFolder.root() / name);
    // RTLD_NOW resolves the symbols at load time, so an unresolved function fails here with a
    // dlerror text and not later in the middle of a call.
    handle_ = dlopen((libraryFolder.root() / "VeloDll.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << dlerror();
    openRm = reinterpret_cast<OpenRmFunction>(dlsym(handle_, "open_rm"));
    runRenameFiles = reinterpret_cast<RunRenameFilesFunction>(dlsym(handle_, "run_rename_files"));
    runChangeText = reinterpret_cast<RunChangeTextFunction>(dlsym(handle_, "run_change_text"));
    ASSERT_TRUE(openRm && runRenameFiles && runChangeText);
  }
  // A "velorin" beside the library that writes the words it was started with into
  // "started", one after another, each ended by a zero byte.
  void InstallRecordingProgram() {
    // The words go to "started.part" first and mv then gives the file its final name in one step.
    // StartedWith waits for that name, so it cannot read a list that is half written. Mode 0755
    // lets the script be started as a program.
    libraryFolder.WriteBytes("velorin",
                             "#!/bin/sh\n"
                             "out=\"$(dirname \"$0\")/started\"\n"
                             "for a in \"$0\" \"$@\"; do printf '%s\\0' \"$a\"; done > \"$out.part\" && "
                             "mv \"$out.part\" \"$out\"\n",
                             0755);
  }
  // The program runs on its own after the library's call returns, so its file is waited for: at
  // most 500 rounds of 10 ms, about five seconds.
  std::vector<std::string> StartedWith() {
    const std::string path = libraryFolder.PathOf("started");
    for (int i = 0; i < 500 && !fs::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::vector<std::string> words;
    const std::string bytes = testing::ReadFileBytes(path);
    std::size_t start = 0;
    // Splits at the zero bytes, so spaces and line breaks inside a word survive and an empty
    // argument would come back as an empty word. For "-s\0x\0" the ends are 2 and 4, which gives
    // "-s" and "x".
    for (std::size_t end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1) {
      words.push_back(bytes.substr(start, end - start));
    }
    return words;
  }
  void Select(const std::vector<std::string>& relative) {
    std::vector<std::u16string> paths;
    for (const std::string& path : relative) paths.push_back(Utf8ToUtf16(files.PathOf(path)));
    AddPaths(selection, paths);
  }
  // Uses EXPECT because an ASSERT can only stand in a function that returns nothing. The name is
  // set apart from the text, since it is what the program gets after "-s" when the problems are
  // answered with OK.
  static RenameCommand Command(std::u16string_view text, std::u16string name = u"") {
    RenameCommand command;
    EXPECT_TRUE(ReadCommandText(text, command)) << Utf16ToUtf8(text);
    command.name = std::move(name);
    return command;
  }

  // Declared first, so the variables are set before the other members are built and cleared after
  // those are destroyed.
  StateScope state;
  TempFolder libraryFolder;
  TempFolder files;
  RenameList selection{RenameListRules::Classic()};
  OpenRmFunction openRm = nullptr;
  RunRenameFilesFunction runRenameFiles = nullptr;
  RunChangeTextFunction runChangeText = nullptr;

 private:
  void* handle_ = nullptr;
};

TEST_F(VeloDll, exportsTheThreeFunctionsAndNothingElse) {
  const std::string command = "nm -D --defined-only " + (BinFolder() / "VeloDll.so").string();
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::vector<std::string> names;
  char line[1024];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    std::string text(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    const auto space = text.rfind(' ');
    // A line of nm is address, kind and name. In "0000000000001139 T open_rm" the last space is at
    // 18, so the kind is the letter at 17 and the name starts at 19. Only kind T, a global symbol
    // in the code section, is counted.
    const std::string kind = space >= 2 ? text.substr(space - 1, 1) : "";
    if (kind == "T") names.push_back(text.substr(space + 1));
  }
  ASSERT_EQ(pclose(pipe), 0);
  // Sorted so that the comparison does not depend on the order in which nm lists the names.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"open_rm", "run_change_text", "run_rename_files"}));
}

TEST_F(VeloDll, openStartsTheProgramBesideTheLibraryWithTheFiles) {
  Install();
  InstallRecordingProgram();
  files.File("A/x.txt");
  files.File("A/y.txt");
  files.File("B/z.txt");
  Select({"A/x.txt", "A/y.txt", "B/z.txt"});
  // The closing quote is followed directly by an opening one, so "My " and "command" join into one
  // word; a doubled quote does not stand for a quote character. Among the files, y.txt follows
  // x.txt of the same folder as a bare name, and z.txt begins a new folder with its full path.
  openRm(u"-s \"My \"\"command\"", selection);
  EXPECT_EQ(StartedWith(), (std::vector<std::string>{libraryFolder.PathOf("velorin"), "-s", "My command",
                                                     files.PathOf("A/x.txt"), "y.txt", files.PathOf("B/z.txt")}));
}

TEST_F(VeloDll, aStoredCommandRenamesAtOnceAndTheCommandLineUndoesIt) {
  Install();
  files.File("IMG_001.jpg", "one");
  files.File("IMG_002.jpg", "two");
  files.File("other.jpg", "other");
  Select({"IMG_001.jpg", "IMG_002.jpg"});
  MessageAnswers answers;
  runRenameFiles(0, Command(u"{'IMG_' 'Holiday_'} {*}", u"Holiday"), selection);
  // An empty list shows that the rename went through without asking or telling anything.
  EXPECT_EQ(answers.texts, QStringList());
  EXPECT_EQ(files.ReadBytes("Holiday_001.jpg"), "one");
  EXPECT_EQ(files.ReadBytes("Holiday_002.jpg"), "two");
  EXPECT_TRUE(files.Exists("other.jpg"));

  // The undo runs in a separate program, so it depends on the history the library left in the
  // test's own state folder.
  const std::vector<std::string> undo{(BinFolder() / "velorin-cli").string(), "undo"};
  ASSERT_TRUE(RunProgram(undo).ok());
  EXPECT_EQ(files.ReadBytes("IMG_001.jpg"), "one");
  EXPECT_EQ(files.ReadBytes("IMG_002.jpg"), "two");
}

// 1 to 2 while 2 becomes 3: the moves are made in an order that never needs a taken name.
TEST_F(VeloDll, aChainOfRenamesArrivesWhole) {
  Install();
  files.File("1.txt", "one");
  files.File("2.txt", "two");
  Select({"1.txt", "2.txt"});
  MessageAnswers answers;
  runRenameFiles(0, Command(u"E '' {*} {# +1} {*}"), selection);
  EXPECT_EQ(answers.texts, QStringList());
  // The contents are compared, not just the names: had 1.txt been moved over 2.txt first, "two"
  // would be lost while a file called 2.txt still existed.
  EXPECT_EQ(files.ReadBytes("2.txt"), "one");
  EXPECT_EQ(files.ReadBytes("3.txt"), "two");
}

// A folder and a file inside it, both selected: the selection holds files only, so the
// file is renamed in its folder and the folder keeps its name.
TEST_F(VeloDll, aFolderSelectedWithAFileInsideItStaysAsItIs) {
  Install();
  files.File("sub/x.txt", "x");
  Select({"sub", "sub/x.txt"});
  MessageAnswers answers;
  runRenameFiles(0, Command(u"{'' 'n_'} {*}"), selection);
  EXPECT_EQ(answers.texts, QStringList());
  EXPECT_EQ(files.ReadBytes("sub/n_x.txt"), "x");
}

TEST_F(VeloDll, aCommandThatChangesNothingSaysSo) {
  Install();
  files.File("a.txt");
  Select({"a.txt"});
  MessageAnswers answers;
  // The pattern gives each name back as it was, so there is nothing to rename and the box only
  // informs.
  runRenameFiles(0, Command(u"{*}"), selection);
  EXPECT_EQ(answers.texts, QStringList{"No changes have been made, so no files have been renamed."});
  EXPECT_TRUE(files.Exists("a.txt"));
}

TEST_F(VeloDll, problemsRenameNothingAndOkOpensTheProgramOnTheCommand) {
  Install();
  InstallRecordingProgram();
  files.File("x1.txt", "1");
  files.File("x2.txt", "2");
  Select({"x1.txt", "x2.txt"});
  // Both files come out with one and the same new name. The command's own name holds quotes, which
  // must reach the program unchanged and within a single argument.
  const RenameCommand command = Command(u"E '' {'x' 'same'} {* X} {'.txt'}", u"Same \"name\"");
  {
    // The inner block ends the first MessageAnswers before the second is made. With both alive,
    // two timers would answer the same boxes and each would keep only part of the texts.
    MessageAnswers answers;
    answers.answers = {QMessageBox::Cancel};
    runRenameFiles(0, command, selection);
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_EQ(answers.texts[0],
              "Unable to rename files:\r\n2 files are being renamed to the same name.\r\n\r\n"
              "Select OK to open Velorin and see which files cannot be renamed.");
  }
  // Has to be checked before the second run, which creates the file.
  EXPECT_FALSE(fs::exists(libraryFolder.PathOf("started")));
  // Nothing is queued this time, so the problem box gets OK and the program is started. The files
  // still keep their names and contents.
  MessageAnswers answers;
  runRenameFiles(0, command, selection);
  EXPECT_EQ(StartedWith(), (std::vector<std::string>{libraryFolder.PathOf("velorin"), "-s", "Same \"name\"",
                                                     files.PathOf("x1.txt"), "x2.txt"}));
  EXPECT_EQ(files.ReadBytes("x1.txt"), "1");
  EXPECT_EQ(files.ReadBytes("x2.txt"), "2");
}

TEST_F(VeloDll, aCommandWhoseTextLeavesTheFolderRenamesNothing) {
  Install();
  files.File("sub/a.txt");
  Select({"sub/a.txt"});
  MessageAnswers answers;
  answers.answers = {QMessageBox::Cancel};
  // The new name would be "../a.txt", which from inside sub means a.txt one folder up. The last
  // check makes sure that no such file appeared there.
  runRenameFiles(0, Command(u"{'a' '../a'} {*}"), selection);
  ASSERT_EQ(answers.texts.size(), 1);
  EXPECT_TRUE(answers.texts[0].contains("Filenames can not contain")) << answers.texts[0].toStdString();
  EXPECT_TRUE(files.Exists("sub/a.txt"));
  EXPECT_FALSE(files.Exists("a.txt"));
}

TEST_F(VeloDll, withoutTheTagModuleItWarnsOnceAndTheTagsAreMissing) {
  Install();
  files.File("a.mp3", "not really audio");
  files.File("b.mp3", "not really audio");
  Select({"a.mp3", "b.mp3"});
  MessageAnswers answers;
  // The first answer is for the warning about the module, the second for the list of problems. Two
  // files need tags, yet the module is tried once per run, so exactly two boxes are expected.
  answers.answers = {QMessageBox::Ok, QMessageBox::Cancel};
  runRenameFiles(0, Command(u"{'' '<mp3:title> '} {*}"), selection);
  ASSERT_EQ(answers.texts.size(), 2);
  // Only the beginning is compared, because the rest holds the loader's reason in the system's own
  // words.
  EXPECT_TRUE(
      answers.texts[0].startsWith("Error loading '" + QString::fromStdString(libraryFolder.PathOf("VeloTags.so"))))
      << answers.texts[0].toStdString();
  EXPECT_TRUE(answers.texts[1].contains("2 files have missing MP3 tags.")) << answers.texts[1].toStdString();
}

TEST_F(VeloDll, aGermanUserReadsGerman) {
  Install({"VeloDllDEU.so"});
  // Set after the library is loaded, so the language has to be read during the call. Both entries
  // are kinds of German and lead to the DEU module. The variable is cleared before the check so
  // that later tests read English again.
  setenv("LANGUAGE", "de_AT:de_DE", 1);
  files.File("a.txt");
  Select({"a.txt"});
  MessageAnswers answers;
  runRenameFiles(0, Command(u"{*}"), selection);
  unsetenv("LANGUAGE");
  EXPECT_EQ(answers.texts, QStringList{"Es wurde nichts geändert, daher wurden keine Dateien umbenannt."});
}

// Drives the Change Text dialog when it is shown: types into its boxes, then presses a
// button; message boxes shown meanwhile are answered with OK and kept.
class ChangeTextDriver {
 public:
  // Must be made before runChangeText, which returns only when the dialog has closed. The texts go
  // into the boxes by position, and the button is found by its visible label.
  ChangeTextDriver(std::vector<QString> typed, QString button) : typed_(std::move(typed)), button_(std::move(button)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.start(20);
  }

  QStringList messages;
  QStringList shownBoxes;  // the boxes' texts as the dialog opened
  QStringList boxNames;    // and their names for screen readers
  QString title;

 private:
  void Tick() {
    QWidget* modal = QApplication::activeModalWidget();
    // Looked for first, because a message box opened over the dialog is then the active modal
    // widget, and the dialog cannot be used until it is closed.
    if (auto* box = qobject_cast<QMessageBox*>(modal); box != nullptr && box->isVisible()) {
      messages << box->text();
      box->button(QMessageBox::Ok)->click();
      return;
    }
    if (modal == nullptr || modal->objectName() != QLatin1String("ChangeTextDialog") || !modal->isVisible()) return;
    const QList<QLineEdit*> boxes = modal->findChildren<QLineEdit*>();
    // Done on the first tick that sees the dialog, and only then: a later tick would keep the
    // titles and texts again and overwrite what stands in the boxes. The texts are kept before
    // anything is typed, so shownBoxes holds what the library proposed.
    if (!typedYet_) {
      title = modal->windowTitle();
      for (QLineEdit* box : boxes) {
        shownBoxes << box->text();
        boxNames << box->accessibleName();
      }
      // Stops at the shorter of the two lists, so boxes without a typed text keep what they show.
      for (std::size_t i = 0; i < typed_.size() && i < static_cast<std::size_t>(boxes.size()); ++i) {
        boxes[static_cast<qsizetype>(i)]->setText(typed_[i]);
      }
      typedYet_ = true;
    }
    for (QPushButton* button : modal->findChildren<QPushButton*>()) {
      if (button->text() == button_) {
        // Clicked after this tick returns: a timer does not fire again inside its own
        // handler, so the message box that Rename may open would never be answered.
        QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
        // After a refused text the dialog stays: the second press is Cancel.
        button_ = QStringLiteral("Cancel");
        return;
      }
    }
  }

  std::vector<QString> typed_;
  QString button_;
  bool typedYet_ = false;
  QTimer timer_;
};

TEST_F(VeloDll, changeTextRenamesWhatTheNamesShare) {
  Install();
  files.File("IMG_001.jpg", "one");
  files.File("IMG_002.jpg", "two");
  Select({"IMG_001.jpg", "IMG_002.jpg"});
  ChangeTextDriver driver({"Holiday_", ".jpg"}, "Rename");
  runChangeText(0, selection);
  EXPECT_EQ(driver.title, "Change Text");
  // The digit that differs gets no box to type in. It is carried over, so replacing "IMG_00" turns
  // IMG_001.jpg into Holiday_1.jpg and not Holiday_001.jpg.
  EXPECT_EQ(driver.shownBoxes, (QStringList{"IMG_00", ".jpg"}));
  // A screen reader tells the boxes apart.
  EXPECT_EQ(driver.boxNames, (QStringList{"Common text 1 of 2", "Common text 2 of 2"}));
  EXPECT_EQ(driver.messages, QStringList());
  EXPECT_EQ(files.ReadBytes("Holiday_1.jpg"), "one");
  EXPECT_EQ(files.ReadBytes("Holiday_2.jpg"), "two");
}

TEST_F(VeloDll, changeTextRefusesATextNamesCannotHold) {
  Install();
  files.File("a1.txt");
  files.File("a2.txt");
  Select({"a1.txt", "a2.txt"});
  // One tick types the text and queues Rename, a later one answers the refusal with OK, and the
  // next presses Cancel. Without that last press the dialog would stay open and runChangeText
  // would not return.
  ChangeTextDriver driver({"sub/a"}, "Rename");
  runChangeText(0, selection);
  EXPECT_EQ(driver.messages, QStringList{"Filenames can not contain any of the following characters:\n"
                                         "\\ / : * ? \" < > |"});
  EXPECT_TRUE(files.Exists("a1.txt"));
  EXPECT_TRUE(files.Exists("a2.txt"));
}

TEST_F(VeloDll, changeTextCancelledRenamesNothing) {
  Install();
  files.File("a1.txt");
  files.File("a2.txt");
  Select({"a1.txt", "a2.txt"});
  ChangeTextDriver driver({"b"}, "Cancel");
  runChangeText(0, selection);
  EXPECT_TRUE(files.Exists("a1.txt"));
  EXPECT_TRUE(files.Exists("a2.txt"));
}

}  // namespace
}  // namespace velorin

int main(int argc, char** argv) {
  // Listing the tests happens at build time, where there is no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  // Has to exist before any widget is made, and it reads QT_QPA_PLATFORM while being built, so the
  // variable is set first. InitGoogleTest has by then taken its own flags out of argv.
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
