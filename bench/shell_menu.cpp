// How long a file manager waits for the "Velorin" submenu: velorin-shell menu --json for
// 1,000 selected files and 100 stored commands (each tested against every file), against
// the floor of starting a bare process and reading its output.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "commands/command_store.h"
#include "commands/settings_keys.h"
#include "engine/command_text.h"
#include "platform/settings_store.h"

extern char** environ;

namespace {

using namespace velorin;

std::string BinFolder() {
  if (const char* folder = std::getenv("VELORIN_BIN_DIR"); folder && *folder) return folder;
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

// Runs the program to its end, reading its standard output; the bytes read.
std::size_t RunToEnd(const std::vector<std::string>& args) {
  int out[2];
  if (pipe(out) != 0) return 0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::size_t total = 0;
  char buffer[65536];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) total += static_cast<std::size_t>(n);
  close(out[0]);
  if (started == 0) waitpid(pid, nullptr, 0);
  return total;
}

// Stores that the menu reads, in the bench folder: the extension registered, 100 commands.
class MenuSetup {
 public:
  MenuSetup() : files_(1000) {
    const std::string root = files_.path().string();
    setenv("VELORIN_CLASSES_STORE", (root + "/classes.db").c_str(), 1);
    setenv("VELORIN_USER_STORE", (root + "/user.db").c_str(), 1);
    setenv("XDG_CACHE_HOME", (root + "/cache").c_str(), 1);
    RunToEnd({BinFolder() + "/velorin-shell", "register"});
    CommandStore commands;
    for (int i = 0; i < 100; ++i) {
      RenameCommand command;
      const std::u16string number = std::u16string(1, static_cast<char16_t>(u'0' + i / 10)) +
                                    std::u16string(1, static_cast<char16_t>(u'0' + i % 10));
      ReadCommandText(u"'Command " + number + u"' E '.jpg' {'photo_' 'x" + number + u"_'} {*}", command);
      commands.commands().push_back(command);
    }
    const SettingsStore store = SettingsStore::Open(root + "/user.db");
    if (std::optional<SettingsKey> key = store.CreateKey(settings_keys::kCommands)) {
      commands.SaveToRegistry(*key);
      key->Close();
    }
    for (const auto& entry : std::filesystem::directory_iterator(files_.path())) {
      if (entry.path().extension() == ".jpg") paths_.push_back(entry.path().string());
    }
  }

  std::vector<std::string> MenuCommand() const {
    std::vector<std::string> args{BinFolder() + "/velorin-shell", "menu", "--json", "--"};
    args.insert(args.end(), paths_.begin(), paths_.end());
    return args;
  }

 private:
  bench::BenchFolder files_;
  std::vector<std::string> paths_;
};

const MenuSetup& Setup() {
  static const MenuSetup setup;
  return setup;
}

void BM_BareProcessFloor(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RunToEnd({"/bin/true"}));
}
BENCHMARK(BM_BareProcessFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShellMenu1000Files100Commands(benchmark::State& state) {
  const std::vector<std::string> command = Setup().MenuCommand();
  std::size_t bytes = 0;
  for (auto _ : state) bytes = RunToEnd(command);
  // All 100 commands fit and are listed: the answer is several kilobytes.
  state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ShellMenu1000Files100Commands)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
