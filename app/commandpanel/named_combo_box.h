#pragma once
// A drop-down list that screen readers name by its accessible name, with the chosen
// item as its value. Qt on Linux names a combo box by its current text, so the
// rename-type box would be read as "Change Text" rather than "Rename Type".
#include <QComboBox>

namespace velorin {

class NamedComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit NamedComboBox(const QString& accessibleName, QWidget* parent = nullptr);
};

}  // namespace velorin
