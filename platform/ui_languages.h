#pragma once
// The user's preferred user-interface languages: the stand-in for asking the system for a
// thread's preferred languages. Languages are named by their primary language number
// (German 7, French 12, ...), which is what language modules are chosen by.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velorin {

// What the environment holds, read once by the caller (getenv is not ours to call from
// deep inside a library that may run while the host changes its environment).
struct LanguageEnvironment {
  std::string language;    // LANGUAGE: a list separated by ":"
  std::string lcAll;       // LC_ALL
  std::string lcMessages;  // LC_MESSAGES
  std::string lang;        // LANG

  static LanguageEnvironment FromProcess();
};

// The primary language number of a locale name ("de_AT.UTF-8@euro", "de", "pt-BR");
// 0 for "C", "POSIX", an empty name or a language without a number.
std::int32_t PrimaryLanguageOf(std::string_view localeName);

// The languages in preference order: every entry of LANGUAGE, then the first of LC_ALL,
// LC_MESSAGES and LANG that is set. Names without a number ("C") are left out; a
// language may come more than once (de_DE:de_AT).
std::vector<std::int32_t> PreferredLanguages(const LanguageEnvironment& environment);

// The three letters of a language module's file name ("DEU" for 7); empty for every
// language that has no module of its own, English included.
std::string_view LanguageModuleCode(std::int32_t primaryLanguage);

}  // namespace velorin
