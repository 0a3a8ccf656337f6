/*
 * Folds and classifies single UTF-16 units through C library locale handles, without touching the
 * process locale. CaseRules values share an immutable Locale, whose constructor fills upper and
 * lower case tables for ASCII; ToUpper and ToLower answer from these first and ask the C library
 * only for higher units under User rules. Upper, Lower and Compare build on that mapping, so a
 * text keeps its length and surrogates pass through unchanged.
 */
#include "platform/case_rules.h"

#include <cstring>
#include <langinfo.h>
#include <wctype.h>

namespace velorin {

// Owns the handle and frees it with the last CaseRules value sharing it; a copy would free it
// twice, hence no copying.
struct CaseRules::Locale {
  locale_t handle = nullptr;
  std::array<char16_t, 128> upper{};
  std::array<char16_t, 128> lower{};

  explicit Locale(locale_t h) : handle(h) {
    for (char16_t c = 0; c < 128; ++c) {
      upper[c] = Map(towupper_l(c, h), c);
      lower[c] = Map(towlower_l(c, h), c);
    }
  }
  ~Locale() {
    if (handle) freelocale(handle);
  }
  Locale(const Locale&) = delete;
  Locale& operator=(const Locale&) = delete;

  // A mapping that leaves the 16-bit range or lands on a surrogate is not applied.
  static char16_t Map(wint_t mapped, char16_t original) {
    if (mapped > 0xFFFF || (mapped >= 0xD800 && mapped <= 0xDFFF)) return original;
    return static_cast<char16_t>(mapped);
  }
};

namespace {

bool IsUtf8(locale_t loc) {
  const char* codeset = nl_langinfo_l(CODESET, loc);
  return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// Tries the named locale, then C.UTF-8, then plain C. The caller owns the handle returned.
locale_t OpenUtf8Locale(const char* name) {
  if (locale_t loc = newlocale(LC_CTYPE_MASK, name, nullptr)) {
    if (IsUtf8(loc)) return loc;
    freelocale(loc);
  }
  if (locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr)) return loc;
  return newlocale(LC_CTYPE_MASK, "C", nullptr);
}

bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace

CaseRules::CaseRules(Kind kind, std::shared_ptr<const Locale> locale) : kind_(kind), locale_(std::move(locale)) {}

CaseRules CaseRules::User() {
  // The empty name takes the locale from the environment, once: later changes to the environment
  // have no effect.
  static const auto user = std::make_shared<const Locale>(OpenUtf8Locale(""));
  return CaseRules(Kind::User, user);
}

CaseRules CaseRules::Classic() {
  static const auto classic = std::make_shared<const Locale>(newlocale(LC_CTYPE_MASK, "C", nullptr));
  return CaseRules(Kind::Classic, classic);
}

CaseRules CaseRules::ForLocale(const char* name) {
  return CaseRules(Kind::User, std::make_shared<const Locale>(OpenUtf8Locale(name)));
}

// The handle is borrowed: it lasts only while a CaseRules value sharing it lives, and callers must
// not free it.
locale_t CaseRules::locale() const { return locale_->handle; }

char16_t CaseRules::ToUpper(char16_t c) const {
  if (c < 128) return locale_->upper[c];
  // A surrogate is half a character, so it has no case of its own.
  if (kind_ == Kind::Classic || IsSurrogate(c)) return c;
  return Locale::Map(towupper_l(c, locale_->handle), c);
}

char16_t CaseRules::ToLower(char16_t c) const {
  if (c < 128) return locale_->lower[c];
  if (kind_ == Kind::Classic || IsSurrogate(c)) return c;
  return Locale::Map(towlower_l(c, locale_->handle), c);
}

bool CaseRules::IsAlpha(char16_t c) const {
  if (kind_ == Kind::Classic && c >= 128) return false;
  return !IsSurrogate(c) && iswalpha_l(c, locale_->handle);
}

bool CaseRules::IsUpper(char16_t c) const {
  if (kind_ == Kind::Classic && c >= 128) return false;
  return !IsSurrogate(c) && iswupper_l(c, locale_->handle);
}

bool CaseRules::IsSpace(char16_t c) const {
  if (kind_ == Kind::Classic && c >= 128) return false;
  return !IsSurrogate(c) && iswspace_l(c, locale_->handle);
}

std::u16string CaseRules::Upper(std::u16string_view text) const {
  std::u16string out(text.size(), u'\0');
  for (size_t i = 0; i < text.size(); ++i) out[i] = ToUpper(text[i]);
  return out;
}

std::u16string CaseRules::Lower(std::u16string_view text) const {
  std::u16string out(text.size(), u'\0');
  for (size_t i = 0; i < text.size(); ++i) out[i] = ToLower(text[i]);
  return out;
}

int CaseRules::Compare(std::u16string_view a, std::u16string_view b) const {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  // Equal units fold alike: names that share a long prefix are only folded after it.
  size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  const std::array<char16_t, 128>& upper = locale_->upper;
  for (; i < n; ++i) {
    const char16_t p = a[i];
    const char16_t q = b[i];
    if (p == q) continue;
    const char16_t x = p < 128 ? upper[p] : ToUpper(p);
    const char16_t y = q < 128 ? upper[q] : ToUpper(q);
    // Folding to upper case decides where punctuation sorts: for "a_" against "ab", 0x5F is
    // compared with 0x42 ('B'), so "a_" comes second.
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool CaseRules::Equal(std::u16string_view a, std::u16string_view b) const {
  // Folding never changes the length, so texts of different sizes can't be equal and skip the
  // comparison.
  return a.size() == b.size() && Compare(a, b) == 0;
}

}  // namespace velorin
