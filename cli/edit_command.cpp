/*
 * Lets the user rename files by editing a list of their names. RunEdit lists the entries, writes
 * one name per line to a temporary file, runs the editor on it and reads the names back by
 * position. It then lists the entries again under a lock and goes on only if folders and names
 * match the first listing, so each edited name lands on its own row. Preview, question and rename
 * into the history follow. The loop comes round again only when the user chooses to edit again;
 * every other path returns, and NamesFile deletes the temporary file.
 */
#include "cli/edit_command.h"

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>

#include "cli/exit_codes.h"
#include "platform/system_error_text.h"
#include "cli/json_line.h"
#include "cli/move_monitor.h"
#include "cli/names_file.h"
#include "cli/rename_command.h"
#include "cli/text_editor.h"
#include "platform/utf.h"
#include "renamelist/rename_execution.h"

namespace velorin::cli {
namespace {

// The names file in the temporary folder, readable by its owner only, removed at the end.
class NamesFile {
 public:
  // On failure returns nothing and puts an errno value in `error`. The NamesFile is built as soon
  // as the file exists, so each later return has an owner that deletes it.
  static std::optional<NamesFile> Create(const std::string& text, int& error) {
    const char* folder = std::getenv("TMPDIR");
    // A TMPDIR that is unset, empty or relative gives /tmp. mkostemps overwrites the six X in this
    // string, and its 4 is the length of ".txt", the ending it must leave alone.
    std::string path = std::string(folder && *folder == '/' ? folder : "/tmp") + "/velorin-edit-XXXXXX.txt";
    const int fd = mkostemps(path.data(), 4, O_CLOEXEC);
    if (fd < 0) {
      error = errno;
      return std::nullopt;
    }
    NamesFile file(path);
    std::string_view rest = text;
    while (!rest.empty()) {
      const ssize_t wrote = write(fd, rest.data(), rest.size());
      if (wrote < 0 && errno == EINTR) continue;
      // A write may take only part of the text, so the rest is offered again. One that takes
      // nothing counts as EIO, since trying again could go on forever.
      if (wrote <= 0) {
        error = wrote < 0 ? errno : EIO;
        close(fd);
        return std::nullopt;
      }
      rest.remove_prefix(static_cast<std::size_t>(wrote));
    }
    // A close can report a write error that came late; without this check the editor could open an
    // incomplete list.
    if (close(fd) != 0) {
      error = errno;
      return std::nullopt;
    }
    return file;
  }
  // The moved-from object forgets its path. Otherwise its destructor would delete the file as
  // Create hands it to the caller.
  NamesFile(NamesFile&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }
  NamesFile(const NamesFile&) = delete;
  NamesFile& operator=(const NamesFile&) = delete;
  ~NamesFile() {
    if (!path_.empty()) unlink(path_.c_str());
  }
  const std::string& path() const { return path_; }

 private:
  explicit NamesFile(std::string path) : path_(std::move(path)) {}
  std::string path_;
};

RenameListRules EditRules() {
  RenameListRules rules = CommandLineRules();
  // Names typed one by one often go round (a to b, b to a).
  rules.cyclesThroughTemporaryNames = true;
  return rules;
}

std::vector<ListedName> NamesOf(const std::vector<RenameFile*>& rows) {
  std::vector<ListedName> names;
  names.reserve(rows.size());
  for (const RenameFile* e : rows) names.push_back({Utf16ToUtf8(e->folder->path), Utf16ToUtf8(e->name)});
  return names;
}

// Asks on `err` and reads the answer from `in`; true for an answer starting with one of
// `yes` (an empty answer or the end of the input is no).
bool Ask(std::istream& in, std::ostream& err, std::string_view question, std::string_view yes) {
  err << question << std::flush;
  std::string answer;
  if (!std::getline(in, answer)) {
    err << '\n';
    return false;
  }
  // Only the first character counts: "yes" passes for "yY", while " y" with a leading space is a
  // no.
  return !answer.empty() && yes.find(answer[0]) != std::string_view::npos;
}

bool EditAgain(std::istream& in, std::ostream& err) {
  return Ask(in, err, "Edit the names again (e) or give up (g)? [e/G] ", "eEyY");
}

}  // namespace

int RunEdit(const EditOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
  std::vector<ListedName> listed;
  bool skipped = false;
  {
    // This list lives only in this block. The editor may stay open for a long time, and only the
    // names as text and `skipped` are kept meanwhile.
    RenameList list(EditRules());
    RenameCommand command;
    std::vector<RenameFile*> rows;
    if (const int status = PrepareList(list, options.list, command, rows, err); status != kExitOk) return status;
    skipped = ReportUnreadFolders(list, err);
    listed = NamesOf(rows);
  }
  if (listed.empty()) {
    out << "There are no files to be renamed.\n";
    return skipped ? kExitProblem : kExitOk;
  }
  const NamesText written = WriteNamesText(listed);
  int error = 0;
  const std::optional<NamesFile> file = NamesFile::Create(written.text, error);
  if (!file) {
    err << "velorin-cli: cannot write the names file for the editor: " << SystemErrorUtf8(error) << '\n';
    return kExitProblem;
  }
  const TextEditor editor = ChooseTextEditor();
  std::size_t line = written.firstNameLine;
  for (;;) {
    out << std::flush;
    err << std::flush;
    const ProgramRun ran = EditFile(editor, file->path(), line);
    // 127: what a wrapper such as env(1) ends with when it finds no such program.
    if (ran.startError != 0) {
      err << "velorin-cli: cannot start the editor " << editor.command << ": " << SystemErrorUtf8(ran.startError)
          << " (set VISUAL or EDITOR); nothing was renamed\n";
      return kExitProblem;
    }
    if (ran.signal == 0 && ran.exitStatus == 127) {
      // The editor started, and what it ran in turn was not found: its status says so.
      err << "velorin-cli: the editor " << editor.command << " exited with status 127 (a command it runs was not "
          << "found; set VISUAL or EDITOR); nothing was renamed\n";
      return kExitProblem;
    }
    if (!ran.ok()) {
      err << "velorin-cli: the editor "
          << (ran.signal ? "was ended by signal " + std::to_string(ran.signal)
                         : "ended with status " + std::to_string(ran.exitStatus))
          << "; nothing was renamed\n";
      return kExitProblem;
    }
    // Opened by path on each round, so a file the editor replaced rather than rewrote is read too.
    // One that cannot be opened gives an empty text, which ReadNamesText reports as a problem
    // because at least one name is expected.
    std::ifstream read(file->path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(read)), std::istreambuf_iterator<char>());
    const ReadNamesResult names = ReadNamesText(text, listed.size());
    if (names.problem) {
      err << "velorin-cli: line " << names.problem->line << ": " << names.problem->text << '\n';
      if (EditAgain(in, err)) {
        // The temporary file is not written again, so the user's edits are kept and the editor
        // opens at the line that did not read.
        line = names.problem->line;
        continue;
      }
      err << "velorin-cli: nothing was renamed\n";
      return kExitProblem;
    }
    bool changed = false;
    // With no problem reported there is one name per listed entry, and index i means the same
    // entry in both.
    for (std::size_t i = 0; i < listed.size(); ++i) changed |= names.names[i] != listed[i].name;
    if (!changed) {
      out << "No name was changed.\n";
      return skipped ? kExitProblem : kExitOk;
    }

    // From here on no other rename runs: the folders are read again, so the preview
    // shows them as they are now, and the names go to the entries they were written for.
    const std::optional<FileLock> lock = LockRun(err);
    if (!lock) return kExitProblem;
    RenameList list(EditRules());
    RenameCommand command;
    std::vector<RenameFile*> rows;
    if (const int status = PrepareList(list, options.list, command, rows, err); status != kExitOk) return status;
    const std::vector<ListedName> now = NamesOf(rows);
    // Compared place by place, as the names have no other link to their entries. With --sort size,
    // a file that only grew can change places and stop the run here.
    bool same = now.size() == listed.size();
    for (std::size_t i = 0; same && i < now.size(); ++i) {
      same = now[i].folder == listed[i].folder && now[i].name == listed[i].name;
    }
    if (!same) {
      err << "velorin-cli: the listed files changed while the names were edited; nothing was renamed\n";
      return kExitProblem;
    }
    // Every new name is set before ValidateNewNames looks at them: in a swap of a and b, the first
    // row alone would seem to clash with the second.
    for (std::size_t i = 0; i < rows.size(); ++i) {
      rows[i]->newName = Utf8ToUtf16(names.names[i]);
      rows[i]->status = RenameStatus::Ready;
    }
    list.ValidateNewNames();
    PrintPreview(list, rows, options.list.json, out);
    if (list.overallStatus() != RenameStatus::Ready) {
      out << std::flush;
      if (EditAgain(in, err)) {
        // No line number comes with a preview problem, so the editor opens at the first name, with
        // the edits still in place.
        line = written.firstNameLine;
        continue;
      }
      err << "velorin-cli: nothing was renamed\n";
      return kExitProblem;
    }
    out << std::flush;
    if (!options.yes && !Ask(in, err, "Rename as shown? [y/N] ", "yY")) {
      err << "velorin-cli: nothing was renamed\n";
      return kExitProblem;
    }

    MoveMonitor monitor(out, options.list.json, options.keepGoing, TerminalProgress::StandardErrorIsTerminal());
    const HistoryRename renamed =
        RenameIntoHistory(list, monitor, u"Names edited in " + Utf8ToUtf16(editor.Name()), err);
    const RenameOutcome& outcome = renamed.outcome;
    const bool finished = renamed.journalComplete;
    if (outcome.messageNumber != 0) {
      if (options.list.json) {
        out << JsonLine().Begin().Key("message").Text(Utf16ToUtf8(outcome.message)).End().text();
      } else {
        out << Utf16ToUtf8(outcome.message) << '\n';
      }
      return skipped ? kExitProblem : kExitOk;
    }
    if (outcome.refused) return kExitProblem;
    if (outcome.failed > 0) {
      err << "velorin-cli: " << outcome.failed << (outcome.failed == 1 ? " rename failed" : " renames failed")
          << (outcome.cancelled ? ", and renaming stopped" : "")
          << "; velorin-cli undo moves back every file renamed, also one left under a temporary name\n";
    }
    // Every move can succeed and the status still be 1: a folder that could not be read or an
    // incomplete journal counts as a problem too.
    return outcome.failed == 0 && finished && !skipped ? kExitOk : kExitProblem;
  }
}

// The callback shares ownership of the options because parsing, which fills them and then runs it,
// happens after this function has returned. `exitCode` is held by reference and must outlive the
// parse.
void AddEditCommand(CLI::App& app, int& exitCode) {
  auto options = std::make_shared<EditOptions>();
  CLI::App* sub = app.add_subcommand(
      "edit",
      "Change the names of the listed files in your text editor ($VISUAL, $EDITOR), see the preview, then "
      "rename");
  AddSelectOptions(*sub, options->list.select);
  sub->add_option("--sort", options->list.sort,
                  "Line order: old, new, folder, size, modified, readonly or taken, :desc to reverse");
  sub->add_flag("--json", options->list.json, "Print the preview and the renames as one JSON object per line");
  sub->add_flag("-y,--yes", options->yes, "Rename after the preview without asking");
  sub->add_flag("--keep-going", options->keepGoing, "After a failed rename, go on with the other files");
  sub->add_option("PATH", options->list.paths, "Folders (their files are listed) and files")->required();
  sub->callback([options, &exitCode] { exitCode = RunEdit(*options, std::cin, std::cout, std::cerr); });
}

}  // namespace velorin::cli
