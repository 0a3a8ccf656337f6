/*
 * Calls the functions behind `velorin-cli commands` inside the test process and checks their exit
 * status, their output and the revision number kept in the store. The fixture writes a file with
 * two default commands but no store, so a test starts in the state before a user's first save.
 * Changes go through Call, which keeps the printed text in two shared streams; List and Revision
 * then read the store back. The last test takes the same route through the command line parser,
 * with the store named by the environment.
 */
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/commands_command.h"
#include "cli/exit_codes.h"
#include "commands/command_store.h"
#include "commands/settings_keys.h"
#include "engine/command_text.h"
#include "platform/settings_store.h"
#include "platform/utf.h"
#include "testsupport/temp_folder.h"

namespace velorin::cli {
namespace {

namespace fs = std::filesystem;

class CommandsCli : public ::testing::Test {
 protected:
  void SetUp() override {
    paths_ = CommandsPaths{Path("settings.db"), Path("default.cmds")};
    // The defaults are written by the same class that later reads them, so the test needs no
    // hand-made commands file.
    CommandStore defaults;
    for (const char* text : {"'Strip spaces' E '' {*} {' ' ''} {* ' ' ''}", "'Capitalize' E '' {* T}"}) {
      RenameCommand command;
      ASSERT_TRUE(ReadCommandText(U16(text), command));
      defaults.commands().push_back(command);
    }
    // ExportFile returns something that converts to true on failure, hence the ASSERT_FALSE.
    ASSERT_FALSE(defaults.ExportFile(paths_.defaults));
  }
  std::string Path(const std::string& name) const { return temp_.PathOf(name); }

  // Runs one of the Run functions and keeps what it printed.
  template <typename Run>
  int Call(Run run) {
    // Both streams are emptied first, so they hold the output of the latest call only. List goes
    // through here too: a message in `err_` has to be checked before the next List.
    out_.str("");
    err_.str("");
    return run(out_, err_);
  }

  std::string List() {
    EXPECT_EQ(Call([&](auto& out, auto& err) { return RunCommandsList(paths_, out, err); }), kExitOk) << err_.str();
    return out_.str();
  }

  // Opens the store anew on each call, so it reports what was really saved. No key, no value and a
  // value without a number all give nullopt, which the tests take to mean that nothing has been
  // saved.
  std::optional<std::uint32_t> Revision() const {
    const SettingsStore store = SettingsStore::Open(paths_.store);
    auto key = store.OpenKey(settings_keys::kCommands, KeyAccess::Read);
    if (!key) return std::nullopt;
    auto value = key->QueryValue(settings_keys::kRevision);
    return value ? value->Dword() : std::nullopt;
  }

  velorin::testing::TempFolder temp_;
  CommandsPaths paths_;
  std::ostringstream out_, err_;
};

TEST_F(CommandsCli, ListShowsTheDefaultCommandsUntilTheFirstSave) {
  EXPECT_EQ(List(), "Strip spaces\nCapitalize\n");
  EXPECT_EQ(Revision(), std::nullopt) << "listing writes nothing";

  // With no store and no defaults file there is nothing to list, and that is reported as a
  // problem, not shown as an empty list.
  fs::remove(paths_.defaults);
  EXPECT_EQ(Call([&](auto& out, auto& err) { return RunCommandsList(paths_, out, err); }), kExitProblem);
  EXPECT_EQ(err_.str(),
            "Failed to read the commands from the file \"" + paths_.defaults + "\"\n(No such file or directory)\n");
}

TEST_F(CommandsCli, AddStoresUnderTheNameAndReplacesOneOfTheSameNameAtTheEnd) {
  EXPECT_EQ(Call([&](auto& out, auto& err) { return RunCommandsAdd(paths_, "Upper", "<<< {* U} >>>", out, err); }),
            kExitOk);
  // The first save stores the defaults together with the new command; otherwise adding one command
  // would make the other two vanish.
  EXPECT_EQ(List(), "Strip spaces\nCapitalize\nUpper\n");
  EXPECT_EQ(Revision(), 1u);

  EXPECT_EQ(Call([&](auto& out, auto& err) {
              // The name argument wins over the name inside the text. It matches "Strip spaces"
              // despite the different case, so that command leaves the first place and the new one
              // goes to the end, in the spelling just given.
              return RunCommandsAdd(paths_, "strip spaces", "'ignored name' E '' {* '_' ''}", out, err);
            }),
            kExitOk);
  EXPECT_EQ(List(), "Capitalize\nUpper\nstrip spaces\n");
  EXPECT_EQ(Revision(), 2u);

  EXPECT_EQ(Call([&](auto& out, auto& err) { return RunCommandsShow(paths_, "STRIP SPACES", out, err); }), kExitOk);
  EXPECT_EQ(out_.str(), "'strip spaces' E '' {* '_' ''}\n");
}

TEST_F(CommandsCli, BadAddsChangeNothing) {
  struct Case {
    const char* label;
    const char* name;
    const char* text;
    std::string message;
  };
  const Case cases[] = {
      {"text that does not read", "Name", "{*", "Failed to paste command: invalid format.\n"},
      {"no name", "", "{*}",
       "You haven't entered a name.  Commands names must contain at least one character.  (Press F1 for help).\n"},
      {"a line break in the name", "Two\nlines", "{*}", "A command name cannot hold a line break.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Call([&](auto& out, auto& err) { return RunCommandsAdd(paths_, c.name, c.text, out, err); }), kExitUsage);
    EXPECT_EQ(err_.str(), c.message);
    // Still no revision: a refused add does not even store the defaults, so each case starts from
    // the same state.
    EXPECT_EQ(Revision(), std::nullopt);
  }
}

TEST_F(CommandsCli, RemoveDeletesEveryCommandOfTheNameInAnyCase) {
  // There is no store yet, so the command is taken out of the defaults and the remaining one is
  // saved as revision 1.
  EXPECT_EQ(Call([&](auto& out, auto& err) { return RunCommandsRemove(paths_, "CAPITALIZE", out, err); }), kExitOk);
  EXPECT_EQ(List(), "Strip spaces\n");
  EXPECT_EQ(Revision(), 1u);

  EXPECT_EQ(Call([&](auto& out, auto& err) { return RunCommandsRemove(paths_, "Capitalize", out, err); }),
            kExitProblem);
  EXPECT_EQ(err_.str(), "No stored command is named \"Capitalize\".\n");
  EXPECT_EQ(Revision(), 1u) << "nothing saved";
  EXPECT_EQ(Call([&](auto& out, auto& err) { return RunCommandsShow(paths_, "Capitalize", out, err); }), kExitProblem);
  EXPECT_EQ(out_.str(), "");
}

TEST_F(CommandsCli, ExportThenImportElsewhereGivesTheSameCommands) {
  Call([&](auto& out, auto& err) { return RunCommandsAdd(paths_, "Caf\xC3\xA9", "{* L}", out, err); });
  const std::string file = Path("mine.cmds");
  EXPECT_EQ(Call([&](auto& out, auto& err) { return RunCommandsExport(paths_, file, out, err); }), kExitOk);
  std::ifstream in(file, std::ios::binary);
  std::string start(6, '\0');
  in.read(start.data(), 6);
  // The file starts with the UTF-16 little-endian byte order mark, then "#" and a space at two
  // bytes each. The length 6 is needed because the expected bytes contain zeros.
  EXPECT_EQ(start, std::string("\xFF\xFE\x23\x00\x20\x00", 6));

  // Another user's store, already holding commands: the import replaces them.
  const CommandsPaths other{Path("other.db"), paths_.defaults};
  // This store holds the two defaults and "Gone" before the import. Had the import merged, "Gone"
  // or doubled defaults would show in the list below.
  Call([&](auto& out, auto& err) { return RunCommandsAdd(other, "Gone", "{* U}", out, err); });
  EXPECT_EQ(Call([&](auto& out, auto& err) { return RunCommandsImport(other, file, out, err); }), kExitOk);
  EXPECT_EQ(Call([&](auto& out, auto& err) { return RunCommandsList(other, out, err); }), kExitOk);
  EXPECT_EQ(out_.str(), "Strip spaces\nCapitalize\nCaf\xC3\xA9\n");
}

TEST_F(CommandsCli, AnUnreadableImportIsReportedAndKeepsTheStore) {
  Call([&](auto& out, auto& err) { return RunCommandsAdd(paths_, "Mine", "{* U}", out, err); });
  const std::string missing = Path("missing.cmds");
  EXPECT_EQ(Call([&](auto& out, auto& err) { return RunCommandsImport(paths_, missing, out, err); }), kExitProblem);
  EXPECT_EQ(err_.str(), "Failed to read the commands from the file \"" + missing + "\"\n(No such file or directory)\n");
  EXPECT_EQ(List(), "Strip spaces\nCapitalize\nMine\n");
  // Still the revision of the add: the import failed before anything was saved.
  EXPECT_EQ(Revision(), 1u);
}

TEST_F(CommandsCli, ADamagedStoreIsSetAsideReportedOnceAndDefaultsAreUsed) {
  // A Velorin store, cut short.
  Call([&](auto& out, auto& err) { return RunCommandsAdd(paths_, "Mine", "{* U}", out, err); });
  std::string bytes = velorin::testing::ReadFileBytes(paths_.store);
  // The bytes were read before this removal. SQLite's side files go as well, since a write-ahead
  // log left behind could supply pages and hide the cut. Removing a file that does not exist is no
  // error here.
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(paths_.store + suffix);
  bytes.resize(bytes.size() / 2);
  std::ofstream(paths_.store, std::ios::binary) << bytes;
  EXPECT_EQ(Call([&](auto& out, auto& err) { return RunCommandsList(paths_, out, err); }), kExitOk);
  EXPECT_NE(err_.str().find(paths_.store + ".damaged"), std::string::npos) << err_.str();
  EXPECT_EQ(out_.str(), "Strip spaces\nCapitalize\n");
  // The first call moved the damaged file aside, so this one finds no store, falls back to the
  // defaults and has nothing to report.
  EXPECT_EQ(List(), "Strip spaces\nCapitalize\n");
  EXPECT_EQ(err_.str(), "");
}

TEST_F(CommandsCli, StoredCommandsAreFoundByNameForOtherCommands) {
  std::ostringstream err;
  // Nothing has been saved in this test, so the lookup has to reach the default commands too, and
  // in any case of letters.
  const auto command = FindUserStoredCommand(paths_, "capitalize", err);
  ASSERT_TRUE(command);
  EXPECT_EQ(command->name, u"Capitalize");
  EXPECT_EQ(command->pattern, u"*");
  EXPECT_FALSE(FindUserStoredCommand(paths_, "Nothing", err));
}

TEST_F(CommandsCli, TheCommandLineWorksOnTheStoreNamedByTheEnvironment) {
  setenv("VELORIN_USER_STORE", paths_.store.c_str(), 1);
  // default.cmds lies in this folder; the two default names expected in the list below come from
  // it.
  setenv("VELORIN_BIN_DIR", temp_.root().c_str(), 1);
  // Each call builds a new parser, so no option carries over from the one before. The exit code
  // stays -1 unless a subcommand ran during the parse. `argv` only borrows the strings of `args`,
  // which outlive the call.
  auto parse = [](const std::vector<std::string>& args) {
    CLI::App app;
    app.require_subcommand(1);
    int exitCode = -1;
    AddCommandsCommand(app, exitCode);
    std::vector<const char*> argv{"velorin-cli"};
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    app.parse(static_cast<int>(argv.size()), argv.data());
    return exitCode;
  };
  EXPECT_EQ(parse({"commands", "add", "Lower", "{* L}"}), kExitOk);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(parse({"commands", "list"}), kExitOk);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Strip spaces\nCapitalize\nLower\n");
  // A missing name or subcommand surfaces as an exception from the parser, before any exit code is
  // set.
  EXPECT_THROW(parse({"commands", "show"}), CLI::ParseError);
  EXPECT_THROW(parse({"commands"}), CLI::ParseError);
}

}  // namespace
}  // namespace velorin::cli
