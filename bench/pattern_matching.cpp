// Matching speed: the pathological backtracking shapes must stay in microseconds, and
// typical camera names are measured in names per second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/pattern_matcher.h"
#include "platform/utf.h"

namespace velorin {
namespace {

// Times the matcher alone: names and patterns are built before each loop, so an iteration holds
// nothing but matching or splitting. Two cases use 250 letters a against a pattern ending in b,
// which cannot match; trying each placement of its eight a's would take over 10^14 attempts. The
// third runs one pattern over a generated list of names.
void BM_PatternMatchesManyStars(benchmark::State& state) {
  PatternMatcher matcher(CaseRules::Classic());
  matcher.allowExtensionChanges = true;
  matcher.SetPattern(u"*a*a*a*a*a*a*a*a*b");
  const std::u16string name(250, u'a');
  for (auto _ : state) benchmark::DoNotOptimize(matcher.PatternMatches(name));
}
BENCHMARK(BM_PatternMatchesManyStars)->Unit(benchmark::kMicrosecond);

void BM_SplitNameManyWilds(benchmark::State& state) {
  // Tokenizing and normalising happen once here, since SplitName takes the prepared parts.
  NameParts parts = PartsFromTokens(TokenizePattern(u"*a*a*a*a*a*a*a*a*b", true, false));
  NormaliseParts(parts);
  const std::u16string name(250, u'a');
  const CaseRules rules = CaseRules::Classic();
  for (auto _ : state) benchmark::DoNotOptimize(SplitName(name, parts, rules));
}
BENCHMARK(BM_SplitNameManyWilds)->Unit(benchmark::kMicrosecond);

std::vector<std::u16string> CameraNames(size_t count) {
  std::vector<std::u16string> names;
  names.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    // Mostly matching camera names, with some that differ in prefix or extension.
    const char* prefix = i % 10 == 0 ? "DSC_" : "IMG_";
    // The test for 7 comes first, so 7 gives .png although it is odd; 9 gives .JPG and 8 .jpg.
    const char* ext = i % 7 == 0 ? ".png" : (i % 2 ? ".JPG" : ".jpg");
    // Pads to five digits: 42 becomes 00042. The min keeps the unsigned subtraction from wrapping
    // once a number has more than five digits.
    names.push_back(U16(prefix + std::string(5 - std::min<size_t>(n.size(), 5), '0') + n + ext));
  }
  return names;
}

void BM_PatternMatchesCameraNames(benchmark::State& state) {
  const auto names = CameraNames(100000);
  PatternMatcher matcher(CaseRules::User());
  matcher.SetPattern(u"IMG_#.jpg");
  for (auto _ : state) {
    size_t matched = 0;
    for (const auto& name : names) matched += matcher.PatternMatches(name);
    benchmark::DoNotOptimize(matched);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * names.size()));
}
BENCHMARK(BM_PatternMatchesCameraNames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velorin
