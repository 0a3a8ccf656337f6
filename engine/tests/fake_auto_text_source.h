/*
 * Implements AutoTextSource over plain public fields, so a test sets them and ExpandText reads
 * them back without touching a disk.
 */
#pragma once
// A file as auto text sees it, with every field set by the test.
#include <optional>
#include <string>

#include "engine/auto_text.h"

namespace velorin {

class FakeAutoTextSource : public AutoTextSource {
 public:
  std::uint64_t size = 0;
  FileTicks modified = 0;
  FileTicks created = 0;
  // Empty stands for a file without a photo time.
  std::optional<FileTicks> photo;
  Mp3Tags tags;
  std::u16string folder = u"/home/ann/Photos/";
  std::int64_t listIndex = 0;
  std::int64_t folderIndex = 0;

  std::uint64_t FileSize() const override { return size; }
  FileTicks ModifiedTime() const override { return modified; }
  FileTicks CreatedTime() const override { return created; }
  std::optional<FileTicks> PhotoTime() override { return photo; }
  // The reader is ignored; the tags are the ones the test has stored.
  const Mp3Tags& Tags(const TagReader&) override { return tags; }
  // The view points into folder, so it is valid until that string changes.
  std::u16string_view FolderPath() const override { return folder; }
  std::int64_t ListIndex() const override { return listIndex; }
  std::int64_t FolderIndex() const override { return folderIndex; }
};

}  // namespace velorin
