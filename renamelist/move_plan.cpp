#include "renamelist/move_plan.h"

#include "renamelist/rename_folder.h"

namespace velorin {

MovePlan::MovePlan(std::span<RenameFolder* const> folders) : folders_(folders) {
  for (const RenameFolder* folder : folders_) size_ += folder->renameOrder.size();
}

MovePlan::Iterator MovePlan::end() const {
  return folders_.empty() ? Iterator(*this, 0, moves_.size()) : Iterator(*this, folders_.size(), 0);
}

MovePlan::Iterator::Iterator(const MovePlan& plan, std::size_t folder, std::size_t entry)
    : plan_(&plan), folder_(folder), entry_(entry) {
  SkipEmptyFolders();
}

void MovePlan::Iterator::SkipEmptyFolders() {
  const auto folders = plan_->folders_;
  while (folder_ < folders.size() && entry_ == folders[folder_]->renameOrder.size()) {
    ++folder_;
    entry_ = 0;
  }
}

PlannedMove MovePlan::Iterator::operator*() const {
  if (plan_->folders_.empty()) return plan_->moves_[entry_];
  const RenameFolder& folder = *plan_->folders_[folder_];
  const RenameFile& entry = *folder.renameOrder[entry_];
  return PlannedMove{folder.path, entry.name, entry.newName};
}

MovePlan::Iterator& MovePlan::Iterator::operator++() {
  ++entry_;
  SkipEmptyFolders();
  return *this;
}

}  // namespace velorin
