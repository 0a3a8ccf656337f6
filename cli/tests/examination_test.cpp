// velorin-cli examines entries (statx) only when a command, a sort or an output needs
// what examining gives. Every command kind, sort and output must print and do exactly
// what they do when every entry is examined as its folder is read.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/preview_command.h"
#include "cli/rename_command.h"
#include "cli/tests/cli_output.h"
#include "cli_environment.h"

namespace velorin::cli {
namespace {

using testing::Output;

// Sizes, times and a read-only file that every sort orders differently; sizes that
// clash when a name becomes its size.
void MakeFiles(const std::filesystem::path& folder) {
  // Starting from nothing gives every call the same files, whatever names an earlier rename left
  // behind.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "sub");
  // Some values repeat on purpose of the comparison: photo_01.jpg and notes.txt both have 3 bytes,
  // and photo_01.jpg and 1_photo_02.jpg share a modified time, so sorts by size and by time also
  // meet ties.
  const struct {
    const char* name;
    std::size_t size;
    long modified;
    mode_t mode;
  } files[] = {
      {"photo_01.jpg", 3, 1'000'000'000, 0644}, {"photo_02.jpg", 1, 1'200'000'000, 0644},
      {"photo_03.jpg", 2, 1'100'000'000, 0444}, {"photo_10.jpg", 4, 1'300'000'000, 0644},
      {"notes.txt", 3, 900'000'000, 0644},      {"1_photo_02.jpg", 5, 1'000'000'000, 0644},
  };
  for (const auto& f : files) {
    const std::string path = (folder / f.name).string();
    // The order matters: the content is written while the file is still writable, and the times
    // are set last because writing would change them. A failed ASSERT leaves only this function,
    // not the test that called it.
    velorin::testing::WriteFileBytes(path, std::string(f.size, 'x'));
    ASSERT_EQ(chmod(path.c_str(), f.mode), 0);
    const timespec times[2] = {{f.modified, 0}, {f.modified, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  }
}

std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& item : std::filesystem::directory_iterator(folder)) names.push_back(item.path().filename());
  // A directory iterator gives no fixed order, so the names are sorted to make two folders
  // comparable.
  std::sort(names.begin(), names.end());
  return names;
}

struct CommandCase {
  const char* label;
  CommandOptions command;
  bool readsBirthTime = false;  // differs between two folders made one after the other
};

std::vector<CommandCase> Commands() {
  // The cases are filled by index, so a new one needs a larger count here. A slot left unfilled
  // would have a null label, which the tests turn into a std::string.
  std::vector<CommandCase> cases(8);
  cases[0] = {"change text", {}};
  cases[0].command.changeText = {"photo", "pic"};
  cases[1] = {"change number", {}};
  cases[1].command.changeNumber = "+1";
  cases[2] = {"command text", {}};
  cases[2].command.commandText = "<<< {*} {'_' '-'} {*} >>>";
  // The 5-byte 1_photo_02.jpg has to become 5_1_photo_02.jpg before the 1-byte photo_02.jpg can
  // take its name.
  cases[3] = {"size auto text", {}};
  cases[3].command.autoText = "<s>_";  // photo_02.jpg becomes 1_photo_02.jpg, which moves on
  cases[4] = {"modified auto text at the end", {}};
  cases[4].command.autoText = "_<d:yyyy-mm-dd>";
  cases[4].command.position = "end";
  cases[5] = {"regex to the size: clashes", {}};
  // The pattern covers everything up to the first dot, so files with the same extension differ
  // only by what the size gives.
  cases[5].command.regex = {"^[^.]*", "<s:k>"};
  cases[6] = {"regex with the number and the time", {}};
  cases[6].command.regex = {"(\\d+)", "<D:yyyy>$1"};
  cases[7] = {"created auto text", {}, true};
  cases[7].command.autoText = "<c:yyyy>_";
  return cases;
}

class ExaminationCli : public ::testing::Test {
 protected:
  // A folder below the temporary root, since MakeFiles deletes and remakes the whole of it.
  std::filesystem::path Folder() const { return dir.root() / "files"; }
  ListOptions List(const CommandCase& c, const std::string& sort, bool json, bool examineEveryEntry) const {
    ListOptions o;
    o.paths = {Folder().string()};
    o.command = c.command;
    o.sort = sort;
    o.json = json;
    // The one option that differs between the two runs of a comparison.
    o.examineEveryEntry = examineEveryEntry;
    return o;
  }

  testing::CliEnvironment env;
  velorin::testing::TempFolder dir;
};

const char* const kSorts[] = {"", "size", "modified:desc", "readonly", "new"};

TEST_F(ExaminationCli, PreviewPrintsWhatAFullExaminationPrints) {
  // Once is enough: a preview moves nothing, so both runs read the same files, and even the
  // created time can be compared.
  MakeFiles(Folder());
  for (const CommandCase& c : Commands()) {
    for (const char* sort : kSorts) {
      for (const bool json : {false, true}) {
        const auto preview = [&](bool every) {
          return testing::Capture(
              [&](std::ostream& out, std::ostream& err) { return RunPreview(List(c, sort, json, every), out, err); });
        };
        const Output full = preview(true);
        const Output lazy = preview(false);
        const std::string label = std::string(c.label) + ", sort '" + sort + "'" + (json ? ", json" : "");
        EXPECT_EQ(lazy.status, full.status) << label;
        EXPECT_EQ(lazy.out, full.out) << label;
        EXPECT_EQ(lazy.err, full.err) << label;
        // Two outputs that are equally empty would pass the comparisons above; this makes sure
        // that files were listed.
        EXPECT_NE(full.out.find("photo_01.jpg"), std::string::npos) << label;
      }
    }
  }
}

TEST_F(ExaminationCli, RenameDoesAndPrintsWhatAFullExaminationDoes) {
  for (const CommandCase& c : Commands()) {
    // Each run below makes its files anew, so their created times may differ between the two runs
    // for reasons that have nothing to do with examining.
    if (c.readsBirthTime) continue;
    for (const char* sort : {"", "size"}) {
      for (const bool json : {false, true}) {
        const auto rename = [&](bool every) {
          // The run before has renamed the files, so each run needs a fresh set.
          MakeFiles(Folder());
          RenameOptions o;
          o.list = List(c, sort, json, every);
          const Output r =
              testing::Capture([&](std::ostream& out, std::ostream& err) { return RunRename(o, out, err); });
          // The names are read before the next run deletes the folder.
          return std::make_pair(r, Names(Folder()));
        };
        const auto [full, fullNames] = rename(true);
        const auto [lazy, lazyNames] = rename(false);
        const std::string label = std::string(c.label) + ", sort '" + sort + "'" + (json ? ", json" : "");
        // Success is not demanded: a command whose new names clash has to end with the same status
        // and messages in both runs.
        EXPECT_EQ(lazy.status, full.status) << label;
        EXPECT_EQ(lazy.out, full.out) << label;
        EXPECT_EQ(lazy.err, full.err) << label;
        // Equal output does not prove equal moves, so the names on disk are compared as well.
        EXPECT_EQ(lazyNames, fullNames) << label;
      }
    }
  }
}

}  // namespace
}  // namespace velorin::cli
