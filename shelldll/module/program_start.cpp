/*
 * Builds the program's argument vector and starts it.
 */
#include "shelldll/module/program_start.h"

#include <cerrno>

#include "platform/process.h"
#include "shelldll/core/program_arguments.h"

namespace velorin::shelldll {

int StartVelorin(const std::string& folder, std::span<const std::u16string> options, const RenameList& files) {
  // Without this check an empty folder would leave the bare name "velorin" to be started.
  if (folder.empty()) return ENOENT;
  return StartProgram(ProgramArguments(folder + "velorin", options, files));
}

}  // namespace velorin::shelldll
