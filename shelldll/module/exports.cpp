// The three functions of VeloDll.so. Each makes its call context (owner window and the
// texts in the user's language), does its work on the calling thread and frees the
// context before it returns; nothing is kept between calls.
#include <cstdio>
#include <exception>

#include "commands/shell_library.h"
#include "shelldll/core/program_arguments.h"
#include "shelldll/module/call_context.h"
#include "shelldll/module/change_text_run.h"
#include "shelldll/module/program_start.h"
#include "shelldll/module/qt_host.h"
#include "shelldll/module/selection_runner.h"

namespace {

// Nothing may leave a function that a C caller (the file manager's process) called.
template <typename Work>
void Guarded(const char* name, Work&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "VeloDll: %s: %s\n", name, error.what());
  } catch (...) {
    std::fprintf(stderr, "VeloDll: %s failed\n", name);
  }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void open_rm(const std::u16string& arguments,
                                                               const velorin::RenameList& files) {
  Guarded("open_rm", [&] {
    const std::vector<std::u16string> words = velorin::SplitArgumentText(arguments);
    velorin::shelldll::StartVelorin(velorin::shelldll::LibraryFolder(), words, files);
  });
}

extern "C" __attribute__((visibility("default"))) void run_change_text(VeloWindowId owner,
                                                                       const velorin::RenameList& files) {
  Guarded("run_change_text", [&] {
    const velorin::shelldll::QtHost host;
    if (!host.canShowWindows()) return;
    const velorin::shelldll::CallContext context(owner);
    velorin::shelldll::RunChangeText(context, files);
  });
}

extern "C" __attribute__((visibility("default"))) void run_rename_files(VeloWindowId owner,
                                                                        const velorin::RenameCommand& command,
                                                                        const velorin::RenameList& files) {
  Guarded("run_rename_files", [&] {
    const velorin::shelldll::QtHost host;
    if (!host.canShowWindows()) return;
    const velorin::shelldll::CallContext context(owner);
    velorin::shelldll::RunOnSelection(context, command, files);
  });
}
