#pragma once
// The names of a listing's entries, kept compact: a folder of a million files holds two
// names for each. Each text is one block, its length (32 bits) and then its UTF-16 units,
// and a name is a single pointer to its block (none for an empty name). A listed name
// lives in its listing's NameStore; a new name owns its block.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velorin {

// Read access shared by both kinds: the text as a std::u16string_view.
class EntryNameText {
 public:
  std::u16string_view view() const noexcept { return {data(), size()}; }
  operator std::u16string_view() const noexcept { return view(); }
  std::u16string str() const { return std::u16string(view()); }
  const char16_t* data() const noexcept {
    return block_ ? reinterpret_cast<const char16_t*>(block_ + kHeader) : u"";
  }
  std::size_t size() const noexcept {
    std::uint32_t size = 0;
    if (block_) std::memcpy(&size, block_, sizeof size);
    return size;
  }
  std::size_t length() const noexcept { return size(); }
  bool empty() const noexcept { return block_ == nullptr; }
  char16_t front() const { return view().front(); }
  char16_t back() const { return view().back(); }
  std::u16string_view substr(std::size_t pos, std::size_t count = std::u16string_view::npos) const {
    return view().substr(pos, count);
  }
  std::size_t find(char16_t c, std::size_t pos = 0) const noexcept { return view().find(c, pos); }
  std::size_t rfind(char16_t c, std::size_t pos = std::u16string_view::npos) const noexcept {
    return view().rfind(c, pos);
  }
  bool starts_with(std::u16string_view text) const noexcept { return view().starts_with(text); }
  bool ends_with(std::u16string_view text) const noexcept { return view().ends_with(text); }

  friend bool operator==(const EntryNameText& a, const EntryNameText& b) noexcept { return a.view() == b.view(); }
  friend bool operator==(const EntryNameText& a, std::u16string_view b) noexcept { return a.view() == b; }
  // Paths are made of a folder's path and a name.
  friend std::u16string operator+(std::u16string a, const EntryNameText& b) { return a.append(b.view()); }
  friend std::u16string operator+(const EntryNameText& a, std::u16string_view b) { return a.str().append(b); }

 protected:
  friend class NameStore;
  static constexpr std::size_t kHeader = sizeof(std::uint32_t);
  static constexpr std::size_t BlockBytes(std::size_t units) { return kHeader + units * sizeof(char16_t); }
  // Writes `text` as a block at `at`, which has BlockBytes(text.size()) bytes.
  static void WriteBlock(std::byte* at, std::u16string_view text) noexcept {
    const auto size = static_cast<std::uint32_t>(text.size());
    std::memcpy(at, &size, sizeof size);
    std::memcpy(at + kHeader, text.data(), text.size() * sizeof(char16_t));
  }

  EntryNameText() = default;
  explicit EntryNameText(const std::byte* block) noexcept : block_(block) {}
  const std::byte* block_ = nullptr;
};

// A name kept in a NameStore, valid as long as the store: made only by the store, so an
// entry's name never points at a temporary text.
class ListedName final : public EntryNameText {
 public:
  ListedName() = default;

 private:
  friend class NameStore;
  using EntryNameText::EntryNameText;
};

// Where a listing keeps its entries' names: blocks side by side in chunks that never
// move, so a name costs its length and units and no allocation of its own. Names are
// only added; the store goes with its listing, as a whole.
class NameStore {
 public:
  NameStore() = default;
  NameStore(NameStore&& other) noexcept { *this = std::move(other); }
  NameStore& operator=(NameStore&& other) noexcept;
  NameStore(const NameStore&) = delete;
  NameStore& operator=(const NameStore&) = delete;

  ListedName Keep(std::u16string_view text);

 private:
  std::vector<std::unique_ptr<std::byte[]>> chunks_;
  std::byte* free_ = nullptr;  // in the last chunk
  std::size_t left_ = 0;
  std::size_t nextChunk_ = 0;  // grows with the store, so a small folder costs little
};

// A new name, owning its block: exactly its size, one pointer in the entry. A name moved
// from is empty.
class OwnedName final : public EntryNameText {
 public:
  OwnedName() = default;
  explicit OwnedName(std::u16string_view text) : EntryNameText(Make(text)) {}
  OwnedName(const OwnedName& other) : OwnedName(other.view()) {}
  OwnedName(OwnedName&& other) noexcept : EntryNameText(std::exchange(other.block_, nullptr)) {}
  ~OwnedName() { delete[] block_; }

  // Made before the old block goes, so a text inside the old block is safe.
  OwnedName& operator=(std::u16string_view text) {
    OwnedName made(text);
    std::swap(block_, made.block_);
    return *this;
  }
  OwnedName& operator=(const OwnedName& other) { return *this = other.view(); }
  OwnedName& operator=(OwnedName&& other) noexcept {
    if (this != &other) {
      delete[] block_;
      block_ = std::exchange(other.block_, nullptr);
    }
    return *this;
  }
  void clear() noexcept {
    delete[] block_;
    block_ = nullptr;
  }

 private:
  static const std::byte* Make(std::u16string_view text) {
    if (text.empty()) return nullptr;
    std::byte* block = new std::byte[BlockBytes(text.size())];
    WriteBlock(block, text);
    return block;
  }
};

}  // namespace velorin
