#pragma once
// The file list of a drag or a selection, as the shell hands it to an extension (a
// CF_HDROP medium), and the reader that takes paths out of it one by one. Paths are the
// file system's bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace velorin {

struct DropFileList {
  std::vector<std::string> paths;
};
using HDROP = DropFileList*;

// Reads path `index` into `buffer` (at most `size` bytes with the terminating zero) and
// returns its length without the zero; 0 when the index is out of range or the path does
// not fit. Index 0xFFFFFFFF returns the number of paths; a null buffer returns the length.
std::uint32_t DragQueryFile(HDROP drop, std::uint32_t index, char* buffer, std::uint32_t size);

inline constexpr std::uint32_t kDropFileCount = 0xFFFFFFFFu;

}  // namespace velorin
