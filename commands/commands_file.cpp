// Reading and writing ".cmds" files: UTF-16 little-endian text with a byte-order mark,
// four header lines and one command text per line, every line ending in CR LF. Files
// without the mark are read as 8-bit text.
#include <cerrno>
#include <functional>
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

// One line of the file as text: UTF-16 little-endian units, or 8-bit text as UTF-8 or
// byte by byte.
void DecodeLine(std::string_view bytes, bool utf16, EightBitText eightBit, std::u16string& line) {
  line.clear();
  if (utf16) {
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
      line.push_back(
          static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8));
    }
  } else if (eightBit == EightBitText::Utf8) {
    line = Utf8ToUtf16(bytes);
  } else {
    for (char c : bytes) line.push_back(static_cast<unsigned char>(c));
  }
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

CommandsFileSummary ReadCommandsFile(std::string_view bytes, EightBitText eightBit, const CaseRules& rules,
                                     const std::function<bool(RenameCommand&)>& visit) {
  CommandsFileSummary summary;
  const bool utf16 = bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE';
  if (utf16) bytes.remove_prefix(2);
  // Text of 8 bits holds no NUL: such bytes are a program, an image, or UTF-16 without
  // its mark.
  summary.text = utf16 || bytes.find('\0') == std::string_view::npos;
  // Lines are cut from the bytes one at a time and decoded alone, so a large file never
  // exists a second time as text. Each line is taken whole, however long: cutting a
  // long line into pieces would lose or corrupt the command on it.
  std::u16string line;
  bool first = true;
  for (size_t start = 0; start < bytes.size();) {
    size_t end = start;
    if (utf16) {
      while (end + 1 < bytes.size() && !(bytes[end] == '\n' && bytes[end + 1] == '\0')) end += 2;
      if (end + 1 >= bytes.size()) end = bytes.size();
    } else {
      end = bytes.find('\n', start);
      if (end == std::string_view::npos) end = bytes.size();
    }
    DecodeLine(bytes.substr(start, end - start), utf16, eightBit, line);
    start = end + (utf16 ? 2 : 1);
    std::u16string_view text = line;
    while (!text.empty() && (rules.IsSpace(text.back()) || text.back() == u'\r')) text.remove_suffix(1);
    // A byte-order mark of UTF-8, as some editors write, does not hide the header.
    if (first && text.starts_with(u'\uFEFF')) text.remove_prefix(1);
    if (first) summary.hasHeader = text == kCommandsFileHeader[0];
    first = false;
    if (!text.empty() && text.front() == u'#') continue;
    if (text.find_first_not_of(u" \t") == std::u16string_view::npos) continue;
    ++summary.commandLines;
    RenameCommand command;
    if (!ReadCommandText(text, command)) continue;
    ++summary.commandsRead;
    command.storageKey.clear();
    if (!visit(command)) break;
  }
  return summary;
}

std::optional<std::u16string> CommandsFileSummary::Refusal() const {
  if (!text || (!hasHeader && commandsRead == 0)) return std::u16string(kNotACommandsFileText);
  if (commandLines > 0 && commandsRead == 0) return std::u16string(kNoCommandReadsText);
  return std::nullopt;
}

std::optional<CommandFileError> CommandStore::ImportFile(const std::string& path, EightBitText eightBit) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return FileError(kReadCommandsFailedId, path, errno);
  // A file that is not a commands file (another program's, or one written in another
  // encoding) must not empty the store: it is refused before anything changes.
  std::vector<RenameCommand> commands;
  const CommandsFileSummary summary = ReadCommandsFile(bytes, eightBit, rules_, [&](RenameCommand& command) {
    commands.push_back(std::move(command));
    return true;
  });
  if (auto refusal = summary.Refusal()) return CommandFileError{kReadCommandsFailedId, Utf8ToUtf16(path), *refusal};
  commands_ = std::move(commands);
  return std::nullopt;
}

CommandsFileSummary CommandStore::ImportBytes(std::string_view bytes, EightBitText eightBit) {
  commands_.clear();
  return ReadCommandsFile(bytes, eightBit, rules_, [&](RenameCommand& command) {
    commands_.push_back(std::move(command));
    return true;
  });
}

std::optional<CommandFileError> ReadCommandsFileBytes(const std::string& path, std::string& bytes) {
  if (!ReadWholeFile(path, bytes)) return FileError(kReadCommandsFailedId, path, errno);
  return std::nullopt;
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
