#pragma once
// Starting velorin from the library's folder with option words and the selected files.
#include <span>
#include <string>

#include "renamelist/rename_list.h"

namespace velorin::shelldll {

// Starts `folder` + "velorin" with `options` and the selected entries of `files`; a
// program that is missing or cannot start leaves no trace, as the caller has no one to
// tell. Returns the errno of the start for tests (0 when it started).
int StartVelorin(const std::string& folder, std::span<const std::u16string> options, const RenameList& files);

}  // namespace velorin::shelldll
