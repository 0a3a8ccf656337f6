#include "platform/drop_files.h"

#include <cstring>

namespace velorin {

std::uint32_t DragQueryFile(HDROP drop, std::uint32_t index, char* buffer, std::uint32_t size) {
  if (!drop) return 0;
  if (index == kDropFileCount) return static_cast<std::uint32_t>(drop->paths.size());
  if (index >= drop->paths.size()) return 0;
  const std::string& path = drop->paths[index];
  if (!buffer) return static_cast<std::uint32_t>(path.size());
  // A path that does not fit is not cut: a shortened path would name another file.
  if (size == 0 || path.size() >= size) return 0;
  std::memcpy(buffer, path.data(), path.size());
  buffer[path.size()] = '\0';
  return static_cast<std::uint32_t>(path.size());
}

}  // namespace velorin
