/*
 * Answers questions about one listing entry, putting off costly work until something asks. Size,
 * times and the read-only flag pass through Examine, which looks at the disk once and hands the
 * result to TakeExamination; a batch pass can deliver the same result earlier. Tags, photo time
 * and message sit in a separately allocated block that stays null until one of them is needed.
 */
#include "renamelist/rename_file.h"

#include <cerrno>

#include "engine/photo_time.h"
#include "platform/directory.h"
#include "renamelist/rename_folder.h"

namespace velorin {

// Large folders hold 100,000s of entries: what few need lives behind `caches_`, and
// names are one pointer each.
static_assert(sizeof(RenameFile) <= 72, "an entry of a listing grew");

RenameFile::RenameFile(const DirectoryEntry& entry, ListedName listed, RenameFolder& owner)
    : name(listed),
      folder(&owner),
      isFolder(entry.isDirectory),
      readOnly_(entry.readOnly),
      examined_(entry.examined),
      modified_(entry.modified),
      created_(entry.created),
      size_(entry.size) {}

std::uint64_t RenameFile::size() const {
  Examine();
  return size_;
}

FileTicks RenameFile::modified() const {
  Examine();
  return modified_;
}

FileTicks RenameFile::created() const {
  Examine();
  return created_;
}

bool RenameFile::readOnly() const {
  Examine();
  return readOnly_;
}

void RenameFile::Examine() const {
  if (examined_) return;
  const std::u16string_view one[] = {name.view()};
  const int folderError =
      ExamineEntries(FolderPath(), one,
                     [this](std::size_t, int error, const DirectoryEntry& facts) { TakeExamination(error, facts); });
  // An error for the whole folder is recorded on this entry, so it counts as examined and is not
  // tried again.
  if (folderError != 0) TakeExamination(folderError, DirectoryEntry{});
}

// Const because the getters reach it through Examine; the fields it sets are mutable. Only ENOENT
// marks the entry vanished: after EACCES, say, it stays listed with zero size and times.
void RenameFile::TakeExamination(int error, const DirectoryEntry& facts) const {
  examined_ = true;
  vanished_ = error == ENOENT;
  // A folder read lists an entry it cannot examine with no size or times.
  const bool ok = error == 0;
  size_ = ok ? facts.size : 0;
  modified_ = ok ? facts.modified : 0;
  created_ = ok ? facts.created : 0;
  readOnly_ = ok && facts.readOnly;
}

// Reads the fields directly, since the getters would examine the entry. examined_ goes along, so a
// copy of an unexamined entry still examines itself on first use.
DirectoryEntry RenameFile::KnownFacts() const {
  return DirectoryEntry{std::u16string(name.view()), size_, modified_, created_, isFolder, readOnly_, examined_};
}

std::u16string RenameFile::FullPath() const {
  std::u16string path = folder ? folder->path : std::u16string();
  return path.append(name.view());
}

// Needs a folder, unlike FullPath, and leaves the entry's place in the sorted listing unchanged.
void RenameFile::SetName(std::u16string_view text) { name = folder->listing.KeepName(text); }

std::u16string_view RenameFile::FolderPath() const {
  return folder ? std::u16string_view(folder->path) : std::u16string_view();
}

std::u16string_view RenameFile::message() const {
  return caches_ ? std::u16string_view(caches_->message) : std::u16string_view();
}

void RenameFile::SetMessage(std::u16string_view text) {
  if (text.empty() && !caches_) return;
  if (!caches_) caches_ = std::make_unique<Caches>();
  caches_->message = text;
}

std::optional<FileTicks> RenameFile::PhotoTime() {
  if (!caches_) caches_ = std::make_unique<Caches>();
  // The outer optional says whether the time was read, the inner one whether there is a date, so a
  // file without one is read only once.
  if (!caches_->photoTime) caches_->photoTime = isFolder ? std::nullopt : ReadPhotoTime(FullPath());
  return *caches_->photoTime;
}

std::optional<std::optional<FileTicks>> RenameFile::KnownPhotoTime() const {
  if (isFolder) return std::optional<FileTicks>();
  if (!caches_) return std::nullopt;
  return caches_->photoTime;
}

void RenameFile::SetPhotoTime(std::optional<FileTicks> time) {
  if (!caches_) caches_ = std::make_unique<Caches>();
  caches_->photoTime = isFolder ? std::optional<FileTicks>() : time;
}

const Mp3Tags& RenameFile::Tags(const TagReader& reader) {
  if (!caches_) caches_ = std::make_unique<Caches>();
  if (!caches_->tags) caches_->tags = isFolder ? Mp3Tags{} : ReadMp3Tags(FullPath(), reader);
  return *caches_->tags;
}

bool RenameFile::HasRead(FileContentUse use) const {
  if (isFolder || !use.any()) return true;
  if (!caches_) return false;
  return (!use.tags || caches_->tags) && (!use.photoTime || caches_->photoTime);
}

}  // namespace velorin
