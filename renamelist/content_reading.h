#pragma once
// Reading the tags and photo times a preview needs for many entries at once. Each read
// is an open, a few small reads and a close, so most of its time is spent waiting on
// the file system: reading several files at a time shortens a preview of a large
// folder, and far more so on a disk or a network share than on a fast local disk.
#include <span>

#include "engine/auto_text_command.h"
#include "engine/mp3_tags.h"

namespace velorin {

class ProgressMonitor;
class RenameFile;

// Below this many entries to read, threads would cost more than they save.
inline constexpr std::size_t kMinEntriesForThreads = 64;

// Reads what `use` names into each entry's cache, on up to `threads` threads (0: as
// many as the machine has cores, at most 8). Each entry is read by one thread only,
// and the entries must not be touched elsewhere meanwhile. An entry that could not be
// read (out of memory) is left for the caller's own read, which reports it.
void ReadFileContents(std::span<RenameFile* const> entries, FileContentUse use, const TagReader& reader,
                      unsigned threads = 0);

// The same with every read on threads of their own, while the calling thread reports
// progress to `monitor` and asks it every few milliseconds whether to stop: a window
// stays alive however long a file takes to answer. Returns false when the monitor
// cancelled; reads under way finish, the other entries are left unread.
bool ReadFileContents(std::span<RenameFile* const> entries, FileContentUse use, const TagReader& reader,
                      ProgressMonitor& monitor, unsigned threads = 0);

}  // namespace velorin
