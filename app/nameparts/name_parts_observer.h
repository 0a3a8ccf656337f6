#pragma once
// What the name parts window tells its owner (the Advanced panel), and asks of it.
#include <QFont>

namespace velorin {

class NamePartsObserver {
 public:
  virtual ~NamePartsObserver() = default;
  // A part was changed in the window (a dialog ended with OK, Clear or Reset).
  virtual void PartsChanged() = 0;
  // The font of the command panel, for every text not drawn in the fixed-pitch font.
  virtual QFont PartsFont() const = 0;
};

}  // namespace velorin
