#pragma once
// The classes store decides which code runs inside the host, so a module it names is
// loaded only when nobody but root and the user could have put it there.
#include <optional>
#include <string>

namespace velorin::shellhost {

// Why the module file may not be loaded; nothing when it may: an absolute path to a
// regular file owned by root or the user, writable by neither its group nor others.
std::optional<std::string> ModuleRefusal(const std::string& path);

}  // namespace velorin::shellhost
