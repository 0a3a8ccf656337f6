/*
 * Moves the stored commands between a CommandStore in memory and the "Commands" key, with a
 * commands file as the source when that key is missing or when a file is imported. A plain load, a
 * plain save and an import each open a key of their own, while StoredCommandsChange first takes a
 * write session and then loads and saves under it. Writes count only once they are committed, so
 * the functions that save take their result from Close.
 */
#include "commands/stored_commands.h"

#include "commands/settings_keys.h"
#include "platform/utf.h"

namespace velorin {
namespace {

StoredCommandsProblem StoreProblem(StoreError error) {
  StoredCommandsProblem problem;
  problem.store = std::move(error);
  // Set even when the given error lacks it, because ready() tells a store failure from a file
  // failure by this flag.
  problem.store.failed = true;
  return problem;
}

}  // namespace

std::u16string StoredCommandsProblem::Message() const {
  if (file) return file->Message();
  return u"The stored commands cannot be read or saved in the settings store (" + Utf8ToUtf16(store.text) + u").";
}

std::optional<StoredCommandsProblem> LoadStoredCommands(const SettingsStore& settings, CommandStore& store,
                                                        const std::string& defaultCommandsPath) {
  StoreError error;
  if (auto key = settings.OpenKey(settings_keys::kCommands, KeyAccess::Read, &error)) {
    if (!store.LoadFromRegistry(*key)) {
      store.Clear();
      return StoreProblem(key->error());
    }
    return std::nullopt;
  }
  // OpenKey gives nothing both for a missing key and for a failed read. Only this flag tells them
  // apart, so the test has to come before the import.
  if (error.failed) return StoreProblem(std::move(error));
  if (auto fileError = store.ImportFile(defaultCommandsPath)) return StoredCommandsProblem{std::move(fileError), {}};
  return std::nullopt;
}

bool SaveStoredCommands(const SettingsStore& settings, CommandStore& store) {
  auto key = settings.CreateKey(settings_keys::kCommands);
  if (!key) return false;
  // A write refused in here makes Close return false, so the result below covers both steps.
  store.SaveToRegistry(*key);
  return key->Close();
}

StoredCommandsChange::StoredCommandsChange(const SettingsStore& settings, const std::string& defaultCommandsPath)
    : settings_(settings) {
  StoreError error;
  // Taken before the load: in the other order another process could save between the two, and Save
  // would then write over its commands.
  session_ = settings_.OpenKey(u"", KeyAccess::Write, &error);
  if (!session_) {
    writeError_ = std::move(error);
    return;
  }
  loadProblem_ = LoadStoredCommands(settings_, commands_, defaultCommandsPath);
}

bool StoredCommandsChange::Save(StoreError& error) {
  error = {};
  if (!ready()) {
    // Without writeError_, not being ready means that loadProblem_ is set with store.failed, so it
    // can be dereferenced.
    error = writeError_ ? *writeError_ : loadProblem_->store;
    return false;
  }
  auto key = settings_.CreateKey(settings_keys::kCommands, &error);
  if (!key) return false;
  commands_.SaveToRegistry(*key);
  key->Close();
  // The outcome is the session's, not the key's, which is why the error is read from session_ as
  // well.
  if (session_->Close()) return true;
  error = session_->error();
  return false;
}

std::optional<StoredCommandsProblem> ImportStoredCommands(const SettingsStore& settings, const std::string& path) {
  std::string bytes;
  if (auto fileError = ReadCommandsFileBytes(path, bytes)) return StoredCommandsProblem{std::move(fileError), {}};
  const CaseRules rules = CaseRules::User();
  // First look: is it a commands file at all? The first command that reads ends the
  // look; without one the whole file has been read.
  const CommandsFileSummary look =
      ReadCommandsFile(bytes, EightBitText::Utf8, rules, [](RenameCommand&) { return false; });
  if (auto refusal = look.Refusal()) {
    return StoredCommandsProblem{CommandFileError{kReadCommandsFailedId, Utf8ToUtf16(path), *refusal}, {}};
  }

  StoreError error;
  auto key = settings.CreateKey(settings_keys::kCommands, &error);
  if (!key) return StoreProblem(std::move(error));
  std::uint32_t revision = 0;
  // Read before the writer starts, so Finish gets the revision from before the import; a missing
  // value or one that is not a DWORD counts as 0.
  if (auto value = key->QueryValue(settings_keys::kRevision)) revision = value->Dword().value_or(0);
  CommandValueWriter writer(*key);
  ReadCommandsFile(bytes, EightBitText::Utf8, rules, [&](RenameCommand& command) { return writer.Add(command); });
  writer.Finish(revision);
  if (!key->Close()) return StoreProblem(key->error());
  return std::nullopt;
}

std::optional<RenameCommand> FindStoredCommand(const CommandStore& store, std::u16string_view name) {
  for (const RenameCommand& command : store.commands()) {
    if (store.rules().Equal(command.name, name)) return command;
  }
  return std::nullopt;
}

}  // namespace velorin
