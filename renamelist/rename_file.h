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
#include "renamelist/entry_name.h"
#include "renamelist/rename_status.h"

namespace velorin {

class RenameFolder;
struct DirectoryEntry;

class RenameFile final {
 public:
  // `name` is kept in the store of the listing the entry goes into (Listing::Add).
  RenameFile(const DirectoryEntry& facts, ListedName name, RenameFolder& folder);
  RenameFile(RenameFile&&) noexcept = default;
  RenameFile& operator=(RenameFile&&) noexcept = default;

  // Current name, as the directory read returned it, kept by the listing (SetName).
  ListedName name;
  OwnedName newName;               // computed new name; empty when not matched
  RenameFolder* folder = nullptr;  // set whenever the listing is (re)read; not owned
  std::int32_t listIndex = 0;
  std::int32_t folderIndex = 0;
  RenameStatus status = RenameStatus::Pending;
  bool isFolder = false;  // from the folder read
  bool matched = false;   // listed and matched by the selector pattern
  bool excluded = true;   // not in the rename list

 private:
  // What examining found (see size() below); placed here, beside the flags above, so an
  // entry stays 128 bytes.
  mutable bool readOnly_ = false;
  mutable bool examined_ = false;
  mutable bool vanished_ = false;

 public:
  std::u16string FullPath() const;
  // The entry took another name on disk: kept in its folder's listing, which holds it.
  void SetName(std::u16string_view text);

  // Size, times and read-only come from examining the entry (statx), which a listing
  // leaves until something asks: this entry alone on first use, or many at once through
  // ExamineEntries (rename_list.h) before a pass that needs them all.
  std::uint64_t size() const;
  FileTicks modified() const;
  FileTicks created() const;  // birth time where the file system has one, else modified
  bool readOnly() const;      // no write permission bit at all
  bool examined() const { return examined_; }
  // Found gone when it was examined: a folder read now would not list it.
  bool vanished() const { return vanished_; }
  // What examining the entry gave: error 0 with `facts`, ENOENT when it is gone, or
  // another errno (then no size or times, as a folder read lists such an entry).
  void TakeExamination(int error, const DirectoryEntry& facts) const;
  // What is known of the entry without examining it, for a copy or a read of its folder.
  DirectoryEntry KnownFacts() const;

  // The missing tag names (status 6) or the command's error (status 8); empty for most.
  std::u16string_view message() const;
  void SetMessage(std::u16string_view text);

  // What auto text reads of this entry; tags and photo time are read once and cached.
  std::uint64_t FileSize() const { return size(); }
  FileTicks ModifiedTime() const { return modified(); }
  FileTicks CreatedTime() const { return created(); }
  std::optional<FileTicks> PhotoTime();
  const Mp3Tags& Tags(const TagReader& reader);
  std::u16string_view FolderPath() const;
  std::int64_t ListIndex() const { return listIndex; }
  std::int64_t FolderIndex() const { return folderIndex; }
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
  void Examine() const;

  std::unique_ptr<Caches> caches_;  // created on first use; most entries never need it
  // Examined on first use, also through a const entry: auto text reads it so.
  mutable FileTicks modified_ = 0;
  mutable FileTicks created_ = 0;
  mutable std::uint64_t size_ = 0;
};

// An entry as auto text reads it. The entry itself has no virtual functions, which would
// cost every entry of a large folder a pointer: one of these is made for each new name.
class EntryTextSource final : public AutoTextSource {
 public:
  explicit EntryTextSource(RenameFile& entry) : entry_(entry) {}
  std::uint64_t FileSize() const override { return entry_.FileSize(); }
  FileTicks ModifiedTime() const override { return entry_.ModifiedTime(); }
  FileTicks CreatedTime() const override { return entry_.CreatedTime(); }
  std::optional<FileTicks> PhotoTime() override { return entry_.PhotoTime(); }
  const Mp3Tags& Tags(const TagReader& reader) override { return entry_.Tags(reader); }
  std::u16string_view FolderPath() const override { return entry_.FolderPath(); }
  std::int64_t ListIndex() const override { return entry_.ListIndex(); }
  std::int64_t FolderIndex() const override { return entry_.FolderIndex(); }

 private:
  RenameFile& entry_;
};

}  // namespace velorin
