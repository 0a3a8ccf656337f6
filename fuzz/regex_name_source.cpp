// Feeds a pattern, a replacement and a name (UTF-16, lines of the input) to the regular
// expression renamer, once and with --global. Properties: no crash, no endless loop; a
// name the pattern does not match keeps its name, and every new name is either made or
// reported as a failure with the old name kept.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/regex_name_source.h"
#include "engine/tests/fake_auto_text_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  std::u16string text(size / 2, u'\0');
  for (size_t i = 0; i + 1 < size; i += 2) text[i / 2] = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
  const size_t first = text.find(u'\n');
  if (first == std::u16string::npos) return 0;
  const size_t second = text.find(u'\n', first + 1);
  if (second == std::u16string::npos) return 0;
  const std::u16string_view all(text);
  const std::u16string_view pattern = all.substr(0, first);
  const std::u16string_view replacement = all.substr(first + 1, second - first - 1);
  const std::u16string_view name = all.substr(second + 1);

  const velorin::AutoTextRules rules{velorin::CaseRules::Classic(), velorin::TimeLocale::Classic()};
  velorin::FakeAutoTextSource file;
  for (const bool global : {false, true}) {
    velorin::RegexError error;
    auto source =
        velorin::RegexNameSource::Create(pattern, replacement, {.ignoreCase = false, .global = global}, error);
    if (!source) {
      if (error.offset > (error.inReplacement ? replacement.size() : pattern.size())) std::abort();
      return 0;
    }
    source->CheckCommand(rules.caseRules);
    const velorin::NewName made = source->NewNameOf(name, file, rules);
    if (!made.failure.empty() && made.name != name) std::abort();
    if (!source->Matches(name) && made.name != name) std::abort();
  }
  return 0;
}
