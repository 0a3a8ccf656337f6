#pragma once
// One entry of a folder's directory listing: a file or a subfolder, with what the
// preview computes for it. Entries live in their folder's listing and are never copied.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/auto_text.h"
#include "engine/auto_text_command.h"
#include "engine/mp3_tags.h"
#include "platform/file_time.h"
#include "renamelist/rename_status.h"

namespace velorin {

class RenameFolder;
struct DirectoryEntry;

class RenameFile final : public AutoTextSource {
 public:
  RenameFile(DirectoryEntry&& entry, RenameFolder& folder);
  RenameFile(RenameFile&&) noexcept = default;
  RenameFile& operator=(RenameFile&&) noexcept = default;

  std::u16string name;     // current name, as the directory read returned it
  std::u16string newName;  // computed new name; empty when not matched
  FileTicks modified = 0;
  FileTicks created = 0;
  std::uint64_t size = 0;
  RenameFolder* folder = nullptr;  // set whenever the listing is (re)read; not owned
  std::int32_t listIndex = 0;
  std::int32_t folderIndex = 0;
  RenameStatus status = RenameStatus::Pending;
  bool isFolder = false;
  bool readOnly = false;
  bool matched = false;  // listed and matched by the selector pattern
  bool excluded = true;  // not in the rename list

  std::u16string FullPath() const;

  // The missing tag names (status 6) or the command's error (status 8); empty for most.
  std::u16string_view message() const;
  void SetMessage(std::u16string_view text);

  // What auto text reads of this entry; tags and photo time are read once and cached.
  std::uint64_t FileSize() const override { return size; }
  FileTicks ModifiedTime() const override { return modified; }
  FileTicks CreatedTime() const override { return created; }
  std::optional<FileTicks> PhotoTime() override;
  const Mp3Tags& Tags(const TagReader& reader) override;
  std::u16string_view FolderPath() const override;
  std::int64_t ListIndex() const override { return listIndex; }
  std::int64_t FolderIndex() const override { return folderIndex; }
  // Whether what `use` names has been read (or is never read, for a folder).
  bool HasRead(FileContentUse use) const;
  // The photo time as read before, without reading: none when it has not been read,
  // else what the read found (none for a file without a date, and for a folder).
  std::optional<std::optional<FileTicks>> KnownPhotoTime() const;
  // A photo time read elsewhere (a window's background reader) joins the cache.
  void SetPhotoTime(std::optional<FileTicks> time);

 private:
  // What few entries need, kept apart so that an entry of a large folder stays small.
  struct Caches {
    std::optional<Mp3Tags> tags;
    std::optional<std::optional<FileTicks>> photoTime;
    std::u16string message;
  };
  std::unique_ptr<Caches> caches_;  // created on first use; most entries never need it
};

}  // namespace velorin
