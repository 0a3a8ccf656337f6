#pragma once
// The Options sheet's "Explorer" page: the file manager's context menu. The two boxes
// below "Enable Explorer context menu" are usable only while it is checked, and follow
// it when it is clicked.
#include <QWidget>
#include <cstdint>

class QCheckBox;

namespace velorin {

class ExplorerOptionsPage : public QWidget {
  Q_OBJECT

 public:
  explicit ExplorerOptionsPage(QWidget* parent = nullptr);

  // Mode 0 no items, 1 one item that opens Velorin, 2 a submenu of rename commands.
  void SetValues(std::int32_t mode, bool icon);
  std::int32_t mode() const;
  bool icon() const;

  QCheckBox* enableBox() const { return enable_; }
  QCheckBox* submenuBox() const { return submenu_; }
  QCheckBox* iconBox() const { return icon_; }

 private:
  void EnableClicked(bool checked);

  QCheckBox* enable_ = nullptr;
  QCheckBox* submenu_ = nullptr;
  QCheckBox* icon_ = nullptr;
};

}  // namespace velorin
