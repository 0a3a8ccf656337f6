#pragma once
// A progress bar on standard error for long runs: drawn only when standard error is a
// terminal and the run has taken more than about a second, so short runs and
// redirected output stay clean.
#include <chrono>
#include <cstddef>
#include <cstdio>

namespace velorin::cli {

class TerminalProgress {
 public:
  // `enabled`: false never draws (tests, output to a file or a pipe).
  explicit TerminalProgress(bool enabled, std::FILE* stream = stderr) : enabled_(enabled), stream_(stream) {}
  ~TerminalProgress() { Finish(); }
  TerminalProgress(const TerminalProgress&) = delete;
  TerminalProgress& operator=(const TerminalProgress&) = delete;

  // True when standard error is a terminal.
  static bool StandardErrorIsTerminal();

  void Begin(std::size_t total);
  void Step();
  // Removes the bar, if one was drawn.
  void Finish();

 private:
  void Draw();

  bool enabled_;
  std::FILE* stream_;
  bool drawn_ = false;
  std::size_t total_ = 0;
  std::size_t done_ = 0;
  std::chrono::steady_clock::time_point start_{};
  std::chrono::steady_clock::time_point lastDraw_{};
};

}  // namespace velorin::cli
