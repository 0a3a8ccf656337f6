#pragma once
// Where a loaded module lives: the stand-in for asking the system for a module's own file
// name. Modules of one build find each other (the program, language modules, the tag
// module) in their own folder.
#include <string>

namespace velorin {

// The real path of the program or shared object that holds `address` (a function or
// object of that module); empty when the system cannot tell.
std::string ModuleFileOf(const void* address);

// `file` up to and including its last "/"; empty when it has none.
std::string FolderOfFile(const std::string& file);

}  // namespace velorin
