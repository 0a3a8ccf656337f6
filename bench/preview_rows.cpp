// velorin-cli's preview rows of a 100,000-file folder, as text and as JSON lines, against
// the floor of writing the same names as bare lines, in one run. JSON may cost little
// more than text: the writer reuses one buffer and makes no allocation per row.
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

#include "bench_folder.h"
#include "cli/rename_selection.h"
#include "engine/command_text.h"
#include "platform/utf.h"
#include "renamelist/adding.h"

namespace velorin {
namespace {

constexpr size_t kFiles = 100000;

// Counts what is written and keeps nothing, as a pipe to a fast reader would.
class CountingBuffer : public std::streambuf {
 public:
  std::size_t written = 0;

 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override {
    written += static_cast<std::size_t>(n);
    return n;
  }
  int overflow(int c) override {
    ++written;
    return c;
  }
};

struct PreviewedFolder {
  PreviewedFolder() {
    const bench::BenchFolder& folder = bench::SharedFolder(kFiles);
    AddFolderContents(list, Utf8ToUtf16(folder.path().string() + "/"), 0, u"", u"");
    RenameCommand command;
    ReadCommandText(u"{*} {'photo' 'pic'} {*}", command);
    list.SetSelector(command);
    list.RematchAll();
    rows = list.ListedEntries();
    list.Renumber(rows);
  }
  RenameList list;
  std::vector<RenameFile*> rows;
};

PreviewedFolder& Previewed() {
  static PreviewedFolder previewed;
  return previewed;
}

void BM_Floor_NameLines(benchmark::State& state) {
  PreviewedFolder& p = Previewed();
  CountingBuffer buffer;
  std::ostream out(&buffer);
  std::string line;
  for (auto _ : state) {
    for (const RenameFile* e : p.rows) {
      line.clear();
      AppendUtf8(line, e->name);
      line += '\n';
      out << line;
    }
  }
  benchmark::DoNotOptimize(buffer.written);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kFiles));
}
BENCHMARK(BM_Floor_NameLines)->Unit(benchmark::kMillisecond)->UseRealTime();

void Rows(benchmark::State& state, bool json) {
  PreviewedFolder& p = Previewed();
  CountingBuffer buffer;
  std::ostream out(&buffer);
  for (auto _ : state) cli::PrintPreview(p.list, p.rows, json, out);
  benchmark::DoNotOptimize(buffer.written);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kFiles));
  state.counters["bytes_per_row"] =
      static_cast<double>(buffer.written) / static_cast<double>(state.iterations() * kFiles);
}

void BM_TextRows(benchmark::State& state) { Rows(state, false); }
BENCHMARK(BM_TextRows)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_JsonRows(benchmark::State& state) { Rows(state, true); }
BENCHMARK(BM_JsonRows)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velorin
