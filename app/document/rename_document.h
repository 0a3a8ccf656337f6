#pragma once
// The working state of the window's one document: the rename list with its current
// command and that command's name, and the record of the last rename. The panes work on
// it through here: the command panel sets the command and renames, the list view shows
// its rows, the folder pane reads folders into it.
//
// The rows a view shows point into the list's folder listings, so every change of the
// listings (adding, clearing, reading a folder, renaming, undo) goes through
// ChangeListings, which drops the shown rows first; no caller does that by hand.
#include <cstdint>
#include <functional>
#include <string>

#include "renamelist/rename_execution.h"
#include "renamelist/rename_list.h"

namespace velorin {

class RenameDocument {
 public:
  explicit RenameDocument(RenameListRules rules) : list_(std::move(rules)) {}
  RenameDocument(const RenameDocument&) = delete;
  RenameDocument& operator=(const RenameDocument&) = delete;

  // The list for reading and for what leaves its listings as they are (the command,
  // matching, excluding).
  RenameList& list() { return list_; }
  const RenameList& list() const { return list_; }
  // The list for a change of its listings: whoever shows rows of it drops them first.
  RenameList& ChangeListings();
  // How many times ChangeListings was called: work that fills the list later (a folder
  // read in the background) tells by it whether the user changed the list meanwhile.
  std::uint64_t listingChanges() const { return listingChanges_; }

  UndoRecord& undoRecord() { return undo_; }
  // The current command's name: the stored or recent command it came from, else empty.
  std::u16string& commandName() { return commandName_; }
  const std::u16string& commandName() const { return commandName_; }

  // Who shows rows that point into the listings, and how it drops them (the list view).
  void ShowRowsWith(std::function<void()> dropRows) { dropRows_ = std::move(dropRows); }

 private:
  RenameList list_;
  UndoRecord undo_;
  std::u16string commandName_;
  std::function<void()> dropRows_;
  std::uint64_t listingChanges_ = 0;
};

}  // namespace velorin
