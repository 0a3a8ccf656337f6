// Whether two names that differ only in letter case are one name follows the folder's
// file system: exact on case-sensitive ones (every name is listed, nothing clashes by
// case), folded on case-insensitive ones (vfat, exfat, NTFS, casefold folders). The same
// table runs on a real case-sensitive folder, on that folder seen with the rules of a
// case-insensitive file system, and on a real vfat image when one can be mounted.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "list_fixture.h"
#include "renamelist/rename_execution.h"
#include "scripted_monitor.h"
#include "testsupport/test_mounts.h"

namespace velorin {
namespace {

namespace fs = std::filesystem;

using Statuses = std::map<std::string, RenameStatus>;
constexpr RenameStatus kReady = RenameStatus::Ready;
constexpr RenameStatus kUnchanged = RenameStatus::Unchanged;
constexpr RenameStatus kExists = RenameStatus::NameExists;
constexpr RenameStatus kDuplicate = RenameStatus::DuplicateName;

struct NameRuleCase {
  const char* label;
  std::vector<std::string> files;
  std::vector<std::string> added;  // the files put in the list; empty: the whole folder
  const char16_t* command;
  Statuses exact;   // on a case-sensitive file system
  Statuses folded;  // on a case-insensitive one
  // The names on disk after renaming, where the preview was Ready on a case-sensitive
  // file system; empty: nothing is renamed.
  std::vector<std::string> exactAfter = {};
};

const NameRuleCase kCases[] = {
    {"case twins are both listed",
     {"IMG_1.jpg", "img_1.jpg", "x.jpg"},
     {},
     u"{*}",
     {{"IMG_1.jpg", kUnchanged}, {"img_1.jpg", kUnchanged}, {"x.jpg", kUnchanged}},
     {{"IMG_1.jpg", kUnchanged}, {"img_1.jpg", kUnchanged}, {"x.jpg", kUnchanged}}},
    {"lower case onto a case twin",
     {"a.txt", "A.txt"},
     {},
     u"{* L}",
     {{"a.txt", kUnchanged}, {"A.txt", kExists}},
     {{"a.txt", kUnchanged}, {"A.txt", kExists}}},
    {"a new name that an unlisted file holds in another case",
     {"x.txt", "y.txt"},
     {"x.txt"},
     u"{*} {'x' 'Y'} {*}",
     {{"x.txt", kReady}},
     {{"x.txt", kExists}},
     {"Y.txt", "y.txt"}},
    {"b to A beside a",
     {"a.txt", "b.txt"},
     {"b.txt"},
     u"{*} {'b' 'A'} {*}",
     {{"b.txt", kReady}},
     {{"b.txt", kExists}},
     {"A.txt", "a.txt"}},
    {"new names that differ only in case",
     {"a1.txt", "A2.txt"},
     {},
     u"E '' {*} {# X} {*}",
     {{"a1.txt", kReady}, {"A2.txt", kReady}},
     {{"a1.txt", kDuplicate}, {"A2.txt", kDuplicate}},
     {"A.txt", "a.txt"}},
    {"the same new name twice, beside a name of its own",
     {"a1.txt", "a2.txt", "b3.txt"},
     {},
     u"E '' {*} {# X} {*}",
     {{"a1.txt", kDuplicate}, {"a2.txt", kDuplicate}, {"b3.txt", kReady}},
     {{"a1.txt", kDuplicate}, {"a2.txt", kDuplicate}, {"b3.txt", kReady}}},
    {"a change of case only",
     {"photo.jpg"},
     {},
     u"{* U}",
     {{"photo.jpg", kReady}},
     {{"photo.jpg", kReady}},
     {"PHOTO.JPG"}},
};

bool HasCaseTwins(const NameRuleCase& c) {
  const CaseRules rules = CaseRules::ForLocale("C.UTF-8");
  for (size_t i = 0; i < c.files.size(); ++i) {
    for (size_t j = i + 1; j < c.files.size(); ++j) {
      if (rules.Equal(Utf8ToUtf16(c.files[i]), Utf8ToUtf16(c.files[j]))) return true;
    }
  }
  return false;
}

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

enum class Seen { AsItIs, WithFoldedRules };

// Lists `folder` with the case's files, previews the case's command and checks the
// statuses; renames when `rename` is set and the preview is Ready.
void PreviewAndRename(const NameRuleCase& c, const std::string& folder, Seen seen, bool expectFolded, bool rename) {
  for (const std::string& name : c.files) velorin::testing::WriteFileBytes(folder + "/" + name, name);
  RenameList list(testing::TestRules());
  std::u16string path = Utf8ToUtf16(folder) + u"/";
  if (c.added.empty()) {
    AddFolderContents(list, path, 0, u"", u"");
  } else {
    for (const std::string& name : c.added) AddOnePath(list, path + Utf8ToUtf16(name));
  }
  RenameFolder& listed = list.FindOrAddFolder(path);
  EXPECT_EQ(listed.nameRules.foldsCase, seen == Seen::AsItIs && expectFolded) << "as detected";
  if (seen == Seen::WithFoldedRules) listed.nameRules.foldsCase = true;
  EXPECT_EQ(listed.listing.size(), c.files.size()) << "every name is listed";
  RenameCommand command;
  ASSERT_TRUE(ReadCommandText(c.command, command));
  list.SetSelector(command);
  list.RematchAll();
  list.Renumber(list.ListedEntries());
  const Statuses& expected = expectFolded ? c.folded : c.exact;
  for (const auto& [name, status] : expected) {
    const RenameFile* entry = list.FindEntry(listed, Utf8ToUtf16(name));
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ(entry->name, Utf8ToUtf16(name)) << "the exact name is found first";
    EXPECT_EQ(StatusName(entry->status), StatusName(status)) << name << " -> " << Utf16ToUtf8(entry->newName);
  }
  if (!rename || list.overallStatus() != RenameStatus::Ready || !list.hasRenames()) return;
  UndoRecord record;
  testing::ScriptedMonitor monitor;
  const RenameOutcome outcome = RenameAll(list, record, monitor);
  EXPECT_EQ(outcome.failed, 0u) << (monitor.failures.empty() ? "" : Utf16ToUtf8(monitor.failures[0]));
  if (!expectFolded) {
    EXPECT_EQ(NamesIn(folder), c.exactAfter);
  }
}

class NameRules : public ::testing::TestWithParam<NameRuleCase> {};

TEST_P(NameRules, OnACaseSensitiveFileSystem) {
  const NameRuleCase& c = GetParam();
  velorin::testing::TempFolder dir;
  PreviewAndRename(c, dir.root().string(), Seen::AsItIs, false, true);
}

TEST_P(NameRules, WithTheRulesOfACaseInsensitiveFileSystem) {
  const NameRuleCase& c = GetParam();
  velorin::testing::TempFolder dir;
  PreviewAndRename(c, dir.root().string(), Seen::WithFoldedRules, true, false);
}

TEST_P(NameRules, OnARealVfatImage) {
  const NameRuleCase& c = GetParam();
  if (HasCaseTwins(c)) GTEST_SKIP() << "a case-insensitive file system cannot hold both names";
  velorin::testing::VfatImage vfat;
  if (!vfat.ok()) GTEST_SKIP() << "no vfat image: " << vfat.why();
  fs::create_directory(vfat.PathOf("case"));
  PreviewAndRename(c, vfat.PathOf("case"), Seen::AsItIs, true, true);
}

INSTANTIATE_TEST_SUITE_P(Folders, NameRules, ::testing::ValuesIn(kCases), [](const auto& row) {
  std::string name;
  for (const char* p = row.param.label; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
});

}  // namespace
}  // namespace velorin
