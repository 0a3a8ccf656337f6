// velorin-cli edit with a scripted editor: a small shell script, written by each test,
// that changes the names file as a user would, then the preview, the renames, the
// history and undo.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include "cli/edit_command.h"
#include "cli/exit_codes.h"
#include "cli/history_command.h"
#include "cli/tests/cli_output.h"
#include "cli/undo_command.h"
#include "cli_environment.h"
#include "testsupport/temp_folder.h"

namespace velorin::cli {
namespace {

namespace fs = std::filesystem;
using testing::JsonLines;
using testing::Output;

// Name -> content of every file in the folder.
std::map<std::string, std::string> Files(const velorin::testing::TempFolder& folder) {
  // A sorted map, so the order in which the folder is read has no effect on comparisons. Names
  // stay raw bytes, which the case with the name "caf\xe9" depends on.
  std::map<std::string, std::string> files;
  for (const auto& item : fs::directory_iterator(folder.root())) {
    files[item.path().filename().string()] = velorin::testing::ReadFileBytes(item.path().string());
  }
  return files;
}

// One row of the table below. Rows fill it by position, so a field added anywhere but at the end
// shifts the values of the existing rows.
struct EditCase {
  const char* label;
  std::vector<std::string> files;  // each holds its own name
  // The names file escapes what a line cannot hold: a line break shows as a backslash and an n,
  // the byte E9 as the four characters \xe9. That is why the sed patterns of those two cases
  // double the backslash.
  std::string script;              // shell commands; "$f" is the names file
  // "e" opens the editor again and "g" gives up after a refused edit; "y" and "n" answer the
  // question before renaming. An empty text means the input ends at the first question, which also
  // leads to nothing being renamed.
  std::string answers;             // what is typed on standard input
  // True skips the question before renaming, but not the one after a refused edit: the cases
  // answering "g" or "e" have it set.
  bool yes;
  int status;
  // Since each file starts with its own name as content, the content tells which original a name
  // now holds: {"a", "b"} means that b became a.
  std::map<std::string, std::string> after;  // name -> content
  std::string says;                          // a text the output or the errors hold
  // Keeps a file in the folder but out of the names file. With "a*" only a1 is listed, so renaming
  // it to b meets a file the edit knows nothing about.
  std::string include;                       // --include, when not empty
};

// Runs edit inside the test process with typed answers from a string; only the scripted editor is
// a separate program. The script lives in tools rather than dir, so it is neither listed for
// renaming nor counted by Files.
class EditCli : public ::testing::TestWithParam<EditCase> {
 protected:
  void SetUp() override {
    // The names file is the last argument, after "+LINE" for editors that take one.
    editor_ = tools.WriteBytes("edit-names", "#!/bin/sh\nfor f; do :; done\n" + GetParam().script + "\n", 0755);
    // RunEdit takes the editor from the environment, so this must be set before Edit is called.
    setenv("VISUAL", editor_.c_str(), 1);
  }
  // The variable belongs to the whole process. Left set, it would lead later tests to a script
  // whose temporary folder belonged to this test.
  void TearDown() override { unsetenv("VISUAL"); }

  Output Edit(const EditCase& c) {
    EditOptions o;
    o.list.paths = {dir.root().string()};
    o.list.select.include = c.include;
    o.yes = c.yes;
    std::istringstream in(c.answers);
    return testing::Capture([&](std::ostream& out, std::ostream& err) { return RunEdit(o, in, out, err); });
  }

  testing::CliEnvironment env;
  velorin::testing::TempFolder dir;
  velorin::testing::TempFolder tools;
  std::string editor_;
};

TEST_P(EditCli, RenamesAsEditedOrNothing) {
  // Makes the files, edits once, compares the folder with the expected names and contents, then
  // checks that the history agrees and that undo leads back to the start.
  const EditCase& c = GetParam();
  std::map<std::string, std::string> before;
  for (const std::string& name : c.files) {
    dir.File(name, name);
    before[name] = name;
  }
  const Output edited = Edit(c);
  EXPECT_EQ(edited.status, c.status) << edited.out << edited.err;
  // Both streams are searched together, so a row does not say whether its text is output or an
  // error.
  if (!c.says.empty()) {
    EXPECT_NE((edited.out + edited.err).find(c.says), std::string::npos) << edited.out << edited.err;
  }
  EXPECT_EQ(Files(dir), c.after);

  const Output history =
      testing::Capture([&](std::ostream& out, std::ostream& err) { return RunHistoryList(true, out, err); });
  // An edit that was refused, declined or without changes must leave no entry behind; otherwise a
  // later undo would find a run with nothing to move back.
  if (c.after == before) {
    EXPECT_EQ(history.out, "") << "nothing renamed, no run";
    return;
  }
  const auto runs = JsonLines(history.out);
  ASSERT_EQ(runs.size(), 1u);
  // The history names the editor by its file name alone, without the folder it was started from.
  EXPECT_EQ(runs[0]["command"], "Names edited in edit-names");
  EXPECT_EQ(runs[0]["state"], "done");
  // Swaps and cycles went through temporary names, which undo gives back too.
  const Output undone =
      testing::Capture([&](std::ostream& out, std::ostream& err) { return RunUndo(false, out, err); });
  EXPECT_EQ(undone.status, kExitOk) << undone.out << undone.err;
  EXPECT_EQ(Files(dir), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, EditCli,
    ::testing::Values(
        EditCase{"PlainChange",
                 {"a.txt", "b.txt"},
                 R"(sed -i 's/^a\.txt$/c.txt/' "$f")",
                 "",
                 true,
                 kExitOk,
                 {{"b.txt", "b.txt"}, {"c.txt", "a.txt"}},
                 "",
                 ""},
        EditCase{"Swap",
                 {"a", "b", "c"},
                 R"(sed -i -e 's/^a$/X/' -e 's/^b$/a/' -e 's/^X$/b/' "$f")",
                 "",
                 true,
                 kExitOk,
                 {{"a", "b"}, {"b", "a"}, {"c", "c"}},
                 "Ready\ta\tb",
                 ""},
        EditCase{"ThreeCycle",
                 {"a", "b", "c"},
                 R"(sed -i -e 's/^a$/X/' -e 's/^b$/Y/' -e 's/^c$/a/' -e 's/^X$/b/' -e 's/^Y$/c/' "$f")",
                 "",
                 true,
                 kExitOk,
                 {{"a", "c"}, {"b", "a"}, {"c", "b"}},
                 "3 listed, 3 matched, 3 to rename: Ready",
                 ""},
        EditCase{"ACycleAndAChainTogether",
                 {"a", "b", "c", "d"},
                 R"(sed -i -e 's/^a$/X/' -e 's/^b$/a/' -e 's/^X$/b/' -e 's/^d$/e/' -e 's/^c$/d/' "$f")",
                 "",
                 true,
                 kExitOk,
                 {{"a", "b"}, {"b", "a"}, {"d", "c"}, {"e", "d"}},
                 "",
                 ""},
        EditCase{"ALineLessIsRefusedWithItsLineNumber",
                 {"a", "b"},
                 R"(sed -i '$d' "$f")",
                 "g\n",
                 true,
                 kExitProblem,
                 {{"a", "a"}, {"b", "b"}},
                 "line 8: the file ends after 1 names, but 2 files are listed",
                 ""},
        EditCase{"ALineMoreIsRefused",
                 {"a", "b"},
                 R"(echo c >> "$f")",
                 "",
                 true,
                 kExitProblem,
                 {{"a", "a"}, {"b", "b"}},
                 "line 9: there are more name lines",
                 ""},
        EditCase{"ANameWithALineBreak",
                 {"a\nb", "c"},
                 R"(sed -i 's/^a\\nb$/d\\ne/' "$f")",
                 "",
                 true,
                 kExitOk,
                 {{"c", "c"}, {"d\ne", "a\nb"}},
                 "",
                 ""},
        EditCase{"ANameThatIsNotUtf8",
                 {"caf\xe9", "z"},
                 R"(sed -i 's/^caf\\xe9$/caf\\xe8/' "$f")",
                 "",
                 true,
                 kExitOk,
                 {{"caf\xe8", "caf\xe9"}, {"z", "z"}},
                 "",
                 ""},
        EditCase{"ASlashIsRefusedAndGivenUp",
                 {"a", "b"},
                 R"(sed -i 's/^a$/x\/y/' "$f")",
                 "",
                 true,
                 kExitProblem,
                 {{"a", "a"}, {"b", "b"}},
                 "line 7: a name cannot hold \"/\"",
                 ""},
        EditCase{
            "ASlashThenEditAgain",
            {"a", "b"},
            R"(if [ -e "$0.once" ]; then sed -i 's/^x\/y$/z/' "$f"; else sed -i 's/^a$/x\/y/' "$f"; touch "$0.once"; fi)",
            "e\n",
            true,
            kExitOk,
            {{"b", "b"}, {"z", "a"}},
            "Edit the names again",
            ""},
        EditCase{"AClashWithAFileNotListedIsShownAndGivenUp",
                 {"a1", "b"},
                 R"(sed -i 's/^a1$/b/' "$f")",
                 "g\n",
                 true,
                 kExitProblem,
                 {{"a1", "a1"}, {"b", "b"}},
                 "NameExists\ta1\tb",
                 "a*"},
        EditCase{"AnsweredNo",
                 {"a"},
                 R"(sed -i 's/^a$/b/' "$f")",
                 "n\n",
                 false,
                 kExitProblem,
                 {{"a", "a"}},
                 "Rename as shown? [y/N]",
                 ""},
        EditCase{"AnsweredYes", {"a"}, R"(sed -i 's/^a$/b/' "$f")", "y\n", false, kExitOk, {{"b", "a"}}, "", ""},
        EditCase{"NoAnswerAtAll", {"a"}, R"(sed -i 's/^a$/b/' "$f")", "", false, kExitProblem, {{"a", "a"}}, "", ""},
        EditCase{"NothingChanged", {"a"}, ":", "", true, kExitOk, {{"a", "a"}}, "No name was changed.", ""},
        EditCase{"TheEditorFails",
                 {"a"},
                 R"(sed -i 's/^a$/b/' "$f"; exit 3)",
                 "",
                 true,
                 kExitProblem,
                 {{"a", "a"}},
                 "the editor ended with status 3; nothing was renamed",
                 ""}),
    [](const auto& row) { return std::string(row.param.label); });

// The setting is the user's command and reads as a shell reads it (quotes, several
// words); the names file reaches it as one argument of its own, whatever its path holds.
TEST(EditEditor, TheSettingRunsAsAShellCommandAndTheFileIsOneArgument) {
  // Three kinds of setting are tried on one folder: a quoted command with several words, a plain
  // program name, and commands that cannot start or that end with 127. None of them changes a
  // name, so the file must still be there at the end.
  testing::CliEnvironment env;
  velorin::testing::TempFolder dir, tools;
  dir.File("a");
  const std::string seen = tools.PathOf("seen");
  // This editor records each argument on a line of its own and leaves the names file alone. The
  // space in its name makes the quotes in VISUAL necessary.
  const std::string editor =
      tools.WriteBytes("ed it", "#!/bin/sh\nfor a; do printf '%s\\n' \"$a\" >> '" + seen + "'; done\n", 0755);
  // A temporary folder whose name a shell would run if it were ever part of the command.
  const std::string pwned = tools.PathOf("pwned");
  // A folder name cannot hold "/", so the path of the marker file reaches the commands in the name
  // below through a variable.
  setenv("VELORIN_PWNED", pwned.c_str(), 1);
  const std::string tmp = tools.PathOf("t $(touch \"$VELORIN_PWNED\") ;`touch \"$VELORIN_PWNED\"`");
  fs::create_directory(tmp);
  setenv("TMPDIR", tmp.c_str(), 1);
  // Read as a shell reads it, this gives the editor two arguments of its own, "--wait" and "two
  // words", with the names file added after them.
  setenv("VISUAL", ("'" + editor + "' --wait 'two words'").c_str(), 1);
  EditOptions o;
  o.list.paths = {dir.root().string()};
  // Empty input is enough although yes is not set: with no name changed, no question is asked.
  std::istringstream in;
  Output r = testing::Capture([&](std::ostream& out, std::ostream& err) { return RunEdit(o, in, out, err); });
  EXPECT_EQ(r.out, "No name was changed.\n") << r.err;
  const std::string arguments = velorin::testing::ReadFileBytes(seen);
  EXPECT_TRUE(arguments.starts_with("--wait\ntwo words\n" + tmp + "/velorin-edit-")) << arguments;
  // Three lines mean three arguments. The temporary folder's name holds spaces, so a path split
  // into words would have given more.
  EXPECT_EQ(std::count(arguments.begin(), arguments.end(), '\n'), 3) << arguments;
  // The marker would exist if either substitution in the folder's name had been run.
  EXPECT_FALSE(fs::exists(pwned));
  unsetenv("TMPDIR");
  unsetenv("VELORIN_PWNED");

  // A plain program name is started directly; EDITOR stands in when VISUAL is empty.
  unsetenv("VISUAL");
  // The program true succeeds without touching the names file, so the result is again that nothing
  // changed.
  setenv("EDITOR", "true", 1);
  r = testing::Capture([&](std::ostream& out, std::ostream& err) { return RunEdit(o, in, out, err); });
  EXPECT_EQ(r.out, "No name was changed.\n") << r.err;

  // One path to a missing program and one command of several words, so that both ways of starting
  // an editor are covered. The message must repeat the whole setting, arguments included.
  for (const std::string& missing : {tools.PathOf("no-such-editor"), std::string("no-such-editor --wait")}) {
    setenv("EDITOR", missing.c_str(), 1);
    r = testing::Capture([&](std::ostream& out, std::ostream& err) { return RunEdit(o, in, out, err); });
    EXPECT_EQ(r.status, kExitProblem);
    EXPECT_NE(r.err.find("cannot start the editor " + missing), std::string::npos) << r.err;
  }
  // An editor that starts and ends as a shell does when it finds no command.
  setenv("EDITOR", "sh -c 'exit 127'", 1);
  r = testing::Capture([&](std::ostream& out, std::ostream& err) { return RunEdit(o, in, out, err); });
  EXPECT_EQ(r.status, kExitProblem);
  EXPECT_NE(r.err.find("exited with status 127"), std::string::npos) << r.err;
  // A shell also uses 127 for a command it cannot find. Here the editor did start, so the message
  // must give its status and not claim that a file is missing.
  EXPECT_EQ(r.err.find("No such file"), std::string::npos) << r.err;
  unsetenv("EDITOR");
  // File was called with a name only, and "x" is the content it gives in that case.
  EXPECT_EQ(Files(dir), (std::map<std::string, std::string>{{"a", "x"}})) << "nothing renamed";
}

}  // namespace
}  // namespace velorin::cli
