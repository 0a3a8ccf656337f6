#pragma once
// The argument vector the shell library starts the program with: the program's path, the
// option words, then the selected files.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "renamelist/rename_list.h"

namespace velorin {

// Splits an argument text into words at spaces; a stretch in double quotes is one word
// (or part of one) without its quotes. Used only for the text a caller passes in.
std::vector<std::u16string> SplitArgumentText(std::u16string_view text);

// `program`, then `options`, then every selected entry (excluded clear) of every folder in
// key order: the first of a folder as a full path, the further ones as bare names, which
// the program looks up in the folder of the full path before them. A bare name that
// begins with "-" would read as an option, so it is written as a full path too. Names
// stay the bytes they are on disk.
std::vector<std::string> ProgramArguments(const std::string& program, std::span<const std::u16string> options,
                                          const RenameList& files);

}  // namespace velorin
