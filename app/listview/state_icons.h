#pragma once
// The state icons of the rename list's rows: one small picture for each status that
// needs the user's eye, drawn here at 16 and 32 pixels (HiDPI).
#include <QIcon>
#include <array>

#include "renamelist/rename_status.h"

namespace velorin {

// Made once by the list's model, which hands them out for every row painted.
class StateIcons {
 public:
  StateIcons();
  // The icon of a status; a blank one of the same size for Ready and Pending, which
  // show none.
  const QIcon& operator[](RenameStatus status) const;
  // The blank icon: the room of an icon with nothing in it.
  const QIcon& blank() const { return blank_; }

 private:
  std::array<QIcon, 10> icons_;
  QIcon blank_;
};

}  // namespace velorin
