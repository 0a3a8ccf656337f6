/*
 * Runs the preview command on real files in a temporary folder and checks its exit status and both
 * output streams. A test fills the folder, sets options that point at it and reads the result,
 * either as tab-separated rows with a summary or as JSON lines. The tests keep two kinds of
 * failure apart: options that cannot be used give a usage error with nothing on standard output,
 * while a listing with a blocking row is still printed in full and ends with the problem status.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <map>
#include <sstream>

#include "cli/tests/cli_output.h"
#include "cli/exit_codes.h"
#include "cli/preview_command.h"
#include "testsupport/temp_folder.h"

namespace velorin::cli {
namespace {

using testing::JsonLines;
using testing::Output;

Output Preview(const ListOptions& options) {
  return testing::Capture([&](std::ostream& out, std::ostream& err) { return RunPreview(options, out, err); });
}

class PreviewCli : public ::testing::Test {
 protected:
  // Sets the folder and no command. Run like that, the preview lists each file with its own name
  // as the new one and the status Unchanged.
  ListOptions Options() {
    ListOptions o;
    o.paths = {dir.root().string()};
    return o;
  }
  velorin::testing::TempFolder dir;
};

TEST_F(PreviewCli, ChangeNumberRenumbersTheFolder) {
  dir.File("track1.mp3");
  dir.File("track2.mp3");
  dir.File("cover.jpg");
  ListOptions o = Options();
  // The number in track1 becomes 1 + 1 = 2, padded to three digits as 002. cover.jpg has no
  // number, so it is listed but not matched, and its new name column stays empty.
  o.command.changeNumber = "+1";
  o.command.pad = 3;
  const Output r = Preview(o);
  EXPECT_EQ(r.status, kExitOk) << r.err;
  EXPECT_EQ(r.out,
            "Ready\tcover.jpg\t\n"
            "Ready\ttrack1.mp3\ttrack002.mp3\n"
            "Ready\ttrack2.mp3\ttrack003.mp3\n"
            "3 listed, 2 matched, 2 to rename: Ready\n");
}

TEST_F(PreviewCli, JsonRowsAndSummary) {
  dir.File("a.txt");
  dir.File("b.txt");
  ListOptions o = Options();
  // Changes b to a with any text around it. a.txt has no b and so keeps its name, which is exactly
  // the name b.txt would get.
  o.command.commandText = "<<< {*} {'b' 'a'} {*} >>>";
  o.json = true;
  const Output r = Preview(o);
  // A clash is an answer about the files, not a misuse of the options, so the rows still come out
  // but the status is not a success.
  EXPECT_EQ(r.status, kExitProblem);
  const auto lines = JsonLines(r.out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["old"], "a.txt");
  EXPECT_EQ(lines[0]["matched"], false);
  EXPECT_EQ(lines[0]["status"], "Ready");
  EXPECT_EQ(lines[1]["old"], "b.txt");
  EXPECT_EQ(lines[1]["new"], "a.txt");
  EXPECT_EQ(lines[1]["status"], "NameExists");
  EXPECT_EQ(lines[1]["folder"], dir.root().string() + "/");
  const auto& summary = lines[2]["summary"];
  EXPECT_EQ(summary["overallStatus"], "NameExists");
  // False although b.txt has a new name in its row: the clash keeps the listing from being ready
  // to rename.
  EXPECT_EQ(summary["hasRenames"], false);
  EXPECT_NE(summary["problem"].get<std::string>().find("a clash with the name of another file"), std::string::npos);
}

TEST_F(PreviewCli, SortAndNumberingFollowEachOther) {
  dir.File("a.txt");
  dir.File("b.txt");
  ListOptions o = Options();
  // The number starts at 1 and counts in the sorted order. With old:desc b.txt comes first and
  // gets 1, so changing the sort changes the new names too.
  o.command.autoText = "<1>_";
  o.sort = "old:desc";
  const Output r = Preview(o);
  EXPECT_EQ(r.out,
            "Ready\tb.txt\t1_b.txt\n"
            "Ready\ta.txt\t2_a.txt\n"
            "2 listed, 2 matched, 2 to rename: Ready\n");
}

TEST_F(PreviewCli, FilesFromSeveralFoldersShowTheirFolder) {
  dir.File("x/1.txt");
  dir.File("y/2.txt");
  ListOptions o = Options();
  // A file path stands for itself and a folder path for the files in it. y is given first, yet the
  // row from x leads the output, so the order of the arguments does not decide the order of the
  // rows.
  o.paths = {(dir.root() / "y" / "2.txt").string(), (dir.root() / "x").string()};
  const Output r = Preview(o);
  EXPECT_EQ(r.status, kExitOk);
  const std::string x = (dir.root() / "x").string() + "/";
  const std::string y = (dir.root() / "y").string() + "/";
  // The fourth column appears because the rows come from two folders; listings from a single
  // folder leave it out.
  EXPECT_EQ(r.out, "Unchanged\t1.txt\t1.txt\t" + x + "\nUnchanged\t2.txt\t2.txt\t" + y +
                       "\n2 listed, 2 matched, 0 to rename: Ready\n");
}

TEST_F(PreviewCli, NamesThatAreNotUtf8) {
  dir.File("caf\xE9.txt");
  ListOptions o = Options();
  o.command.changeText = {"caf", "tea-"};
  const Output r = Preview(o);
  // Plain rows pass the E9 byte through unchanged, where a JSON row would carry it as base64.
  EXPECT_EQ(r.out, "Ready\tcaf\xE9.txt\ttea-\xE9.txt\n1 listed, 1 matched, 1 to rename: Ready\n");
}

TEST_F(PreviewCli, RecursionIncludeAndFolders) {
  dir.File("a.jpg");
  dir.File("sub/b.jpg");
  dir.File("sub/deeper/c.jpg");
  dir.File("sub/skip.png");
  ListOptions o = Options();
  // Depth 1 reaches sub/b.jpg but not sub/deeper/c.jpg. The include pattern then drops
  // sub/skip.png, which leaves two rows.
  o.select.recursiveDepth = "1";
  o.select.include = "*.jpg";
  o.sort = "old";
  const std::string top = dir.root().string() + "/";
  EXPECT_EQ(Preview(o).out, "Unchanged\ta.jpg\ta.jpg\t" + top + "\nUnchanged\tb.jpg\tb.jpg\t" + top +
                                "sub/\n2 listed, 2 matched, 0 to rename: Ready\n");

  ListOptions folders = Options();
  // Lists folders in place of files, so a.jpg is gone. Without a depth only the top level is
  // looked at, and sub/deeper is not listed.
  folders.select.folders = true;
  folders.command.changeText = {"sub", "top"};
  const Output r = Preview(folders);
  EXPECT_EQ(r.out, "Ready\tsub\ttop\n1 listed, 1 matched, 1 to rename: Ready\n");
}

TEST_F(PreviewCli, UsageErrors) {
  struct Case {
    const char* label;
    // A plain function pointer is enough, since the lambdas capture nothing.
    void (*change)(ListOptions&);
  };
  // An auto text that is set but empty still counts as a command, so it conflicts with the regular
  // expression. A group number the pattern lacks is found here too, before any file is looked at:
  // the folder is empty in this test.
  const Case cases[] = {
      {"two commands",
       [](ListOptions& o) {
         o.command.changeNumber = "1";
         o.command.autoText = "x";
       }},
      {"unreadable text", [](ListOptions& o) { o.command.commandText = "{*"; }},
      {"bad offset", [](ListOptions& o) { o.command.changeNumber = "one"; }},
      {"pad without number", [](ListOptions& o) { o.command.pad = 3; }},
      {"bad sort key", [](ListOptions& o) { o.sort = "colour"; }},
      {"bad sort direction", [](ListOptions& o) { o.sort = "old:up"; }},
      {"missing path", [](ListOptions& o) { o.paths = {"/nonexistent/velorin"}; }},
      {"bad depth", [](ListOptions& o) { o.select.recursiveDepth = "deep"; }},
      {"regex and another command",
       [](ListOptions& o) {
         o.command.regex = {"a", "b"};
         o.command.autoText = "";
       }},
      {"bad regex",
       [](ListOptions& o) {
         o.command.regex = {"(a", "b"};
       }},
      {"regex group it lacks",
       [](ListOptions& o) {
         o.command.regex = {"(a)", "$2"};
       }},
      {"global without regex", [](ListOptions& o) { o.command.global = true; }},
      {"ignore case without regex", [](ListOptions& o) { o.command.ignoreCase = true; }},
      {"position without auto text", [](ListOptions& o) { o.command.position = "end"; }},
  };
  for (const Case& c : cases) {
    // Fresh options for each case, so that one bad setting cannot hide behind the one before it.
    ListOptions o = Options();
    c.change(o);
    const Output r = Preview(o);
    EXPECT_EQ(r.status, kExitUsage) << c.label;
    EXPECT_FALSE(r.err.empty()) << c.label;
    // A script that reads standard output gets no partial listing to mistake for a result.
    EXPECT_TRUE(r.out.empty()) << c.label;
  }
}

TEST_F(PreviewCli, EmptyAutoTextIsACommandToo) {
  dir.File("IMG.JPG");
  dir.File("notes");
  ListOptions o = Options();
  o.command.autoText = "";
  // Replaces the name in front of the extension with nothing: IMG.JPG becomes .JPG, but notes has
  // no extension and would end up with no name at all.
  o.command.position = "replace";
  const Output r = Preview(o);
  EXPECT_EQ(r.status, kExitProblem);
  // Cuts off the problem text after the counts, so that the test holds the rows and numbers but
  // not the wording. If the marker were absent, substr would return everything and the comparison
  // would fail.
  EXPECT_EQ(r.out.substr(0, r.out.find(": EmptyName")),
            "Ready\tIMG.JPG\t.JPG\n"
            "EmptyName\tnotes\t\n"
            "2 listed, 2 matched, 1 to rename");
}

TEST_F(PreviewCli, RegexFeedsTheSameStatuses) {
  dir.File("a1.txt");
  dir.File("a2.txt");
  dir.File("b3.txt");
  const std::string runaway = std::string(40, 'a') + "!";
  dir.File(runaway);
  ListOptions o = Options();
  // In a1.txt and a2.txt the match covers the letter and the digit, so both become x.txt and
  // collide. b3.txt does not match. In the long name the a's are followed by "!", which is neither
  // a digit nor the end, so the match can never succeed.
  o.command.regex = {"^(a+)+(\\d|$)", "x"};  // backtracks without end on the 40 a's
  o.json = true;
  const Output r = Preview(o);
  EXPECT_EQ(r.status, kExitProblem);
  std::map<std::string, nlohmann::json> rows;
  // Keyed by old name, so the test does not depend on row order. The summary has no "old" and is
  // stored under the empty key.
  for (const auto& line : JsonLines(r.out)) rows[line.contains("old") ? line["old"].get<std::string>() : ""] = line;
  EXPECT_EQ(rows[runaway]["status"], "InvalidCommand");
  EXPECT_NE(rows[runaway]["message"].get<std::string>().find("match limit"), std::string::npos) << rows[runaway];
  EXPECT_EQ(rows["a1.txt"]["new"], "x.txt");
  EXPECT_EQ(rows["a1.txt"]["status"], "DuplicateName");
  EXPECT_EQ(rows["a2.txt"]["status"], "DuplicateName");
  EXPECT_EQ(rows["b3.txt"]["matched"], false);
  // The match limit fails just its own row. The others keep their own statuses, and since these
  // differ the summary says Mixed.
  EXPECT_EQ(rows[""]["summary"]["overallStatus"], "Mixed");

  // Plain output gives the same reason after the general problem text.
  o.json = false;
  const Output plain = Preview(o);
  // The line break in front tells the reason line from the file's table row, which starts with a
  // status instead.
  EXPECT_NE(plain.out.find("\n" + runaway + ": "), std::string::npos) << plain.out;
  EXPECT_NE(plain.out.find("match limit"), std::string::npos) << plain.out;
}

TEST_F(PreviewCli, RegexReplacementTextIsCheckedLikeAutoText) {
  dir.File("a.txt");
  ListOptions o = Options();
  // The pattern itself is fine, but <q> is no field that auto text can read. That shows up as a
  // status on the row, unlike a broken pattern, which is a usage error.
  o.command.regex = {"a", "<q>"};
  const Output r = Preview(o);
  EXPECT_EQ(r.status, kExitProblem);
  EXPECT_NE(r.out.find("InvalidCommand\ta.txt"), std::string::npos) << r.out;
}

TEST_F(PreviewCli, InvalidCommandIsAProblem) {
  dir.File("a.txt");
  ListOptions o = Options();
  // The option is accepted and the text is refused per row, so this ends with the problem status
  // and not as a usage error.
  o.command.autoText = "a:b";
  const Output r = Preview(o);
  EXPECT_EQ(r.status, kExitProblem);
  EXPECT_NE(r.out.find("InvalidCommand\ta.txt"), std::string::npos);
  EXPECT_NE(r.out.find("Cannot rename files since the command is not valid."), std::string::npos);
}

}  // namespace
}  // namespace velorin::cli
