#pragma once
// One rename type's controls in the command panel (Change Text, Change Number, Auto
// Text, Advanced), behind one interface: the command panel loads and saves their values,
// builds the current command from them and hears of every edit the user makes.
#include <QWidget>

#include "app/commandpanel/rename_type_values.h"
#include "engine/rename_command.h"
#include "platform/case_rules.h"

class QGridLayout;
class QLabel;

namespace velorin {

class RenameTypePanel : public QWidget {
  Q_OBJECT

 public:
  explicit RenameTypePanel(QWidget* parent = nullptr) : QWidget(parent) {}

  virtual RenameType type() const = 0;
  // The controls show these values; no edit is reported for it.
  virtual void Load(const RenameTypeValues& values) = 0;
  // The controls' values, as they are to be saved.
  virtual void Save(RenameTypeValues& values) const = 0;
  // The selector the controls describe.
  virtual Selector BuildSelector(const CaseRules& rules) const;
  // Shows a command applied from elsewhere (only the Advanced panel shows any).
  virtual void TakeOver(const Selector& /*selector*/) {}

 Q_SIGNALS:
  // The user changed a value. `rematch`: the pattern may have changed, so the entries
  // are matched again; otherwise only the new names are computed again.
  void edited(bool rematch);

 protected:
  // Reports an edit unless the panel is writing its own controls.
  void Edited(bool rematch) {
    if (!loading_) Q_EMIT edited(rematch);
  }
  // While alive, edits of the panel's controls are the panel's own.
  class Loading {
   public:
    explicit Loading(RenameTypePanel& panel) : panel_(panel), was_(panel.loading_) { panel_.loading_ = true; }
    ~Loading() { panel_.loading_ = was_; }
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;

   private:
    RenameTypePanel& panel_;
    bool was_;
  };

  // The layout every panel uses: labels in a right-aligned first column, the width of
  // "Rename Type:" above them, so edits line up with the rename-type box.
  static QGridLayout* MakeGrid(QWidget* panel);
  static QLabel* RowLabel(int textNumber);

 private:
  bool loading_ = false;
};

}  // namespace velorin
