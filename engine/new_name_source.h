#pragma once
// Where the preview's new names come from. The rename list asks one source for the new
// name of each matched entry; statuses, clashes, rename order and undo are the list's
// own, whatever the source.
#include <optional>
#include <string>
#include <string_view>

#include "engine/auto_text.h"
#include "engine/auto_text_command.h"
#include "engine/pattern_matcher.h"
#include "engine/rename_command.h"
#include "platform/case_rules.h"

namespace velorin {

// One matched entry's new name and what making it ran into.
struct NewName {
  std::u16string name;
  ExpansionFlags flags;    // data the auto text missed (statuses MissingTag, MissingPhotoTime)
  std::u16string failure;  // not empty: no new name could be made for this entry (InvalidCommand)
};

class NewNameSource {
 public:
  virtual ~NewNameSource() = default;
  // The first fault that makes the command unusable for every entry, or nothing.
  virtual std::optional<AutoTextError> CheckCommand(const CaseRules& rules) const = 0;
  // Whether an entry the selector's pattern matched is to get a new name at all; only
  // matched entries count for auto numbers.
  virtual bool Matches(std::u16string_view name) = 0;
  // The new name of an entry called `name`; its auto text reads `file`.
  virtual NewName NewNameOf(std::u16string_view name, AutoTextSource& file, const AutoTextRules& rules) = 0;
  // What NewNameOf reads from inside each matched file, so the caller may read it for
  // many files at once beforehand.
  virtual FileContentUse ContentRead(const CaseRules& rules) const = 0;
  // Whether Matches and NewNameOf may be called for different entries on several
  // threads at once; a source that keeps state from call to call may not.
  virtual bool CallsSideBySide() const { return false; }
};

// The source of every stored command: the selector's parts change the name, the
// extension set apart unless the matcher allows extension changes. It borrows both,
// so the owner may change them between calls.
class PartsNameSource final : public NewNameSource {
 public:
  PartsNameSource(const NameParts& parts, const PatternMatcher& matcher) : parts_(parts), matcher_(matcher) {}

  // A Literal's new text must be valid auto text; a Wild's replacement goes into new
  // names as it stands, so it must not carry a path separator or any other character a
  // name cannot hold.
  std::optional<AutoTextError> CheckCommand(const CaseRules& rules) const override;
  bool Matches(std::u16string_view) override { return true; }  // the pattern decides
  NewName NewNameOf(std::u16string_view name, AutoTextSource& file, const AutoTextRules& rules) override;
  // A changed Literal's new text is expanded for every matched name: its pattern text
  // is in every name the pattern matches.
  FileContentUse ContentRead(const CaseRules& rules) const override;
  // Only reads the parts and the matcher, and each call's own entry.
  bool CallsSideBySide() const override { return true; }

 private:
  const NameParts& parts_;
  const PatternMatcher& matcher_;
};

}  // namespace velorin
