#pragma once
// Runs one rename command on a file manager's selection: computes the new names, then
// renames at once when nothing is wrong, tells that nothing changes, or lists the
// problems and offers to open velorin on the same files and command.
#include "engine/rename_command.h"
#include "renamelist/rename_list.h"

namespace velorin::shelldll {

class CallContext;

void RunOnSelection(const CallContext& context, const RenameCommand& command, const RenameList& selection);

}  // namespace velorin::shelldll
