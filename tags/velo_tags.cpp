// The exported C functions of VeloTags.so.
#include "tags/velo_tags.h"

#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <taglib/tbytevectorstream.h>
#include <unistd.h>

#include "tags/file_stream.h"
#include "tags/read_tags.h"

#define VELOTAGS_EXPORT extern "C" __attribute__((visibility("default")))

namespace velorin::tags {
namespace {

int Finish(const ReadResult& result, velotags_texts* out) {
  CopyToInterface(result.texts, *out);
  return result.kind == AudioKind::None ? VELOTAGS_NOT_AUDIO : VELOTAGS_READ;
}

std::string_view FileNameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace
}  // namespace velorin::tags

using namespace velorin::tags;

// No exception may reach the caller, which may be C: each function reports failure by
// its result instead.
VELOTAGS_EXPORT int velotags_read_file(const char* path, velotags_texts* out) {
  if (!out) return VELOTAGS_FAILED;
  std::memset(out, 0, sizeof *out);
  if (!path) return VELOTAGS_NOT_AUDIO;
  // Non-blocking, so that a FIFO with a song's name cannot stall the caller.
  const int fd = open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return VELOTAGS_NOT_AUDIO;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return VELOTAGS_NOT_AUDIO;
  }
  try {
    FileStream stream(fd, static_cast<std::uint64_t>(info.st_size), path);  // owns the descriptor from here on
    return Finish(ReadTags(stream, FileNameOf(path)), out);
  } catch (...) {
    std::memset(out, 0, sizeof *out);
    return VELOTAGS_FAILED;
  }
}

VELOTAGS_EXPORT int velotags_read_memory(const unsigned char* data, size_t size, const char* name,
                                         velotags_texts* out) {
  if (!out) return VELOTAGS_FAILED;
  std::memset(out, 0, sizeof *out);
  if (!data && size > 0) return VELOTAGS_FAILED;
  if (size > 0xFFFFFFFFu) return VELOTAGS_NOT_AUDIO;  // TagLib's byte vectors hold 32-bit sizes
  try {
    TagLib::ByteVectorStream stream(
        TagLib::ByteVector(reinterpret_cast<const char*>(data), static_cast<unsigned int>(size)));
    return Finish(ReadTags(stream, name ? FileNameOf(name) : std::string_view()), out);
  } catch (...) {
    std::memset(out, 0, sizeof *out);
    return VELOTAGS_FAILED;
  }
}

VELOTAGS_EXPORT int velotags_interface_version(void) { return VELOTAGS_INTERFACE_VERSION; }
