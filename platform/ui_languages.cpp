/*
 * Works out which interface languages the user prefers from locale environment variables, and maps
 * them to module codes. FromProcess takes a snapshot of the variables; PreferredLanguages works on
 * that snapshot alone, so it can be called with made-up values. It reduces each locale name to a
 * number through PrimaryLanguageOf, and LanguageModuleCode turns such a number into letters.
 */
#include "platform/ui_languages.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace velorin {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable and an empty one both become an empty string, which PreferredLanguages
  // treats as not set.
  return value != nullptr ? std::string(value) : std::string();
}

// ISO 639-1 codes and the primary language numbers the system gives them.
constexpr std::array<std::pair<std::string_view, std::int32_t>, 33> kPrimaryLanguages = {{
    {"ar", 1},  {"bg", 2},  {"ca", 3},  {"zh", 4},  {"cs", 5},  {"da", 6},  {"de", 7},  {"el", 8},  {"en", 9},
    {"es", 10}, {"fi", 11}, {"fr", 12}, {"he", 13}, {"hu", 14}, {"is", 15}, {"it", 16}, {"ja", 17}, {"ko", 18},
    {"nl", 19}, {"nb", 20}, {"nn", 20}, {"no", 20}, {"pl", 21}, {"pt", 22}, {"ro", 24}, {"ru", 25}, {"hr", 26},
    {"sk", 27}, {"sq", 28}, {"sv", 29}, {"th", 30}, {"tr", 31}, {"uk", 34},
}};

constexpr std::array<std::pair<std::int32_t, std::string_view>, 9> kModuleCodes = {{
    {4, "ZHO"},
    {7, "DEU"},
    {10, "SPA"},
    {12, "FRA"},
    {16, "ITA"},
    {17, "JPN"},
    {22, "POR"},
    {25, "RUS"},
    {29, "SWE"},
}};

}  // namespace

LanguageEnvironment LanguageEnvironment::FromProcess() {
  return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

std::int32_t PrimaryLanguageOf(std::string_view localeName) {
  // The language is what comes before the territory, the code set and the modifier.
  const auto end = localeName.find_first_of("_-.@");
  // With no separator, end is npos and the whole name is taken. "de_AT.UTF-8@euro" is cut to "de",
  // which gives 7.
  std::string code(localeName.substr(0, end));
  for (char& c : code) {
    // Lowers ASCII letters by hand, so the result does not depend on the current locale.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  for (const auto& [name, number] : kPrimaryLanguages) {
    if (name == code) return number;
  }
  return 0;
}

std::vector<std::int32_t> PreferredLanguages(const LanguageEnvironment& environment) {
  std::vector<std::int32_t> languages;
  std::string_view list = environment.language;
  while (!list.empty()) {
    const auto colon = list.find(':');
    const std::string_view entry = list.substr(0, colon);
    // Entries without a number are skipped and the rest keep their order: "de_AT:C:fr" gives 7,
    // 12.
    if (const std::int32_t number = PrimaryLanguageOf(entry); number != 0) languages.push_back(number);
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  for (const std::string* locale : {&environment.lcAll, &environment.lcMessages, &environment.lang}) {
    if (locale->empty()) continue;
    if (const std::int32_t number = PrimaryLanguageOf(*locale); number != 0) languages.push_back(number);
    // The first variable that is set decides, even when it has no number: with LC_ALL "C" and LANG
    // "de_DE", LANG adds nothing.
    break;
  }
  return languages;
}

std::string_view LanguageModuleCode(std::int32_t primaryLanguage) {
  for (const auto& [number, code] : kModuleCodes) {
    // The view points at a string literal, so it stays valid for the whole run.
    if (number == primaryLanguage) return code;
  }
  return {};
}

}  // namespace velorin
