/*
 * Holds rename commands in a list and carries them to and from a settings key, one string value
 * per command plus a revision number. Loading replaces the list and sorts it by value name; saving
 * numbers the commands afresh in list order through CommandValueWriter, whose Finish has to follow
 * the last Add. RefreshStore reloads its copy when the stored revision differs from its own, so
 * each completed save has to change that number.
 */
#include "commands/command_store.h"

#include <algorithm>
#include <cstdlib>

#include "commands/settings_keys.h"
#include "engine/command_text.h"
#include "engine/pattern_matcher.h"
#include "platform/settings_paths.h"
#include "platform/text_format.h"

namespace velorin {
namespace {

std::u16string StorageKey(std::size_t n) { return FormatPrintf(u"cmd%04d", {static_cast<std::int64_t>(n)}); }

// The stored name is matched exactly, spaces and case included; the shown name is for display only
// and never reaches the settings key.
struct GermanName {
  std::u16string_view stored;
  std::u16string_view shown;
};

// Names of the commands that ship in default.cmds, and how German texts show them.
constexpr GermanName kGermanNames[] = {
    {u"Auto number", u"Auto-Nummerierung"},
    {u"Auto-number - File date", u"Auto-Nummerierung - Dateidatum"},
    {u"Prefix auto-number", u"Auto-Nummerierung voranstellen"},
    {u"Prefix file size (in bytes)", u"Dateigr\u00F6\u00DFe (in Bytes) voranstellen"},
    {u"Prefix last-modified date YYYYMMDD", u"Letztes \u00C4nderungsdatum voranstellen JJJJMMTT"},
    {u"Append last-modified date YYYYMMDD", u"Letztes \u00C4nderungsdatum anh\u00E4ngen JJJJMMTT"},
    {u"Strip spaces", u"Leerzeichen entfernen"},
    {u"Replace spaces with underscores", u"Leerzeichen mit Unterstrichen ersetzen"},
    {u"Replace underscores with spaces", u"Unterstriche mit Leerzeichen ersetzen"},
    {u"Add leading 0s to make numbers 4-digit", u"F\u00FChrende Nullen hinzuf\u00FCgen, so dass 4-stellig"},
    {u"Add leading 0s to make numbers 8-digit", u"F\u00FChrende Nullen hinzuf\u00FCgen, so dass 8-stellig"},
    {u"Convert to upper case", u"In Gro\u00DFbuchstaben umwandeln"},
    {u"Convert to lower case", u"In Kleinbuchstaben umwandeln"},
    {u"Capitalize", u"Erster Buchstabe gro\u00DF"},
    {u"MP3 track -  title", u"MP3-Track - Titel"},
    {u"Digital photo date/time", u"Datum/Zeit bei Digitalfotos"},
};

}  // namespace

bool CommandStore::ContainsName(std::u16string_view name) const {
  return std::any_of(commands_.begin(), commands_.end(),
                     [&](const RenameCommand& command) { return rules_.Equal(command.name, name); });
}

void CommandStore::Clear() { commands_.clear(); }

// The old list goes first, so a false result can leave a partial one and callers must check it.
// Strings that do not parse are skipped without failing the load, and revision_ keeps its value
// when no usable Revision is found.
bool CommandStore::LoadFromRegistry(const SettingsKey& key) {
  commands_.clear();
  for (const StoredValue& value : key.Values()) {
    if (value.type == ValueType::Sz) {
      RenameCommand command;
      if (ReadCommandText(*value.Text(), command)) {
        command.storageKey = value.name;
        commands_.push_back(std::move(command));
      }
    } else if (value.name == settings_keys::kRevision) {
      // Only a DWORD named exactly "Revision" counts.
      if (auto revision = value.Dword()) revision_ = *revision;
    }
  }
  // The keys cmd0000, cmd0001, ... sort back into the saved order, whatever order the
  // values come in; code units compare one by one, a prefix first.
  std::stable_sort(commands_.begin(), commands_.end(),
                   [](const RenameCommand& a, const RenameCommand& b) { return a.storageKey < b.storageKey; });
  return !key.failed();
}

bool CommandValueWriter::Add(const RenameCommand& command) {
  return key_.SetString(StorageKey(next_++), WriteCommandText(command));
}

bool CommandValueWriter::Finish(std::uint32_t& revision) {
  // Clears what a longer, earlier list left behind. With next_ at 3 and cmd0003 and cmd0004 still
  // stored, both are deleted and the loop ends at the missing cmd0005.
  std::size_t n = next_;
  while (key_.DeleteValue(StorageKey(n))) ++n;
  // The caller's own counter is raised too, so its list and the key carry the same revision.
  ++revision;
  key_.SetDword(settings_keys::kRevision, revision);
  return !key_.failed();
}

bool CommandStore::SaveToRegistry(SettingsKey& key) {
  CommandValueWriter writer(key);
  for (const RenameCommand& command : commands_) {
    if (!writer.Add(command)) return false;  // the session rolls back: stop here
  }
  return writer.Finish(revision_);
}

void CommandStore::PutUnderName(RenameCommand command) {
  NormaliseParts(command.parts);
  // This has to run before the push, which moves command.name away and would otherwise put the new
  // entry among those erased. A replaced command loses its place: storing B again in A, B, C gives
  // A, C, B.
  std::erase_if(commands_, [&](const RenameCommand& old) { return rules_.Equal(old.name, command.name); });
  commands_.push_back(std::move(command));
}

// The list in memory already holds the command when saving fails.
bool CommandStore::StoreUnderName(RenameCommand command, SettingsKey& commandsKey) {
  PutUnderName(std::move(command));
  return SaveToRegistry(commandsKey);
}

std::u16string CommandStore::DisplayName(std::u16string_view name, std::u16string_view languageCode) {
  if (languageCode == u"de") {
    for (const GermanName& entry : kGermanNames) {
      if (entry.stored == name) return std::u16string(entry.shown);
    }
  }
  return std::u16string(name);
}

// A VELORIN_BIN_DIR that is set but empty counts as unset.
std::string CommandStore::DefaultCommandsPath() {
  const char* binDir = std::getenv("VELORIN_BIN_DIR");
  const std::string folder = binDir && *binDir ? std::string(binDir) : ProgramFolder();
  return folder + "/default.cmds";
}

}  // namespace velorin
