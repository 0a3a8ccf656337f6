// Previews of folders large enough for their passes to be shared out among threads, and
// for the new names to be grouped in shares before they are compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <set>

#include "engine/rename_types.h"
#include "list_fixture.h"
#include "renamelist/parallel_runs.h"

namespace velorin {
namespace {

std::u16string Digits(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%05d", n);
  return Utf8ToUtf16(text);
}

// Names a folder read could give, listed as a list sorts them, with every kind of clash
// the commands below make: case variants, numbers not padded, pairs that swap round a "_", names that become
// empty or ".", names that grow too long, and a few entries gone since the read.
std::unique_ptr<RenameFolder> ManyNames(const CaseRules& rules, bool foldsCase) {
  std::set<std::u16string> names = {u"n", u"nn", u"n.n", u"N.n"};
  for (int i = 0; names.size() < 3 * kMinItemsForThreads; ++i) {
    names.insert(u"n" + Digits(i) + u".txt");
    if (i % 7 == 0) names.insert(u"N" + Digits(i) + u".txt");
    if (i % 11 == 0) {
      names.insert(Digits(i) + u"_" + Digits(i + 1));
      names.insert(Digits(i + 1) + u"_" + Digits(i));
    }
    if (i % 13 == 0) names.insert(u"n" + Digits(i) + u" with a name long enough to grow too long.txt");
    // Padded, these take the name of an entry that stays, listed far from them.
    if (i % 5 == 0 && i < 10'000) names.insert(u"n" + Utf8ToUtf16(std::to_string(i)) + u".txt");
  }
  std::vector<std::u16string> sorted(names.begin(), names.end());
  std::sort(sorted.begin(), sorted.end(),
            [&](const auto& a, const auto& b) { return CompareListedNames(rules, a, b) < 0; });
  auto folder = std::make_unique<RenameFolder>(u"/nowhere/many/", u"/nowhere/many/");
  folder->hasListing = true;
  folder->nameRules.foldsCase = foldsCase;
  folder->nameRules.nameMax = 64;
  folder->listing.reserve(sorted.size());
  for (std::u16string& name : sorted) folder->listing.Add(DirectoryEntry{std::move(name)}, *folder);
  for (std::size_t i = 0; i < folder->listing.size(); i += 97) folder->listing[i].TakeExamination(ENOENT, {});
  return folder;
}

Selector FromText(std::u16string_view text) {
  RenameCommand command;
  EXPECT_TRUE(ReadCommandText(text, command)) << Utf16ToUtf8(text);
  return command;
}

struct Previewed {
  explicit Previewed(unsigned threads, bool foldsCase, bool cycles, const Selector& selector)
      : list([&] {
          RenameListRules rules = testing::TestRules();
          rules.threads = threads;
          rules.cyclesThroughTemporaryNames = cycles;
          return rules;
        }()) {
    AddReadFolderFiles(list, ManyNames(list.rules().caseRules, foldsCase), u"", u"*3.txt");
    list.SetSelector(selector);
    list.RematchAll();
    list.Renumber(list.ListedEntries());
  }
  const RenameFolder& folder() const { return *list.folders().begin()->second; }
  RenameList list;
};

std::vector<std::u16string> NamesOf(std::span<RenameFile* const> entries) {
  std::vector<std::u16string> names;
  for (const RenameFile* e : entries) names.push_back(e->name.str());
  return names;
}

TEST(PreviewThreads, GiveWhatOneThreadGives) {
  const struct {
    const char* label;
    Selector selector;
    bool cycles;  // through temporary names
  } commands[] = {
      {"number +1: a chain", ChangeNumberSelector(ZerosMode::Keep, 4, 1), false},
      {"numbers padded: names of entries that stay", ChangeNumberSelector(ZerosMode::Pad, 5, 0), false},
      {"first 0 removed: duplicates and names taken", ChangeTextSelector(u"0", u""), false},
      {"every n removed: empty names and dots", FromText(u"{* 'n' ''}"), false},
      {"swapped round _: clashes", FromText(u"{* X} {'_' '<n:3>_<n:1>'} {* X}"), false},
      {"swapped round _: cycles", FromText(u"{* X} {'_' '<n:3>_<n:1>'} {* X}"), true},
      {"added text: names too long", ChangeTextSelector(u"", u"a few more letters "), false},
      {"auto numbers over the whole name", AutoTextSelector(u"<1:5>", AutoTextPosition::ReplaceName), false},
      {"photo dates missing", AutoTextSelector(u"<p:yyyy>_", AutoTextPosition::AddToStart), false},
      {"invalid command", ChangeTextSelector(u"n", u"a/b"), false},
  };
  // What one thread gives, so that the comparison is seen to reach every status.
  std::set<RenameStatus> statuses;
  std::size_t cycles = 0;
  for (const bool foldsCase : {false, true}) {
    for (const auto& command : commands) {
      const std::string label = std::string(command.label) + (foldsCase ? ", folding case" : "");
      const Previewed one(1, foldsCase, command.cycles, command.selector);
      const Previewed many(4, foldsCase, command.cycles, command.selector);
      const std::vector<RenameFile>& expected = one.folder().listing;
      const std::vector<RenameFile>& got = many.folder().listing;
      ASSERT_EQ(got.size(), expected.size()) << label;
      std::size_t differing = 0;
      for (std::size_t i = 0; i < got.size() && differing < 5; ++i) {
        if (expected[i].matched) statuses.insert(expected[i].status);
        const bool same = got[i].name == expected[i].name && got[i].matched == expected[i].matched &&
                          got[i].newName == expected[i].newName && got[i].status == expected[i].status &&
                          got[i].message() == expected[i].message();
        if (same) continue;
        ++differing;
        ADD_FAILURE() << label << ": " << Utf16ToUtf8(got[i].name) << " became «" << Utf16ToUtf8(got[i].newName)
                      << "» status " << static_cast<int>(got[i].status) << ", one thread gives «"
                      << Utf16ToUtf8(expected[i].newName) << "» status " << static_cast<int>(expected[i].status);
      }
      EXPECT_EQ(NamesOf(many.folder().renameOrder), NamesOf(one.folder().renameOrder)) << label;
      ASSERT_EQ(many.folder().cycles.size(), one.folder().cycles.size()) << label;
      cycles += one.folder().cycles.size();
      for (std::size_t c = 0; c < one.folder().cycles.size(); ++c) {
        EXPECT_EQ(NamesOf(many.folder().cycles[c].entries), NamesOf(one.folder().cycles[c].entries)) << label;
      }
      EXPECT_EQ(many.list.overallStatus(), one.list.overallStatus()) << label;
      EXPECT_EQ(many.list.hasRenames(), one.list.hasRenames()) << label;
      EXPECT_EQ(many.list.hasChanges(), one.list.hasChanges()) << label;
    }
  }
  for (const RenameStatus status : {RenameStatus::Ready, RenameStatus::Unchanged, RenameStatus::DuplicateName,
                                    RenameStatus::NameExists, RenameStatus::EmptyName, RenameStatus::MissingPhotoTime,
                                    RenameStatus::NameTooLong, RenameStatus::InvalidCommand}) {
    EXPECT_TRUE(statuses.contains(status)) << static_cast<int>(status);
  }
  EXPECT_GT(cycles, 0u);
}

// Tens of thousands of new names, where a name is only the same as itself, are grouped
// in shares by their hashes before they are compared: every pair that shares a new name
// is found, and only those.
TEST(LargePreview, EveryPairOfSharedNewNamesIsFound) {
  RenameListRules rules = testing::TestRules();
  RenameList list(rules);
  auto folder = std::make_unique<RenameFolder>(u"/nowhere/pairs/", u"/nowhere/pairs/");
  folder->hasListing = true;
  std::vector<std::u16string> names;
  const int kPairs = 40'000;
  for (int i = 0; i < kPairs; ++i) {
    // "f.0NNNNN" and "f0.NNNNN" both lose their dot to "f0NNNNN"; every third pair is
    // broken up, its first name alone.
    char text[32];
    std::snprintf(text, sizeof text, "f.%06d", i);
    names.push_back(Utf8ToUtf16(text));
    std::snprintf(text, sizeof text, i % 3 == 0 ? "g0.%05d" : "f0.%05d", i);
    names.push_back(Utf8ToUtf16(text));
  }
  std::sort(names.begin(), names.end(),
            [&](const auto& a, const auto& b) { return CompareListedNames(rules.caseRules, a, b) < 0; });
  for (std::u16string& name : names) folder->listing.Add(DirectoryEntry{std::move(name)}, *folder);
  AddReadFolderFiles(list, std::move(folder), u"", u"");
  list.SetSelector(ChangeTextSelector(u".", u""));
  list.RematchAll();
  list.Renumber(list.ListedEntries());
  std::size_t shared = 0;
  for (const RenameFile& e : list.folders().begin()->second->listing) {
    ASSERT_TRUE(e.matched);
    const int i = std::stoi(Utf16ToUtf8(e.name.substr(3)));
    const RenameStatus expected = i % 3 == 0 ? RenameStatus::Ready : RenameStatus::DuplicateName;
    ASSERT_EQ(e.status, expected) << Utf16ToUtf8(e.name);
    shared += e.status == RenameStatus::DuplicateName;
  }
  EXPECT_EQ(shared, 2u * (kPairs - (kPairs + 2) / 3));
}

}  // namespace
}  // namespace velorin
