#pragma once
// The name parts window: the Advanced panel's selector as a row of boxes, one per name
// part. Clicking a box (or Space on the current one) opens the part's dialog (Change
// Name, Change Number or Change Wild); its context menu clears or resets the part; Left
// and Right move between the parts, wrapping at either end. Every change is told to the
// observer, which reads the parts back.
#include <QFont>
#include <vector>

#include "app/autotextwizard/wizard_memory.h"
#include "app/strip/horizontal_strip.h"
#include "engine/rename_command.h"

class QMenu;

namespace velorin {

class NamePartItem;
class NamePartsObserver;

class NamePartsWindow : public HorizontalStrip {
  Q_OBJECT

 public:
  explicit NamePartsWindow(NamePartsObserver& observer, QWidget* parent = nullptr);
  ~NamePartsWindow() override;

  // Shows these parts: boxes are reused in order, made for extra parts and removed for
  // missing ones. The current part stays, within the new count.
  void SetParts(const NameParts& parts);
  const NameParts& parts() const { return parts_; }
  // Makes a part current: its box gets the focus mark and is scrolled into view, and
  // the keyboard focus moves to the window.
  void SelectPart(int index);
  int current() const { return current_; }
  int count() const { return static_cast<int>(parts_.size()); }
  NamePartItem* item(int index) const;

  // Clear and Reset of the part menu, on the current part.
  void ClearCurrentPart();
  void ResetCurrentPart();
  // Opens the dialog of a part's kind; OK changes the part.
  void OpenPartDialog(int index);
  // The menu a right click shows ("TokenOp"); none when not set.
  void SetPartMenu(QMenu* menu) { partMenu_ = menu; }
  void ShowPartMenu(const QPoint& globalPosition);
  // What the Auto Text wizard remembers, shared with the program's other wizard runs.
  void SetWizardMemory(AutoTextWizardMemory& memory) { memory_ = &memory; }

  QFont partsFont() const;
  // The observer's font with the fixed-pitch face.
  QFont fixedFont() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void PartEdited(int index);
  void LayOut();
  void UpdateDescription();
  void RepaintCurrent();

  NamePartsObserver& observer_;
  NameParts parts_;
  std::vector<NamePartItem*> items_;
  int current_ = 0;
  QMenu* partMenu_ = nullptr;
  AutoTextWizardMemory ownMemory_;
  AutoTextWizardMemory* memory_ = &ownMemory_;
};

}  // namespace velorin
