#pragma once
// The name parts window as the Advanced panel shows it: "Old Name:" and "New Name:" to
// the left of the boxes' two lines. It is the window's observer for the panel: the
// panel's font draws the texts, and every change made in the window goes to the panel
// as an edit of its parts.
#include <QWidget>

#include "app/nameparts/name_parts_observer.h"

class QMenu;

namespace velorin {

class AdvancedPanel;
class NamePartsWindow;
struct AutoTextWizardMemory;

class NamePartsArea : public QWidget, private NamePartsObserver {
  Q_OBJECT

 public:
  // Takes the place of the panel's read-only parts; the panel owns the area from then
  // on. `partMenu` is the "TokenOp" menu; `memory` what the Auto Text wizard remembers.
  static NamePartsArea* Install(AdvancedPanel& panel, QMenu* partMenu, AutoTextWizardMemory& memory);

  NamePartsWindow* partsWindow() const { return window_; }

 private:
  explicit NamePartsArea(AdvancedPanel& panel);
  void PartsChanged() override;
  QFont PartsFont() const override;

  AdvancedPanel& panel_;
  NamePartsWindow* window_ = nullptr;
};

}  // namespace velorin
