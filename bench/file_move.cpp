// The cost of a safe move against the raw system call it is built on: each iteration
// moves every file of a temporary folder to its other name and back next time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_move.h"
#include "platform/utf.h"

namespace velorin {
namespace {

namespace fs = std::filesystem;

class Folder {
 public:
  explicit Folder(size_t files) {
    std::string pattern = (fs::temp_directory_path() / "velorin-bench-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    for (size_t i = 0; i < files; ++i) {
      a_.push_back(root_ + "/photo " + std::to_string(i) + ".jpg");
      b_.push_back(root_ + "/renamed " + std::to_string(i) + ".jpg");
      close(open(a_.back().c_str(), O_CREAT | O_WRONLY, 0600));
      a16_.push_back(Utf8ToUtf16(a_.back()));
      b16_.push_back(Utf8ToUtf16(b_.back()));
    }
  }
  ~Folder() { fs::remove_all(root_); }
  // Sources and targets of the next round, swapping direction every round.
  std::pair<const std::vector<std::string>&, const std::vector<std::string>&> Next() {
    forward_ = !forward_;
    return {forward_ ? a_ : b_, forward_ ? b_ : a_};
  }
  // The same names as the engine holds them, in UTF-16.
  std::pair<const std::vector<std::u16string>&, const std::vector<std::u16string>&> Next16() {
    forward_ = !forward_;
    return {forward_ ? a16_ : b16_, forward_ ? b16_ : a16_};
  }

 private:
  std::string root_;
  std::vector<std::string> a_, b_;
  std::vector<std::u16string> a16_, b16_;
  bool forward_ = false;
};

void BM_RawRenameat2(benchmark::State& state) {
  Folder folder(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    const auto [from, to] = folder.Next();
    for (size_t i = 0; i < from.size(); ++i) {
      if (renameat2(AT_FDCWD, from[i].c_str(), AT_FDCWD, to[i].c_str(), RENAME_NOREPLACE) != 0)
        state.SkipWithError("rename");
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * state.range(0)));
}

void BM_MoveNoReplace(benchmark::State& state) {
  Folder folder(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    const auto [from, to] = folder.Next16();
    for (size_t i = 0; i < from.size(); ++i) {
      if (!MoveNoReplace(from[i], to[i]).ok()) state.SkipWithError("move");
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * state.range(0)));
}

BENCHMARK(BM_RawRenameat2)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveNoReplace)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velorin
