#pragma once
// "Text Change" from the file manager: the Change Text dialog for the selection, then the
// command made there, run as a stored command is run.
#include "renamelist/rename_list.h"

namespace velorin::shelldll {

class CallContext;

void RunChangeText(const CallContext& context, const RenameList& selection);

}  // namespace velorin::shelldll
