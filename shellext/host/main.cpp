// velorin-shell: plays the shell's part for context-menu extensions. It registers them
// in the classes store, builds the menu that the registered handlers offer for a
// selection, and invokes an item of it; file managers call it through small adapters.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/settings_paths.h"
#include "platform/utf.h"
#include "shellext/host/context_menu_session.h"
#include "shellext/host/icon_file.h"
#include "shellext/host/json_text.h"
#include "shellext/host/module_server.h"
#include "shellext/host/ui_module.h"

namespace {

using namespace velorin;
using namespace velorin::shellhost;

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
// For a command line that cannot be understood, as against a command that failed.
constexpr int kExitUsage = 2;

// Paths after "--" are taken exactly as given; relative ones are made absolute here, as
// a shell hands its extensions full paths.
std::vector<std::string> AbsolutePaths(const std::vector<std::string>& given) {
  std::string cwd;
  // With a null buffer getcwd allocates the result, which is freed here. If it fails, cwd stays
  // empty and relative paths are passed on unchanged.
  if (char* here = getcwd(nullptr, 0)) {
    cwd = here;
    std::free(here);
  }
  std::vector<std::string> paths;
  for (const std::string& path : given) {
    // Empty arguments are dropped, which also makes the call of front() below valid.
    if (path.empty()) continue;
    // In /home/u, "a.txt" becomes "/home/u/a.txt"; parts such as ".." are kept as they are.
    paths.push_back(path.front() == '/' || cwd.empty() ? path : cwd + "/" + path);
  }
  return paths;
}

// Goes to standard error, so a program reading the menu from standard output never meets these
// lines.
void ReportProblems(const ContextMenuSession& session) {
  for (const std::string& problem : session.problems()) std::fprintf(stderr, "velorin-shell: %s\n", problem.c_str());
}

// Modules may write to standard output (a language module's diagnostics); the menu's
// own output keeps a copy of the real one for itself.
class OwnOutput {
 public:
  // Must run before a module is loaded. Text already buffered is flushed first, so it still
  // reaches the real output; from then on standard output leads to standard error.
  OwnOutput() {
    std::fflush(stdout);
    fd_ = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
  }
  ~OwnOutput() {
    // What modules left in the buffer must go out while the descriptor still leads to standard
    // error; after the restore it would land in the menu's output.
    std::fflush(stdout);
    if (fd_ >= 0) {
      dup2(fd_, STDOUT_FILENO);
      close(fd_);
    }
  }
  // A write may take only part of the text, as with a pipe, so the loop goes on from where it
  // stopped. An error ends it without a report.
  void Write(const std::string& text) const {
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t written = write(fd_ >= 0 ? fd_ : STDOUT_FILENO, text.data() + done, text.size() - done);
      if (written <= 0) return;
      done += static_cast<std::size_t>(written);
    }
  }

 private:
  int fd_ = -1;
};

int RunMenu(const std::vector<std::string>& paths, bool json) {
  // Declared before the session and so destroyed after it: what modules print while they are
  // unloaded is kept out of the menu's output too.
  const OwnOutput output;
  ContextMenuSession session;
  session.Build(SettingsStore::OpenReadOnly(ClassesStorePath()), AbsolutePaths(paths));
  ReportProblems(session);
  const ShellMenu& menu = session.menu();
  const std::string icon = menu.icon ? WriteIconFile(*menu.icon) : std::string();
  // JSON is printed even without a menu, with an empty title and no items, so the reader always
  // gets a whole object. The plain form prints nothing then. Both return success.
  if (json) {
    std::string text = "{\"title\":" + JsonString(menu.title) + ",\"icon\":" + JsonString(icon) + ",\"items\":[";
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
      const ShellMenuItem& item = menu.items[i];
      if (i > 0) text += ",";
      text += "{\"offset\":" + std::to_string(item.offset) + ",\"text\":" + JsonString(item.text) +
              ",\"help\":" + JsonString(item.help) + "}";
    }
    output.Write(text + "]}\n");
  } else if (session.hasMenu()) {
    std::string text = Utf16ToUtf8(menu.title) + "\n";
    if (!icon.empty()) text += "icon: " + icon + "\n";
    for (const ShellMenuItem& item : menu.items) {
      text += "  " + std::to_string(item.offset) + "  " + Utf16ToUtf8(item.text);
      if (!item.help.empty()) text += "  (" + Utf16ToUtf8(item.help) + ")";
      text += "\n";
    }
    output.Write(text);
  }
  return kExitOk;
}

// The item's dialogs come from the shell library, which makes the application they need.
int RunInvoke(int offset, const std::vector<std::string>& paths) {
  // The menu is built anew in this process, so an offset printed by `menu` fits only if the same
  // files are given and the handlers offer the same items.
  ContextMenuSession session;
  session.Build(SettingsStore::OpenReadOnly(ClassesStorePath()), AbsolutePaths(paths));
  ReportProblems(session);
  if (!session.hasMenu()) {
    std::fprintf(stderr, "velorin-shell: no handler offers a menu for these files\n");
    return kExitFailed;
  }
  // The range is checked before the cast, which would turn 65536 into 0 and run the first command.
  if (offset < 0 || offset > 0xFFFF || Failed(session.Invoke(static_cast<std::uint16_t>(offset)))) {
    std::fprintf(stderr, "velorin-shell: the menu has no item %d\n", offset);
    return kExitFailed;
  }
  return kExitOk;
}

int RunPopup(const std::vector<std::string>& paths) {
  ContextMenuSession session;
  session.Build(SettingsStore::OpenReadOnly(ClassesStorePath()), AbsolutePaths(paths));
  ReportProblems(session);
  // No menu is a normal outcome here, unlike in RunInvoke, where the caller asked for a certain
  // item.
  if (!session.hasMenu()) return kExitOk;
  auto popup = reinterpret_cast<VelorinShellPopupFunction>(UiFunction("velorin_shell_popup"));
  if (!popup) return kExitFailed;
  const int chosen = popup(session.menu());
  // A result outside 0 to 0xFFFF, such as a negative one, runs nothing.
  if (chosen >= 0 && chosen <= 0xFFFF) session.Invoke(static_cast<std::uint16_t>(chosen));
  return kExitOk;
}

// The adapters and their installer are installed beside the host, in lib/velorin.
int RunInstallIntegration(bool system, bool remove) {
  const std::string script = ProgramFolder() + "/install_integration.py";
  // Checked beforehand because execv would succeed in starting Python even when the script is
  // missing.
  if (access(script.c_str(), R_OK) != 0) {
    std::fprintf(stderr, "velorin-shell: the file-manager adapters are not installed (%s)\n", script.c_str());
    return kExitFailed;
  }
  std::vector<const char*> arguments{"/usr/bin/python3", script.c_str(), system ? "--system" : "--user"};
  if (remove) arguments.push_back("--remove");
  // execv finds the end of the list by this null pointer.
  arguments.push_back(nullptr);
  // On success this does not return: the script takes over the process, and its exit code becomes
  // the host's. The lines below run only on failure.
  execv(arguments[0], const_cast<char* const*>(arguments.data()));
  std::fprintf(stderr, "velorin-shell: cannot run %s: %s\n", arguments[0], std::strerror(errno));
  return kExitFailed;
}

// Splits the arguments by hand before CLI11 sees them, so a file named "--json" after the "--"
// stays a path. The options then choose one subcommand, and the paths go to those that need them.
int Run(int argc, char** argv) {
  // Everything after the first "--" is a path, whatever it looks like.
  std::vector<std::string> options{argv[0]};
  std::vector<std::string> paths;
  bool inPaths = false;
  for (int i = 1; i < argc; ++i) {
    if (inPaths) {
      paths.emplace_back(argv[i]);
    } else if (std::string_view(argv[i]) == "--") {
      inPaths = true;
    } else {
      options.emplace_back(argv[i]);
    }
  }

  CLI::App app{"velorin-shell: registers Velorin's context-menu extension and shows or runs its menu for files",
               "velorin-shell"};
  // Exactly one subcommand must be given; anything else is a parse error.
  app.require_subcommand(1);
  std::string module;
  bool json = false;
  int offset = -1;
  CLI::App* registerCommand = app.add_subcommand("register", "Register a context-menu extension in the classes store");
  // Both registration commands fill the same variable, which works because only one of them can be
  // parsed.
  registerCommand->add_option("MODULE", module, "The extension's module (default: Velorin's own)");
  CLI::App* unregisterCommand =
      app.add_subcommand("unregister", "Remove a context-menu extension from the classes store");
  unregisterCommand->add_option("MODULE", module, "The extension's module (default: Velorin's own)");
  CLI::App* menuCommand = app.add_subcommand("menu", "Print the context menu for the files after --");
  menuCommand->add_flag("--json", json, "Print {\"title\",\"icon\",\"items\":[{\"offset\",\"text\",\"help\"}]}");
  CLI::App* invokeCommand = app.add_subcommand("invoke", "Run the item at OFFSET of the menu for the files after --");
  invokeCommand->add_option("OFFSET", offset, "The item's command offset, as `menu` prints it")->required();
  CLI::App* popupCommand = app.add_subcommand("popup", "Show the menu for the files after -- at the mouse");
  CLI::App* integrationCommand = app.add_subcommand(
      "install-integration", "Add Velorin's menu to the file managers found (and take the bulk rename where allowed)");
  bool forUser = false;
  bool forSystem = false;
  bool remove = false;
  integrationCommand->add_flag("--user", forUser, "For this user");
  integrationCommand->add_flag("--system", forSystem, "For every user");
  integrationCommand->add_flag("--remove", remove, "Take Velorin out again and restore what was there");

  std::reverse(options.begin(), options.end());  // as CLI11 takes a vector
  // After the reversal the name is last: {velorin-shell, menu, --json} becomes {--json, menu}.
  options.pop_back();                            // the program's name
  try {
    app.parse(options);
  } catch (const CLI::ParseError& e) {
    // CLI11 reports a request for help as an exception too, with code 0, so help counts as
    // success. Its various error codes all become kExitUsage.
    return app.exit(e) == 0 ? kExitOk : kExitUsage;
  }
  if (registerCommand->parsed() || unregisterCommand->parsed()) {
    const bool registering = registerCommand->parsed();
    // An empty name stands for the default module, in removal as well as in registration.
    if (module.empty()) module = DefaultModulePath();
    std::string why;
    const HRESULT result = CallRegistration(module, registering, why);
    if (Failed(result)) {
      std::fprintf(stderr, "velorin-shell: %s '%s' failed (0x%08X)%s%s\n",
                   registering ? "registering" : "unregistering", module.c_str(), static_cast<unsigned>(result),
                   why.empty() ? "" : ": ", why.c_str());
      return kExitFailed;
    }
    return kExitOk;
  }
  if (menuCommand->parsed()) return RunMenu(paths, json);
  if (invokeCommand->parsed()) return RunInvoke(offset, paths);
  if (popupCommand->parsed()) return RunPopup(paths);
  if (integrationCommand->parsed()) {
    // Equal flags mean that both or neither were given.
    if (forUser == forSystem) {
      std::fprintf(stderr, "velorin-shell: install-integration needs one of --user and --system\n");
      return kExitUsage;
    }
    return RunInstallIntegration(forSystem, remove);
  }
  return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  // Catching here unwinds the stack, so an OwnOutput still in use puts standard output back before
  // the process ends.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velorin-shell: %s\n", e.what());
    return kExitFailed;
  }
}
