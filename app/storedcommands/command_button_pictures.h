#pragma once
// The pictures of the Stored Commands dialog's six buttons, drawn here as shapes so they
// are sharp at any scale: an open folder (import), a disk (export), triangles up and
// down, a red cross (delete) and a pen on paper (change name).
#include <QIcon>

namespace velorin {

enum class CommandButtonPicture { Import, Export, MoveUp, MoveDown, Delete, ChangeName };

QIcon CommandButtonIcon(CommandButtonPicture picture);

}  // namespace velorin
