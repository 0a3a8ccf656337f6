#include "renamelist/rename_file.h"

#include "engine/photo_time.h"
#include "platform/directory.h"
#include "renamelist/rename_folder.h"

namespace velorin {

RenameFile::RenameFile(DirectoryEntry&& entry, RenameFolder& owner)
    : name(std::move(entry.name)),
      modified(entry.modified),
      created(entry.created),
      size(entry.size),
      folder(&owner),
      isFolder(entry.isDirectory),
      readOnly(entry.readOnly) {}

std::u16string RenameFile::FullPath() const { return folder ? folder->path + name : name; }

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
