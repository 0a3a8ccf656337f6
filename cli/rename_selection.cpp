#include "cli/rename_selection.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sys/stat.h>

#include "cli/exit_codes.h"
#include "cli/path_arguments.h"
#include "cli/terminal_text.h"
#include "commands/stored_commands.h"
#include "engine/command_text.h"
#include "engine/number_text.h"
#include "engine/regex_name_source.h"
#include "engine/rename_types.h"
#include "platform/settings_paths.h"
#include "renamelist/adding.h"

namespace velorin::cli {
namespace {

bool IsDecimal(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// An offset as the Change Number box takes it: digits with an optional leading sign.
std::optional<std::int64_t> ParseOffset(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (!IsDecimal(text)) return std::nullopt;
  const std::int64_t value = ParseNumber(Utf8ToUtf16(text));
  return negative ? -value : value;
}

std::string Utf8(std::u16string_view text) { return Utf16ToUtf8(text); }

RenameCommand ChangeNothing() {
  RenameCommand command;
  // Built whole rather than assigned field by field: GCC 12 warns wrongly on assigning
  // u"*" to the pattern once inlined here (-Wrestrict, GCC bug 105329).
  static_cast<Selector&>(command) =
      Selector{u"*", {NamePart::Literal(u""), NamePart::Wild(), NamePart::Literal(u"")}, true};
  return command;
}

// The source of --regex's new names, or none with a message naming where it failed.
std::unique_ptr<NewNameSource> RegexSource(const CommandOptions& o, std::string& error) {
  const std::u16string pattern = Utf8ToUtf16(o.regex[0]);
  const std::u16string replacement = Utf8ToUtf16(o.regex[1]);
  RegexError fault;
  std::unique_ptr<RegexNameSource> source =
      RegexNameSource::Create(pattern, replacement, {.ignoreCase = o.ignoreCase, .global = o.global}, fault);
  if (source) return source;
  // The offset counts bytes of the argument as it was typed.
  const std::u16string_view text = fault.inReplacement ? replacement : pattern;
  const size_t offset = Utf16ToUtf8(text.substr(0, std::min(fault.offset, text.size()))).size();
  error = std::string("--regex ") + (fault.inReplacement ? "replacement" : "pattern") + " error at offset " +
          std::to_string(offset) + ": " + Utf16ToUtf8(fault.message);
  return nullptr;
}

std::string_view OverallName(RenameStatus status) {
  return status == RenameStatus::Pending ? std::string_view("Mixed") : StatusName(status);
}

}  // namespace

void AddListOptions(CLI::App& sub, ListOptions& o) {
  sub.add_flag("-r,--recursive{true}", o.select.recursiveDepth,
               "Add files of subfolders too; --recursive=DEPTH limits the levels (1: direct subfolders)");
  sub.add_option("--include", o.select.include, "Only add names that match this pattern");
  sub.add_option("--exclude", o.select.exclude, "Do not add names that match this pattern");
  sub.add_flag("--folders", o.select.folders, "Add the subfolders of each folder PATH instead of its files");

  sub.add_option("-e,--command", o.command.commandText, "A command text (the <<< >>> wrapper is optional)");
  sub.add_option("--change-text", o.command.changeText, "Change Text: replace FIND by REPLACE")
      ->expected(2)
      ->allow_extra_args(false);
  sub.add_option("--change-number", o.command.changeNumber, "Change Number: add OFFSET (+N or -N) to the first number");
  sub.add_option("--pad", o.command.pad, "With --change-number: pad the number to DIGITS digits");
  sub.add_flag("--strip", o.command.strip, "With --change-number: remove leading zeros");
  sub.add_option("--auto-text", o.command.autoText, "Auto Text: add TEXT (auto text allowed)");
  sub.add_option("--position", o.command.position, "With --auto-text: start, replace or end")
      ->check(CLI::IsMember({"start", "replace", "end"}));
  sub.add_option("-s,--stored", o.command.stored, "Use the stored command NAME");
  sub.add_option("--regex", o.command.regex,
                 "Replace the first match of the PCRE2 PATTERN in the whole name (extension included) by "
                 "REPLACEMENT: $1..$99, ${name}, $$ and auto text such as <1:3> or <d:yyyy>. Not a stored "
                 "command: it is not added to the recent commands")
      ->expected(2)
      ->allow_extra_args(false);
  sub.add_flag("--ignore-case", o.command.ignoreCase, "With --regex: letters match in either case");
  sub.add_flag("--global", o.command.global, "With --regex: replace every match, not only the first");

  sub.add_option("--sort", o.sort, "Row order: old, new, folder, size, modified or readonly, :desc to reverse");
  sub.add_flag("--json", o.json, "Print one JSON object per line");
  AddPathArguments(sub, o.paths, "Folders (their files are added) and files");
}

std::optional<RenameCommand> BuildCommand(const CommandOptions& o, std::string& error,
                                          std::unique_ptr<NewNameSource>* names) {
  // Whatever its value, an option that was given names its command.
  const int given = o.commandText.has_value() + !o.changeText.empty() + o.changeNumber.has_value() +
                    o.autoText.has_value() + o.stored.has_value() + !o.regex.empty();
  if (given > 1) {
    error = "give at most one command (--command, --change-text, --change-number, --auto-text, --stored or --regex)";
    return std::nullopt;
  }
  if ((o.pad || o.strip) && !o.changeNumber) {
    error = "--pad and --strip go with --change-number";
    return std::nullopt;
  }
  if (o.position && !o.autoText) {
    error = "--position goes with --auto-text";
    return std::nullopt;
  }
  if ((o.ignoreCase || o.global) && o.regex.empty()) {
    error = "--ignore-case and --global go with --regex";
    return std::nullopt;
  }
  RenameCommand command;
  if (o.commandText) {
    const std::u16string text = ExtractCommandText(Utf8ToUtf16(*o.commandText), false);
    if (text.empty() || !ReadCommandText(text, command)) {
      error = "Failed to paste command: invalid format.";
      return std::nullopt;
    }
    return command;
  }
  if (!o.changeText.empty()) {
    static_cast<Selector&>(command) = ChangeTextSelector(Utf8ToUtf16(o.changeText[0]), Utf8ToUtf16(o.changeText[1]));
    return command;
  }
  if (o.changeNumber) {
    const std::optional<std::int64_t> offset = ParseOffset(*o.changeNumber);
    if (!offset) {
      error = "--change-number takes a whole number with an optional sign, not '" + *o.changeNumber + "'";
      return std::nullopt;
    }
    if (o.pad && o.strip) {
      error = "--pad and --strip cannot be used together";
      return std::nullopt;
    }
    if (o.pad && (*o.pad < 1 || *o.pad > 259)) {
      error = "--pad takes a digit count from 1 to 259";
      return std::nullopt;
    }
    const ZerosMode zeros = o.pad ? ZerosMode::Pad : (o.strip ? ZerosMode::Strip : ZerosMode::Keep);
    static_cast<Selector&>(command) = ChangeNumberSelector(zeros, o.pad.value_or(4), *offset);
    return command;
  }
  if (o.autoText) {
    const std::string position = o.position.value_or("start");
    const AutoTextPosition where = position == "replace" ? AutoTextPosition::ReplaceName
                                   : position == "end"   ? AutoTextPosition::AddToEnd
                                                         : AutoTextPosition::AddToStart;
    static_cast<Selector&>(command) = AutoTextSelector(Utf8ToUtf16(*o.autoText), where);
    return command;
  }
  if (o.stored) {
    const SettingsStore settings = SettingsStore::Open(UserStorePath());
    CommandStore store;
    // A missing or unreadable default.cmds leaves no stored commands; the name is then unknown.
    LoadStoredCommands(settings, store, CommandStore::DefaultCommandsPath());
    std::optional<RenameCommand> found = FindStoredCommand(store, Utf8ToUtf16(*o.stored));
    if (!found) error = "there is no stored command named '" + *o.stored + "'";
    return found;
  }
  if (!o.regex.empty()) {
    // The pattern "*" passes every name on: the regular expression decides which match.
    std::unique_ptr<NewNameSource> source = RegexSource(o, error);
    if (!source) return std::nullopt;
    if (names) *names = std::move(source);
  }
  return ChangeNothing();
}

bool FillList(RenameList& list, const ListOptions& o, std::string& error) {
  int depth = 0;
  if (!o.select.recursiveDepth.empty()) {
    if (o.select.recursiveDepth == "true") {
      depth = kUnlimitedDepth;
    } else if (IsDecimal(o.select.recursiveDepth) && o.select.recursiveDepth.size() < 6) {
      depth = std::stoi(o.select.recursiveDepth);
    } else {
      error = "--recursive takes a depth of 0 or more, not '" + o.select.recursiveDepth + "'";
      return false;
    }
  }
  const std::u16string include = Utf8ToUtf16(o.select.include);
  const std::u16string exclude = Utf8ToUtf16(o.select.exclude);
  for (const std::string& argument : o.paths) {
    const std::filesystem::path path = std::filesystem::absolute(argument).lexically_normal();
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
      error = "no such file or folder: " + argument;
      return false;
    }
    std::u16string text = Utf8ToUtf16(path.string());
    if (S_ISDIR(info.st_mode)) {
      if (o.select.folders) {
        AddFromFolder(list, text, EntryKind::Folders, include, exclude, nullptr);
        list.holdsFolders = true;
      } else {
        AddFolderContents(list, text, depth, include, exclude);
      }
    } else if (o.select.folders) {
      error = "--folders takes folders only, not the file " + argument;
      return false;
    } else {
      AddOnePath(list, text);
    }
  }
  return true;
}

bool DisplayOrder(RenameList& list, const std::string& sort, std::vector<RenameFile*>& rows, std::string& error) {
  rows = list.ListedEntries();
  size_t foldersShown = 0;
  for (const auto& [key, folder] : list.folders) {
    for (const RenameFile& e : folder->listing) {
      if (!e.excluded) {
        ++foldersShown;
        break;
      }
    }
  }
  SortColumn column = foldersShown > 1 ? SortColumn::Folder : SortColumn::OldName;
  bool ascending = true;
  if (!sort.empty()) {
    std::string_view key = sort;
    const size_t colon = key.find(':');
    if (colon != std::string_view::npos) {
      const std::string_view direction = key.substr(colon + 1);
      if (direction != "desc" && direction != "asc") {
        error = "--sort takes KEY or KEY:desc, not '" + sort + "'";
        return false;
      }
      ascending = direction == "asc";
      key = key.substr(0, colon);
    }
    const std::optional<SortColumn> chosen = SortColumnFromName(key);
    if (!chosen) {
      error = "--sort key must be old, new, folder, size, modified or readonly, not '" + std::string(key) + "'";
      return false;
    }
    column = *chosen;
  }
  SortDisplayOrder(rows, column, ascending, list.rules().caseRules);
  return true;
}

int PrepareList(RenameList& list, const ListOptions& options, RenameCommand& command, std::vector<RenameFile*>& rows,
                std::ostream& err) {
  std::string error;
  std::unique_ptr<NewNameSource> names;
  const std::optional<RenameCommand> built = BuildCommand(options.command, error, &names);
  if (!built) {
    err << "velorin-cli: " << error << '\n';
    return kExitUsage;
  }
  command = *built;
  if (!FillList(list, options, error)) {
    err << "velorin-cli: " << error << '\n';
    return kExitUsage;
  }
  list.SetSelector(command);
  list.SetNameSource(std::move(names));
  list.RematchAll();
  if (!DisplayOrder(list, options.sort, rows, error)) {
    err << "velorin-cli: " << error << '\n';
    return kExitUsage;
  }
  list.Renumber(rows);
  return kExitOk;
}

void PrintPreview(const RenameList& list, const std::vector<RenameFile*>& rows, bool json, std::ostream& out) {
  const bool severalFolders = [&] {
    const RenameFolder* first = nullptr;
    for (const RenameFile* e : rows) {
      if (first && e->folder != first) return true;
      first = e->folder;
    }
    return false;
  }();
  size_t matched = 0;
  size_t toRename = 0;
  for (const auto& [key, folder] : list.folders) toRename += folder->renameOrder.size();
  for (const RenameFile* e : rows) matched += e->matched;

  if (json) {
    // One row object is filled again for every entry: building a fresh object per row
    // costs more than the preview itself. Keys keep the documented order.
    nlohmann::ordered_json row = {{"folder", ""}, {"old", ""},    {"new", ""},
                                  {"matched", false}, {"status", ""}, {"message", ""}};
    std::string& folderText = row["folder"].get_ref<std::string&>();
    std::string& oldText = row["old"].get_ref<std::string&>();
    std::string& newText = row["new"].get_ref<std::string&>();
    bool& matchedFlag = row["matched"].get_ref<bool&>();
    std::string& statusText = row["status"].get_ref<std::string&>();
    std::string& messageText = row["message"].get_ref<std::string&>();
    const RenameFolder* lastFolder = nullptr;
    for (const RenameFile* e : rows) {
      if (e->folder != lastFolder) {
        folderText = Utf8(e->folder->path);
        lastFolder = e->folder;
      }
      // The texts are refilled in place: their buffers serve every row.
      oldText.clear();
      AppendUtf8(oldText, e->name);
      newText.clear();
      AppendUtf8(newText, e->newName);
      matchedFlag = e->matched;
      statusText = StatusName(e->status);
      messageText.clear();
      AppendUtf8(messageText, e->message);
      out << row.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    }
    nlohmann::ordered_json summary = {{"summary",
                               {{"overallStatus", OverallName(list.overallStatus)},
                                {"hasRenames", list.hasRenames},
                                {"hasChanges", list.hasChanges},
                                {"hasReadOnly", list.hasReadOnly},
                                {"problem", Utf8(list.ProblemText())}}}};
    out << summary.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    return;
  }
  std::string line;
  for (const RenameFile* e : rows) {
    line.assign(StatusName(e->status));
    line += '\t';
    AppendUtf8(line, e->name);
    line += '\t';
    AppendUtf8(line, e->newName);
    if (severalFolders) {
      line += '\t';
      AppendUtf8(line, e->folder->path);
    }
    line += '\n';
    out << line;
  }
  out << rows.size() << " listed, " << matched << " matched, " << toRename << " to rename: "
      << OverallName(list.overallStatus) << '\n';
  if (list.overallStatus != RenameStatus::Ready) out << Utf8(list.ProblemText()) << '\n';
}

}  // namespace velorin::cli
