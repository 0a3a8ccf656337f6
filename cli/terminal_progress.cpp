/*
 * Counts steps and redraws one text line in place, throttled so that the loop calling Step reads
 * the clock only at every 64th step, and not at all when drawing is disabled. Begin sets the total
 * and start time that Step measures against, and Finish wipes the line again.
 */
#include "cli/terminal_progress.h"

#include <unistd.h>

namespace velorin::cli {
namespace {

constexpr auto kQuietStart = std::chrono::seconds(1);
constexpr auto kRedraw = std::chrono::milliseconds(100);
constexpr std::size_t kClockEvery = 64;  // steps between looks at the clock
constexpr int kWidth = 40;

}  // namespace

bool TerminalProgress::StandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

void TerminalProgress::Begin(std::size_t total) {
  total_ = total;
  done_ = 0;
  start_ = std::chrono::steady_clock::now();
}

void TerminalProgress::Step() {
  ++done_;
  if (!enabled_ || done_ % kClockEvery != 0) return;
  const auto now = std::chrono::steady_clock::now();
  if (now - start_ < kQuietStart || (drawn_ && now - lastDraw_ < kRedraw)) return;
  lastDraw_ = now;
  Draw();
}

void TerminalProgress::Draw() {
  const std::size_t done = done_ < total_ ? done_ : total_;
  // A zero total shows a full bar instead of dividing by zero. Otherwise 3 of 8 fills 3 * 40 / 8 =
  // 15 cells.
  const int filled = total_ == 0 ? kWidth : static_cast<int>(done * kWidth / total_);
  char bar[kWidth + 1];
  for (int i = 0; i < kWidth; ++i) bar[i] = i < filled ? '#' : '-';
  bar[kWidth] = '\0';
  std::fprintf(stream_, "\r[%s] %zu/%zu", bar, done, total_);
  std::fflush(stream_);
  drawn_ = true;
}

void TerminalProgress::Finish() {
  if (!drawn_) return;
  std::fprintf(stream_, "\r\033[K");
  std::fflush(stream_);
  drawn_ = false;
}

}  // namespace velorin::cli
