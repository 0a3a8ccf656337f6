#include "renamelist/entry_name.h"

#include <algorithm>

namespace velorin {
namespace {

// The first chunk holds a few dozen names; each next one twice as many, up to 64 KB.
constexpr std::size_t kFirstChunk = 1024;
constexpr std::size_t kLargestChunk = 64 * 1024;
// Blocks start at 4-byte boundaries, where their lengths are.
constexpr std::size_t kAlign = 4;

}  // namespace

NameStore& NameStore::operator=(NameStore&& other) noexcept {
  chunks_ = std::move(other.chunks_);
  free_ = std::exchange(other.free_, nullptr);
  left_ = std::exchange(other.left_, 0);
  nextChunk_ = std::exchange(other.nextChunk_, 0);
  other.chunks_.clear();
  return *this;
}

ListedName NameStore::Keep(std::u16string_view text) {
  if (text.empty()) return ListedName();
  const std::size_t bytes = (EntryNameText::BlockBytes(text.size()) + kAlign - 1) / kAlign * kAlign;
  if (bytes > left_) {
    nextChunk_ = std::clamp(nextChunk_ * 2, kFirstChunk, kLargestChunk);
    const std::size_t size = std::max(nextChunk_, bytes);
    free_ = chunks_.emplace_back(new std::byte[size]).get();
    left_ = size;
  }
  std::byte* const block = free_;
  EntryNameText::WriteBlock(block, text);
  free_ += bytes;
  left_ -= bytes;
  return ListedName(block);
}

}  // namespace velorin
