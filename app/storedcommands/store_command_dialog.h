#pragma once
// "Store Current Command": the name to store the current command under, checked before
// the dialog closes. "Change Command Name" is the same dialog for an item of the Stored
// Commands list.
#include <QDialog>
#include <QString>

class QLineEdit;

namespace velorin {

class MCommandStoreInterface;

class StoreCommandDialog : public QDialog {
  Q_OBJECT

 public:
  // `name`: the name shown at first, all selected; `checker`: the names that are taken.
  StoreCommandDialog(const QString& name, const MCommandStoreInterface& checker, QWidget* parent = nullptr);

  // The name, trimmed, once the dialog ended with OK.
  const QString& name() const { return name_; }
  QLineEdit* nameEdit() const { return edit_; }

 protected:
  StoreCommandDialog(const QString& name, const MCommandStoreInterface& checker, int caption, int helpContext,
                     const QString& objectName, QWidget* parent);

  // Whether a name needs the check (always, here).
  virtual bool NeedsCheck(const QString& /*trimmed*/) const { return true; }
  const QString& startName() const { return startName_; }

  void accept() override;

 private:
  const MCommandStoreInterface& checker_;
  QString startName_;
  QString name_;
  QLineEdit* edit_ = nullptr;
};

}  // namespace velorin
