/*
 * Turns the pieces cut from a file name into its new name: digit runs are offset, wild stretches
 * go through find and replace, truncation and case change, and literals are kept or replaced by
 * expanded auto text. NewNameFor runs the whole path: it sets the extension apart, has the base
 * split, appends the changed pieces in order and puts the extension back. ChangePart and
 * BuildNewName apply the same changes to captures that hold their own text, so the two paths must
 * be kept in step.
 */
#include "engine/name_change.h"

#include "engine/decimal_text.h"
#include "engine/number_text.h"

namespace velorin {

namespace {

// Runs up to this length always fit an unsigned 64-bit value with any offset added.
constexpr size_t kMaxFastDigits = 18;

// The least number of digits to write, not a limit: with Keep, "007" plus 5 asks for 3 digits and
// gives "012", while "99" plus 1 still grows to "100". Strip asks for 0, which is raised to 1 when
// the number is written, so "007" plus 5 gives "12".
size_t DigitCount(const NamePart& part, size_t capturedLength) {
  switch (part.zeros) {
    case ZerosMode::Keep: return capturedLength;
    case ZerosMode::Pad: return part.width > 0 ? static_cast<size_t>(part.width) : 0;
    case ZerosMode::Strip: return 0;
  }
  return 0;
}

}  // namespace

std::u16string ChangeNumber(std::u16string_view captured, const NamePart& part) {
  if (part.clear) return {};
  const size_t count = DigitCount(part, captured.size());
  if (captured.size() <= kMaxFastDigits) {
    const auto value = static_cast<std::uint64_t>(ParseNumber(captured));
    std::uint64_t sum = 0;
    if (part.offset >= 0) {
      sum = value + static_cast<std::uint64_t>(part.offset);
    } else {
      // Negated as unsigned, which is defined even for INT64_MIN. An offset of -3 gives 3 here; a
      // value of 2 then stops at 0 instead of wrapping.
      const std::uint64_t minus = 0 - static_cast<std::uint64_t>(part.offset);
      sum = minus >= value ? 0 : value - minus;
    }
    return FormatNumber(sum, static_cast<std::int64_t>(count));
  }
  // Same digit-count clamp as FormatNumber (1..259).
  const size_t clamped = count < 1 ? 1 : (count > 259 ? 259 : count);
  return PadDecimal(AddToDecimal(captured, part.offset), clamped);
}

std::u16string FindAndReplace(std::u16string_view text, std::u16string_view find, std::u16string_view replace) {
  if (find.empty()) return std::u16string(text);
  std::u16string out;
  size_t i = 0;
  // The size test also keeps the subtraction below from wrapping. Near the end substr gives fewer
  // characters than `find` has, so no match can run past the text.
  while (i < text.size() && out.size() < kMaxTextLength) {
    if (text.substr(i, find.size()) == find) {
      out.append(replace.substr(0, kMaxTextLength - out.size()));
      i += find.size();
    } else {
      out.push_back(text[i]);
      ++i;
    }
  }
  return out;
}

std::u16string ChangeCase(std::u16string_view text, CaseChange change, const CaseRules& rules) {
  std::u16string out;
  out.reserve(text.size() + (change == CaseChange::ExpandCamel ? text.size() / 2 : 0));
  switch (change) {
    case CaseChange::None: out = text; break;
    case CaseChange::Upper:
      for (char16_t c : text) out.push_back(rules.ToUpper(c));
      break;
    case CaseChange::Lower:
      for (char16_t c : text) out.push_back(rules.ToLower(c));
      break;
    case CaseChange::Title:
    case CaseChange::Camel: {
      bool wordStart = true;
      for (char16_t c : text) {
        // Any character that is no letter starts a new word, so "don't" becomes "Don'T". Camel
        // drops white space only: "my big_file" becomes "MyBig_File".
        if (rules.IsAlpha(c)) {
          out.push_back(wordStart ? rules.ToUpper(c) : rules.ToLower(c));
          wordStart = false;
          continue;
        }
        wordStart = true;
        if (change == CaseChange::Camel && rules.IsSpace(c)) continue;
        out.push_back(c);
      }
      break;
    }
    case CaseChange::ExpandCamel: {
      bool afterLetter = false;
      for (char16_t c : text) {
        const bool letter = rules.IsAlpha(c);
        // Both neighbours must be letters: "MyFile2Go" becomes "My File2Go", and a run of capitals
        // such as "ABC" becomes "A B C".
        if (letter && afterLetter && rules.IsUpper(c)) out.push_back(u' ');
        out.push_back(c);
        afterLetter = letter;
      }
      break;
    }
  }
  return out;
}

std::u16string ChangeWild(std::u16string_view captured, const NamePart& part, const CaseRules& rules) {
  // Truncation counts the characters after replacing: "abc" with "b" replaced by "xx" is "axxc",
  // and a width of 2 leaves "ax". A width of 0 or less leaves nothing.
  std::u16string text = FindAndReplace(captured, part.find, part.replace);
  if (part.truncate) {
    const size_t width = part.width > 0 ? static_cast<size_t>(part.width) : 0;
    if (text.size() > width) text.resize(width);
  }
  if (part.caseChange != CaseChange::None) text = ChangeCase(text, part.caseChange, rules);
  return text;
}

std::u16string ChangePart(const Capture& capture, AutoTextSource& source, std::span<const Capture> captures,
                          const AutoTextRules& rules, ExpansionFlags& flags) {
  if (!capture.part) return capture.text;
  const NamePart& part = *capture.part;
  switch (part.kind) {
    case NamePartKind::Literal:
      if (part.unchanged) return capture.text;
      return ExpandText(part.newText, source, captures, rules, flags);
    case NamePartKind::Number: return ChangeNumber(capture.text, part);
    case NamePartKind::Wild: return ChangeWild(capture.text, part, rules.caseRules);
  }
  return capture.text;
}

std::u16string BuildNewName(std::span<const Capture> captures, AutoTextSource& source, const AutoTextRules& rules,
                            ExpansionFlags& flags) {
  std::u16string name;
  for (const Capture& capture : captures) name += ChangePart(capture, source, captures, rules, flags);
  return name;
}

NameAndExtension SplitExtension(std::u16string_view name, bool allowExtensionChanges) {
  // Only the last dot counts: "a.tar.gz" gives "a.tar" and ".gz". Both results are views into
  // `name`.
  const size_t dot = allowExtensionChanges ? std::u16string_view::npos : name.rfind(u'.');
  if (dot == std::u16string_view::npos) return {name, {}};
  return {name.substr(0, dot), name.substr(dot)};
}

std::u16string NewNameFor(std::u16string_view name, const NameParts& parts, bool allowExtensionChanges,
                          AutoTextSource& source, const AutoTextRules& rules, ExpansionFlags& flags) {
  const NameAndExtension split = SplitExtension(name, allowExtensionChanges);
  // BuildNewName over SplitName's pieces, without a copy of each piece: a preview makes
  // this for every file of a folder. The buffers are kept for the thread's next name.
  thread_local std::vector<SplitPiece> pieces;
  // Shared by all calls on this thread, so nothing called from the loop below may come back into
  // NewNameFor while `pieces` is being walked.
  thread_local std::u16string base;
  // The result is not checked: after a failed split `pieces` holds just the pieces kept from
  // before the failure, and the name is built from those.
  SplitNamePieces(split.base, parts, rules.caseRules, pieces);
  base.clear();
  std::vector<Capture> captures;  // made only for auto text, whose "<n:K>" reads them
  for (const SplitPiece& piece : pieces) {
    const std::u16string_view text = split.base.substr(piece.begin, piece.length);
    const NamePart& part = *piece.part;
    switch (part.kind) {
      case NamePartKind::Literal:
        if (part.unchanged) {
          base += text;
        } else {
          // The first new text with a "<" copies all pieces, later ones included, since it may
          // refer to any of them; further literals reuse the copies.
          if (captures.empty() && part.newText.find(u'<') != std::u16string::npos) {
            captures.reserve(pieces.size());
            for (const SplitPiece& p : pieces) {
              captures.push_back({p.part, std::u16string(split.base.substr(p.begin, p.length))});
            }
          }
          base += ExpandText(part.newText, source, captures, rules, flags);
        }
        break;
      case NamePartKind::Number: base += ChangeNumber(text, part); break;
      case NamePartKind::Wild:
        // Must stay the exact case in which ChangeWild changes nothing; a new kind of Wild change
        // needs its own test here.
        if (part.find.empty() && !part.truncate && part.caseChange == CaseChange::None) {
          base += text;  // what ChangeWild gives back unchanged
        } else {
          base += ChangeWild(text, part, rules.caseRules);
        }
        break;
    }
  }
  // A new name lives as long as its entry is listed: it gets exactly its size, not the
  // capacity that appending grew to (a third more over a large folder).
  std::u16string newName;
  newName.reserve(base.size() + split.extension.size());
  newName += base;
  newName += split.extension;
  return newName;
}

}  // namespace velorin
