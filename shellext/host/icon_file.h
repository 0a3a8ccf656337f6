#pragma once
// The menu's picture as a PNG file that file managers can show beside the submenu.
#include <string>

#include "platform/menu.h"

namespace velorin::shellhost {

// Writes the picture to the user's cache folder (unless the same file is there) and
// returns its path; empty when it cannot be written.
std::string WriteIconFile(const Bitmap& bitmap);

}  // namespace velorin::shellhost
