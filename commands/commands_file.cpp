// Reading and writing ".cmds" files: UTF-16 little-endian text with a byte-order mark,
// four header lines and one command text per line, every line ending in CR LF. Files
// without the mark are read as 8-bit text.
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "commands/command_store.h"
#include "engine/command_text.h"
#include "platform/system_error_text.h"
#include "platform/utf.h"

namespace velorin {
namespace {

// Reads the whole file; false with errno set when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& bytes) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      close(fd);
      errno = error;
      return false;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  close(fd);
  return true;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) {
      const int error = errno;
      close(fd);
      errno = error;
      return false;
    }
    done += static_cast<size_t>(put);
  }
  // A failure that only shows when the data reach the disk is a failed write too.
  if (close(fd) != 0) return false;
  return true;
}

std::u16string DecodeUtf16Le(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size() / 2);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                         static_cast<unsigned char>(bytes[i + 1]) << 8));
  }
  return text;
}

// 8-bit text: CR LF arrives as a single line feed, as a text-mode read gives it.
std::u16string DecodeEightBit(std::string_view bytes, EightBitText eightBit) {
  std::string lines;
  lines.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    lines.push_back(bytes[i]);
  }
  if (eightBit == EightBitText::Utf8) return Utf8ToUtf16(lines);
  std::u16string text;
  text.reserve(lines.size());
  for (char c : lines) text.push_back(static_cast<unsigned char>(c));
  return text;
}

void AppendUtf16Le(std::string& bytes, std::u16string_view text) {
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
}

CommandFileError FileError(int messageId, const std::string& path, int error) {
  return CommandFileError{messageId, Utf8ToUtf16(path), SystemErrorText(error)};
}

}  // namespace

std::optional<CommandFileError> CommandStore::ImportFile(const std::string& path, EightBitText eightBit) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return FileError(kReadCommandsFailedId, path, errno);
  ImportBytes(bytes, eightBit);
  return std::nullopt;
}

void CommandStore::ImportBytes(std::string_view bytes, EightBitText eightBit) {
  const bool marked = bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE';
  const std::u16string text = marked ? DecodeUtf16Le(bytes.substr(2)) : DecodeEightBit(bytes, eightBit);

  commands_.clear();
  // Each line is taken whole, however long: cutting a long line into pieces would
  // lose or corrupt the command on it.
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(u'\n', start);
    if (end == std::u16string::npos) end = text.size();
    std::u16string_view line(text.data() + start, end - start);
    start = end + 1;
    if (!line.empty() && line.front() == u'#') continue;
    while (!line.empty() && (rules_.IsSpace(line.back()) || line.back() == u'\r')) line.remove_suffix(1);
    RenameCommand command;
    if (ReadCommandText(line, command)) {
      command.storageKey.clear();
      commands_.push_back(std::move(command));
    }
  }
}

std::string CommandStore::CommandsFileBytes() const {
  std::string bytes = "\xFF\xFE";
  for (std::u16string_view line : kCommandsFileHeader) {
    AppendUtf16Le(bytes, line);
    AppendUtf16Le(bytes, u"\r\n");
  }
  for (const RenameCommand& command : commands_) {
    AppendUtf16Le(bytes, WriteCommandText(command));
    AppendUtf16Le(bytes, u"\r\n");
  }
  return bytes;
}

std::optional<CommandFileError> CommandStore::ExportFile(const std::string& path) const {
  if (!WriteWholeFile(path, CommandsFileBytes())) return FileError(kWriteCommandsFailedId, path, errno);
  return std::nullopt;
}

}  // namespace velorin
