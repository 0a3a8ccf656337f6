#pragma once
// A rename list over a real temporary folder, driven as the program drives it.
#include <gtest/gtest.h>

#include "engine/command_text.h"
#include "renamelist/adding.h"
#include "renamelist/rename_list.h"
#include "testsupport/temp_folder.h"

namespace velorin::testing {

inline RenameListRules TestRules() {
  RenameListRules rules;
  rules.caseRules = CaseRules::ForLocale("C.UTF-8");
  return rules;
}

class ListFixture : public ::testing::Test {
 protected:
  explicit ListFixture(RenameListRules rules = TestRules()) : list(std::move(rules)) {}

  void Use(std::u16string_view commandText) {
    RenameCommand command;
    ASSERT_TRUE(ReadCommandText(commandText, command));
    list.SetSelector(command);
  }
  // Lists the folder's files as clicking it does, then previews in key order.
  void AddFolder(const std::string& relative = "") {
    AddFolderContents(list, dir.Path(relative), 0, u"", u"");
    Refresh();
  }
  void Refresh() {
    list.RematchAll();
    const std::vector<RenameFile*> rows = list.ListedEntries();
    list.Renumber(rows);
  }
  RenameFile& Entry(const std::string& name, const std::string& folder = "") {
    RenameFile* entry = list.FindEntry(list.FindOrAddFolder(dir.Path(folder)), Utf8ToUtf16(name));
    EXPECT_NE(entry, nullptr) << name;
    return *entry;
  }

  TempFolder dir;
  RenameList list;
};

}  // namespace velorin::testing
