// Auto-select speed on a few thousand names of typical folders: camera pictures, music
// tracks with varied titles, a folder of unrelated documents and hash-named files.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/auto_select.h"
#include "platform/utf.h"

namespace velorin {
namespace {

// Measures how long AutoSelect needs to find a pattern for lists of file names of four different
// kinds. Each generator builds its list before the timed loop starts, and the random ones use a
// fixed seed, so every run sees the same names. All benchmarks go through Run, which repeats the
// search and reports the last pattern as the label. Numbers are padded with zeros to a least width
// and never cut, so 7 at width 4 becomes 0007.
std::string Padded(size_t n, size_t width) {
  std::string text = std::to_string(n);
  return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
}

std::vector<std::u16string> CameraNames(size_t count) {
  std::vector<std::u16string> names;
  for (size_t i = 0; i < count; ++i) {
    // Mixes prefixes and the case of the extension: 0 gives DSC_0000.jpg, 1 gives IMG_0001.JPG and
    // 3 gives IMG_0003.jpg.
    names.push_back(U16((i % 10 == 0 ? "DSC_" : "IMG_") + Padded(i, 4) + (i % 3 ? ".JPG" : ".jpg")));
  }
  return names;
}

const char* const kWords[] = {"love", "night", "river", "blue",   "song",  "dance", "home",  "road",  "light",
                              "fire", "rain",  "heart", "summer", "dream", "city",  "ocean", "stars", "wild"};

std::string RandomWords(std::mt19937& random, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i) text += ' ';
    std::string word = kWords[random() % std::size(kWords)];
    // Turns the first letter into a capital about half the time. The arithmetic relies on every
    // word starting with a lower-case ASCII letter.
    if (random() % 2) word[0] = static_cast<char>(word[0] - 'a' + 'A');
    text += word;
  }
  return text;
}

std::vector<std::u16string> MusicNames(size_t count) {
  std::mt19937 random(1);
  std::vector<std::u16string> names;
  for (size_t i = 0; i < count; ++i) {
    // Track numbers run from 01 to 20 and start again, so index 20 is 01 once more, followed by
    // one to three words.
    names.push_back(U16(Padded(i % 20 + 1, 2) + " - " + RandomWords(random, 1 + random() % 3) + ".mp3"));
  }
  return names;
}

std::vector<std::u16string> DocumentNames(size_t count) {
  std::mt19937 random(2);
  const char* const extensions[] = {".txt", ".pdf", ".docx", ".odt", ".png"};
  std::vector<std::u16string> names;
  for (size_t i = 0; i < count; ++i) {
    std::string name = RandomWords(random, 1 + random() % 4);
    // About one name in three ends in a number from 0 to 1999.
    if (random() % 3 == 0) name.append(" ").append(std::to_string(random() % 2000));
    names.push_back(U16(name + extensions[random() % std::size(extensions)]));
  }
  return names;
}

// Content-addressed files: 40 hexadecimal digits, where plain backtracking explodes.
std::vector<std::u16string> HashNames(size_t count) {
  std::mt19937 random(3);
  std::vector<std::u16string> names;
  for (size_t i = 0; i < count; ++i) {
    std::string name;
    for (int k = 0; k < 40; ++k) name += "0123456789abcdef"[random() % 16];
    names.push_back(U16(name));
  }
  return names;
}

void Run(benchmark::State& state, const std::vector<std::u16string>& names) {
  const CaseRules rules = CaseRules::User();
  std::u16string pattern;
  for (auto _ : state) {
    NeverStop poll;
    pattern = AutoSelect(names, rules, poll).selector.pattern;
    // Keeps the compiler from dropping a search whose result is not otherwise used inside the
    // loop.
    benchmark::DoNotOptimize(pattern);
  }
  // Shows the pattern found, so a change in the result is noticed along with a change in speed.
  state.SetLabel(Utf16ToUtf8(pattern));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * names.size()));
}

void BM_AutoSelectCamera(benchmark::State& state) { Run(state, CameraNames(static_cast<size_t>(state.range(0)))); }
void BM_AutoSelectMusic(benchmark::State& state) { Run(state, MusicNames(static_cast<size_t>(state.range(0)))); }
void BM_AutoSelectDocuments(benchmark::State& state) { Run(state, DocumentNames(static_cast<size_t>(state.range(0)))); }
void BM_AutoSelectHashes(benchmark::State& state) { Run(state, HashNames(static_cast<size_t>(state.range(0)))); }
// 100 and 3000 names, a factor of 30, show how the time grows with the list.
BENCHMARK(BM_AutoSelectCamera)->Arg(100)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoSelectMusic)->Arg(100)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoSelectDocuments)->Arg(100)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoSelectHashes)->Arg(100)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velorin
