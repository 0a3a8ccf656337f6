/*
 * Turns the parsed options of preview and rename into a filled, matched and numbered rename list,
 * and prints it. CLI11 fills a ListOptions during parsing; PrepareList then drives the rest:
 * BuildCommand makes the command, FillList opens and adds the PATHs, the list is matched,
 * DisplayOrder sorts the rows and the list is renumbered in that order. PrintPreview expects all
 * of this to be done. The helpers hand a failure back as a message string, which PrepareList
 * writes to the error stream before it returns the exit status. The rows are pointers to the
 * list's entries, so the list must outlive them.
 */
#include "cli/rename_selection.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <filesystem>
#include <ostream>
#include <sys/stat.h>

#include "cli/exit_codes.h"
#include "cli/json_line.h"
#include "cli/name_text.h"
#include "cli/path_arguments.h"
#include "cli/terminal_text.h"
#include "commands/stored_commands.h"
#include "engine/command_text.h"
#include "engine/number_text.h"
#include "cli/paired_values.h"
#include "engine/regex_name_source.h"
#include "engine/rename_types.h"
#include "platform/path_open.h"
#include "platform/settings_paths.h"
#include "platform/system_error_text.h"
#include "platform/utf.h"
#include "renamelist/adding.h"

namespace velorin::cli {
namespace {

// The largest offset a Number part holds, either way.
constexpr std::uint64_t kMaxOffset = 9223372036854775807u;
// The deepest --recursive=DEPTH, as the desktop program's depth box allows.
constexpr std::uint64_t kMaxDepth = 32767;

// Digits only: an empty text, a sign or a space is refused, so ParseBounded takes neither "+3" nor
// "-1".
bool IsDecimal(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A whole number of `text` (digits only) no greater than `max`; nothing otherwise.
std::optional<std::uint64_t> ParseBounded(std::string_view text, std::uint64_t max) {
  std::uint64_t value = 0;
  if (!IsDecimal(text)) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too large for 64 bits comes back from from_chars as an error; one that fits is still
  // held to `max`. With a max of 32767, "007" gives 7 and "32768" gives nothing.
  if (error != std::errc() || end != text.data() + text.size() || value > max) return std::nullopt;
  return value;
}

// Why a PATH cannot be added: a dangling symbolic link and a loop of links say so.
std::string PathProblem(const std::string& argument, const std::string& path, int error) {
  int fd = -1;
  // O_NOFOLLOW opens a link itself and not its target, so fstat can tell that the PATH is a link
  // although following it has just failed. If this open fails too, the general messages below
  // serve.
  if (OpenPath(path, O_PATH | O_NOFOLLOW, fd) == 0) {
    const OpenDescriptor link(fd);
    struct stat status {};
    if (fstat(link.get(), &status) == 0 && S_ISLNK(status.st_mode)) {
      if (error == ELOOP) return "the symbolic link " + argument + " leads into a loop of links";
      if (error == ENOENT) return "the symbolic link " + argument + " points to nothing that exists";
    }
  }
  // ENOTDIR means that a part on the way is no folder, as in "a.txt/b" where a.txt is a file.
  if (error == ENOENT || error == ENOTDIR) return "no such file or folder: " + argument;
  return "cannot open " + argument + ": " + SystemErrorUtf8(error);
}

std::string Utf8(std::u16string_view text) { return Utf16ToUtf8(text); }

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
  // The fault's offset counts UTF-16 units, so the text before the fault is converted back and its
  // bytes are counted: in "é(" an offset of 2 units is reported as 3.
  const size_t offset = Utf16ToUtf8(text.substr(0, std::min(fault.offset, text.size()))).size();
  error = std::string("--regex ") + (fault.inReplacement ? "replacement" : "pattern") + " error at offset " +
          std::to_string(offset) + ": " + Utf16ToUtf8(fault.message);
  return nullptr;
}

}  // namespace

RenameListRules CommandLineRules(bool examineEveryEntry) {
  // Whatever is not set here keeps the default of RenameListRules, the examination too unless
  // every entry is asked for.
  RenameListRules rules;
  if (examineEveryEntry) rules.examination = Examination::Every;
  rules.autoText.tagReader = LinkedTagReader();
  return rules;
}

void AddSelectOptions(CLI::App& sub, SelectOptions& select) {
  // A flag takes a value only after "=": a bare -r stores "true", --recursive=2 stores "2", and in
  // "-r 2" the 2 is left over as a PATH. FillList tells these texts apart.
  sub.add_flag("-r,--recursive{true}", select.recursiveDepth,
               "Add files of subfolders too; --recursive=DEPTH limits the levels (1: direct subfolders)");
  sub.add_option("--include", select.include, "Only add names that match this pattern");
  sub.add_option("--exclude", select.exclude, "Do not add names that match this pattern");
  sub.add_flag("--folders", select.folders, "Add the subfolders of each folder PATH instead of its files");
}

void AddListOptions(CLI::App& sub, ListOptions& o) {
  AddSelectOptions(sub, o.select);

  sub.add_option("-e,--command", o.command.commandText, "A command text (the <<< >>> wrapper is optional)");
  // Exactly two values, so the PATHs that follow are not drawn into the pair. BuildCommand reads
  // elements 0 and 1 without checking the size and depends on this; --regex below is held to the
  // same.
  sub.add_option("--change-text", o.command.changeText, "Change Text: replace FIND by REPLACE")
      ->expected(2)
      ->allow_extra_args(false);
  sub.add_option("--change-number", o.command.changeNumber, "Change Number: add OFFSET (+N or -N) to the first number");
  sub.add_option("--pad", o.command.pad, "With --change-number: pad the number to DIGITS digits");
  sub.add_flag("--strip", o.command.strip, "With --change-number: remove leading zeros");
  sub.add_option("--auto-text", o.command.autoText,
                 "Auto Text: add TEXT (auto text allowed; <mp3:title> and the other <mp3:...> tags read any "
                 "audio file, <p> the date of any photo or video)");
  sub.add_option("--position", o.command.position, "With --auto-text: start, replace or end")
      ->check(CLI::IsMember({"start", "replace", "end"}));
  sub.add_option("-s,--stored", o.command.stored, "Use the stored command NAME");
  sub.add_option("--regex", o.command.regex,
                 "Replace the first match of the PCRE2 PATTERN in the whole name (extension included) by "
                 "REPLACEMENT: $1..$99, ${name}, $$ and auto text such as <1:3> or <d:yyyy>. Not a stored "
                 "command: it is not added to the recent commands")
      ->expected(2)
      ->allow_extra_args(false);
  // The hidden options fill the same two vectors, so BuildCommand need not know which spelling a
  // pair arrived in.
  AddPairedValueOptions(sub, o.command.changeText, o.command.regex);
  sub.add_flag("--ignore-case", o.command.ignoreCase, "With --regex: letters match in either case");
  sub.add_flag("--global", o.command.global, "With --regex: replace every match, not only the first");

  sub.add_option("--sort", o.sort,
                 "Row order: old, new, folder, size, modified, readonly or taken (photo date, files without one last), "
                 ":desc to reverse");
  sub.add_flag("--json", o.json, "Print one JSON object per line");
  // The empty group name is what keeps this option out of CLI11's help.
  sub.add_flag("--examine-every-entry", o.examineEveryEntry, "Examine every entry as its folder is read")->group("");
  AddPathArguments(sub, o.paths, "Folders (their files are added) and files");
}

// Checks the combination of options first, then takes the one branch whose option was given. With
// no command option, or with --regex, control falls through to the command that changes nothing.
std::optional<RenameCommand> BuildCommand(const CommandOptions& o, std::string& error, int& status,
                                          std::unique_ptr<NewNameSource>* names) {
  // Set in advance so that each usage error can simply return; the branches for an unreadable
  // store overwrite it. It keeps this value on success too, so callers may use it only when no
  // command is returned.
  status = kExitUsage;
  // Whatever its value, an option that was given names its command.
  const int given = o.commandText.has_value() + !o.changeText.empty() + o.changeNumber.has_value() +
                    o.autoText.has_value() + o.stored.has_value() + !o.regex.empty();
  // Presence is counted, not content: --command "" together with --stored x makes 2 and is
  // refused.
  if (given > 1) {
    error = "give at most one command (--command, --change-text, --change-number, --auto-text, --stored or --regex)";
    return std::nullopt;
  }
  // The three checks from here on turn a modifier without its command into an error; otherwise the
  // branches below would ignore it silently.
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
    // Only the Selector base is assigned; what RenameCommand adds to it keeps its default. The
    // other branches that build a selector do the same.
    static_cast<Selector&>(command) = ChangeTextSelector(Utf8ToUtf16(o.changeText[0]), Utf8ToUtf16(o.changeText[1]));
    return command;
  }
  if (o.changeNumber) {
    const std::optional<std::int64_t> offset = ReadWholeOffset(Utf8ToUtf16(*o.changeNumber));
    if (!offset) {
      error = "--change-number takes a whole number from -" + std::to_string(kMaxOffset) + " to +" +
              std::to_string(kMaxOffset) + ", not '" + *o.changeNumber + "'";
      return std::nullopt;
    }
    // Looked at only after the offset has been read, so a malformed offset is reported before a
    // wrong --pad.
    if (o.pad && o.strip) {
      error = "--pad and --strip cannot be used together";
      return std::nullopt;
    }
    if (o.pad && (*o.pad < 1 || *o.pad > 259)) {
      error = "--pad takes a digit count from 1 to 259";
      return std::nullopt;
    }
    // "+5" with --pad 3 gives Pad, 3 digits and offset 5. Without --pad the selector still needs a
    // digit count and is handed 4, next to Strip or Keep.
    const ZerosMode zeros = o.pad ? ZerosMode::Pad : (o.strip ? ZerosMode::Strip : ZerosMode::Keep);
    static_cast<Selector&>(command) = ChangeNumberSelector(zeros, o.pad.value_or(4), *offset);
    return command;
  }
  if (o.autoText) {
    // The option's IsMember check admits only start, replace and end, so the last case below is
    // "start" and not a catch-all for misspelled words.
    const std::string position = o.position.value_or("start");
    const AutoTextPosition where = position == "replace" ? AutoTextPosition::ReplaceName
                                   : position == "end"   ? AutoTextPosition::AddToEnd
                                                         : AutoTextPosition::AddToStart;
    static_cast<Selector&>(command) = AutoTextSelector(Utf8ToUtf16(*o.autoText), where);
    return command;
  }
  if (o.stored) {
    const SettingsStore settings = SettingsStore::Open(UserStorePath());
    if (!settings.usable()) {
      error = DescribeDamage(*settings.damage());
      // The options were well formed and the trouble lies in the store, hence the problem status
      // in place of the usage one.
      status = kExitProblem;
      return std::nullopt;
    }
    CommandStore store;
    // A missing or unreadable default.cmds leaves no stored commands; the name is then
    // unknown. A store that cannot be read is another matter.
    if (auto problem = LoadStoredCommands(settings, store, CommandStore::DefaultCommandsPath());
        problem && problem->store.failed) {
      error = Utf16ToUtf8(problem->Message());
      status = kExitProblem;
      return std::nullopt;
    }
    std::optional<RenameCommand> found = FindStoredCommand(store, Utf8ToUtf16(*o.stored));
    // An unknown name keeps the usage status; `found` is empty then and is returned as it is.
    if (!found) error = "there is no stored command named '" + *o.stored + "'";
    return found;
  }
  if (!o.regex.empty()) {
    // The pattern "*" passes every name on: the regular expression decides which match.
    std::unique_ptr<NewNameSource> source = RegexSource(o, error);
    if (!source) return std::nullopt;
    // Without `names` the pattern has still been compiled and its errors reported, but the source
    // is dropped, and the returned command alone changes nothing.
    if (names) *names = std::move(source);
  }
  // Reached both with no command option at all and with a valid --regex, whose new names come from
  // the source and not from this selector.
  static_cast<Selector&>(command) = ChangeNothingSelector();
  return command;
}

// Adds the PATHs one by one and stops at the first that fails. Those before it are in the list by
// then, so after false the list is only partly filled and must not be used; PrepareList returns at
// once.
bool FillList(RenameList& list, const ListOptions& o, std::string& error) {
  int depth = 0;
  if (!o.select.recursiveDepth.empty()) {
    // No option and --recursive=0 both leave the depth at 0. A malformed depth is refused here,
    // before the first PATH is opened.
    if (o.select.recursiveDepth == "true") {
      depth = kUnlimitedDepth;
    } else if (const auto levels = ParseBounded(o.select.recursiveDepth, kMaxDepth)) {
      depth = static_cast<int>(*levels);
    } else {
      error = "--recursive takes a depth from 0 to " + std::to_string(kMaxDepth) + ", not '" + o.select.recursiveDepth +
              "'";
      return false;
    }
  }
  const std::u16string include = Utf8ToUtf16(o.select.include);
  const std::u16string exclude = Utf8ToUtf16(o.select.exclude);
  for (const std::string& argument : o.paths) {
    // "." and ".." are resolved on the text alone, without looking at symbolic links: from
    // /home/u, "photos/../music" becomes /home/u/music. Messages still quote the argument as
    // typed.
    const std::filesystem::path path = std::filesystem::absolute(argument).lexically_normal();
    // Opened relative to open folders on the way, so a path of any depth is found.
    int fd = -1;
    // Without O_NOFOLLOW a link at the end is followed, so a link to a folder counts as a folder
    // in the S_ISDIR test below. O_PATH needs no read permission on the target itself; it serves
    // only to find out what the PATH is.
    if (const int openError = OpenPath(path.native(), O_PATH, fd)) {
      error = PathProblem(argument, path.native(), openError);
      return false;
    }
    struct stat info {};
    const OpenDescriptor opened(fd);
    if (fstat(opened.get(), &info) != 0) {
      error = PathProblem(argument, path.native(), errno);
      return false;
    }
    std::u16string text = Utf8ToUtf16(path.string());
    if (S_ISDIR(info.st_mode)) {
      if (o.select.folders) {
        // The depth is not passed on here, so --recursive is checked but has no effect together
        // with --folders.
        AddFromFolder(list, text, EntryKind::Folders, include, exclude, nullptr);
      } else {
        AddFolderContents(list, text, depth, include, exclude);
      }
    } else if (o.select.folders) {
      error = "--folders takes folders only, not the file " + argument;
      return false;
    } else {
      // A PATH that is not a folder is added as named: --include and --exclude are passed on only
      // for the contents of folders.
      AddOnePath(list, text);
    }
  }
  return true;
}

// `rows` is replaced, not appended to, and is already filled with the unsorted entries when a
// malformed key makes this return false.
bool DisplayOrder(RenameList& list, const std::string& sort, std::vector<RenameFile*>& rows, std::string& error) {
  rows = list.ListedEntries();
  // With files from several folders the default order is by folder, otherwise by old name; a given
  // --sort key replaces either.
  SortColumn column = list.ListsSeveralFolders() ? SortColumn::Folder : SortColumn::OldName;
  bool ascending = true;
  if (!sort.empty()) {
    std::string_view key = sort;
    // Split at the first colon: "size:desc" gives the key "size" in descending order. "size:" has
    // an empty direction and is refused, as is "size:desc:x".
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
      error = "--sort key must be old, new, folder, size, modified, readonly or taken, not '" + std::string(key) + "'";
      return false;
    }
    column = *chosen;
  }
  // The keys of the chosen column are read before the sort that compares rows by them.
  ReadSortKeys(rows, column);
  SortDisplayOrder(rows, column, ascending, list.rules().caseRules);
  return true;
}

int PrepareList(RenameList& list, const ListOptions& options, RenameCommand& command, std::vector<RenameFile*>& rows,
                std::ostream& err, std::unique_ptr<MatchedEntryPreload>* preload) {
  std::string error;
  std::unique_ptr<NewNameSource> names;
  int status = kExitOk;
  // The command comes before the PATHs, so a mistake in it is reported without reading a folder.
  const std::optional<RenameCommand> built = BuildCommand(options.command, error, status, &names);
  if (!built) {
    err << "velorin-cli: " << error << '\n';
    return status;
  }
  command = *built;
  if (!FillList(list, options, error)) {
    err << "velorin-cli: " << error << '\n';
    return kExitUsage;
  }
  // Selector and name source both have to be in place before RematchAll, which applies them to the
  // entries. `names` is null here unless --regex was given.
  list.SetSelector(command);
  list.SetNameSource(std::move(names));
  list.RematchAll();
  // The summary's hasReadOnly looks at every matched entry: examined before the rows are
  // taken, so one found gone is no row, as with a folder read that examines everything.
  if (options.json) list.ExamineMatched();
  // Needs the result of RematchAll, and starts ahead of the sort so that the look-ups can run
  // alongside it. The caller owns the object even if the sort key below is refused; RunRename
  // declares its pointer after the list, so it is destroyed first.
  if (preload) *preload = std::make_unique<MatchedEntryPreload>(list);
  if (!DisplayOrder(list, options.sort, rows, error)) {
    err << "velorin-cli: " << error << '\n';
    return kExitUsage;
  }
  // Numbers follow the display order, so this has to come after the sort and before the new names
  // are printed.
  list.Renumber(rows);
  return kExitOk;
}

bool ReportUnreadFolders(const RenameList& list, std::ostream& err) {
  const std::vector<const RenameFolder*> unread = UnreadFolders(list);
  // Written to `err` and not among the rows, so the JSON lines on the output stay readable by a
  // program.
  for (const RenameFolder* folder : unread) {
    err << "velorin-cli: skipped the folder " << Utf8(folder->path) << ": " << SystemErrorUtf8(folder->readError)
        << '\n';
  }
  return !unread.empty();
}

// Expects a list that PrepareList has finished. Rows are printed in the order given; the number to
// rename and the overall status come from the whole list.
void PrintPreview(RenameList& list, const std::vector<RenameFile*>& rows, bool json, std::ostream& out) {
  const bool severalFolders = list.ListsSeveralFolders();
  size_t matched = 0;
  size_t toRename = 0;
  // Entries that belong to a cycle are held apart from the plain order, so both are added up: a
  // folder with 3 entries in renameOrder and one cycle of 2 counts 5.
  for (const auto& [key, folder] : list.folders()) {
    toRename += folder->renameOrder.size();
    for (const RenameCycle& cycle : folder->cycles) toRename += cycle.entries.size();
  }
  for (const RenameFile* e : rows) matched += e->matched;

  if (json) {
    // One line buffer serves every row: a row costs no allocation.
    JsonLine line;
    std::string folderBytes, folderJson;  // written again only when the folder changes
    const RenameFolder* lastFolder = nullptr;
    for (const RenameFile* e : rows) {
      // Compared by pointer, with null before the first row so that it always writes the text.
      // Rows sorted by another column may switch folders often; the output stays right and only
      // the saving is lost.
      if (e->folder != lastFolder) {
        folderBytes.clear();
        AppendUtf8(folderBytes, e->folder->path);
        folderJson.clear();
        AppendJsonName(folderJson, folderBytes);
        lastFolder = e->folder;
      }
      line.Begin();
      line.Key("folder").Json(folderJson);
      line.Key("old").Name(e->name);
      line.Key("new").Name(e->newName);
      line.Key("matched").Bool(e->matched);
      line.Key("status").Text(StatusName(e->status));
      line.Key("message").Name(e->message());
      out << line.End().text();
    }
    // The summary is an object nested under its own key, which lets a reader tell it from a row.
    // "problem" is written whatever the status, and no reasons follow it as in the text form,
    // since each row carries its own message.
    line.Begin().Key("summary").BeginObject();
    line.Key("overallStatus").Text(StatusName(list.overallStatus()));
    line.Key("hasRenames").Bool(list.hasRenames());
    line.Key("hasChanges").Bool(list.hasChanges());
    line.Key("hasReadOnly").Bool(list.hasReadOnly());
    line.Key("problem").Text(Utf8(list.ProblemText()));
    out << line.EndObject().End().text();
    return;
  }
  std::string line;
  std::string bytes;  // one name's bytes, reused
  // Appends to the `line` being built, so each row has to reset `line` first, as assign and clear
  // do below.
  const auto appendName = [&](std::u16string_view text) {
    bytes.clear();
    AppendUtf8(bytes, text);
    AppendNameText(line, bytes);
  };
  for (const RenameFile* e : rows) {
    line.assign(StatusName(e->status));
    line += '\t';
    appendName(e->name);
    line += '\t';
    appendName(e->newName);
    // The folder is a fourth column that exists only when the list spans several folders;
    // otherwise a row ends after status, old name and new name.
    if (severalFolders) {
      line += '\t';
      appendName(e->folder->path);
    }
    line += '\n';
    out << line;
  }
  out << rows.size() << " listed, " << matched << " matched, " << toRename
      << " to rename: " << StatusName(list.overallStatus()) << '\n';
  // A Ready list ends with the counts; the lines below are for a list that has a problem or
  // nothing to do.
  if (list.overallStatus() == RenameStatus::Ready) return;
  out << Utf8(list.ProblemText()) << '\n';
  // The general text does not say why a command could not be used on a name (the
  // regular expression's match limit, say): each such row's own reason follows.
  for (const RenameFile* e : rows) {
    // Other statuses are covered by the general text above, and a row without a message would add
    // nothing but its name.
    if (e->status != RenameStatus::InvalidCommand || e->message().empty()) continue;
    line.clear();
    appendName(e->name);
    line += ": ";
    AppendUtf8(line, e->message());
    line += '\n';
    out << line;
  }
}

}  // namespace velorin::cli
