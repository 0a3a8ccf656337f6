#pragma once
// Case folding rules passed around as values, so that library code never touches the
// process locale. `User` follows the user's LC_CTYPE (C.UTF-8 when that is not UTF-8);
// `Classic` folds the ASCII letters only, as the classic "C" locale does.
#include <array>
#include <locale.h>
#include <memory>
#include <string>
#include <string_view>

namespace velorin {

class CaseRules {
 public:
  enum class Kind { User, Classic };

  static CaseRules User();
  static CaseRules Classic();
  // Rules of a named locale (for tests and explicit choices); falls back to C.UTF-8
  // when the name is unknown or not UTF-8.
  static CaseRules ForLocale(const char* name);

  Kind kind() const { return kind_; }

  char16_t ToUpper(char16_t c) const;
  char16_t ToLower(char16_t c) const;
  bool IsAlpha(char16_t c) const;
  bool IsUpper(char16_t c) const;
  bool IsSpace(char16_t c) const;

  std::u16string Upper(std::u16string_view text) const;
  std::u16string Lower(std::u16string_view text) const;

  // Compares the upper-cased forms unit by unit, so it agrees with keys made by Upper().
  int Compare(std::u16string_view a, std::u16string_view b) const;
  bool Equal(std::u16string_view a, std::u16string_view b) const;

  // The C library locale behind the rules (the classic one for `Classic`), for
  // locale-aware formatting that must agree with the case rules.
  locale_t locale() const;

 private:
  struct Locale;
  CaseRules(Kind kind, std::shared_ptr<const Locale> locale);

  Kind kind_;
  std::shared_ptr<const Locale> locale_;
};

}  // namespace velorin
