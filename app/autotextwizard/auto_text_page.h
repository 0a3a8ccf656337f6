#pragma once
// A page of the Auto Text wizard: the properties of the selected item, for one kind of
// item. Reading an item shows its settings; every change the user makes rewrites the
// item's text at once (itemTextChanged).
#include <QString>
#include <QWidget>

namespace velorin {

class AutoTextPage : public QWidget {
  Q_OBJECT

 public:
  explicit AutoTextPage(QWidget* parent = nullptr) : QWidget(parent) {}

  // Shows the settings of an item; nothing is rewritten meanwhile.
  void Read(const QString& itemText);
  // The help context of the page (507 to 513).
  virtual int helpContext() const = 0;

 Q_SIGNALS:
  void itemTextChanged(const QString& text);

 protected:
  virtual void Show(const QString& itemText) = 0;
  // Gives the item its new text, unless the page is showing an item itself.
  void Rewrite(const QString& text);

 private:
  bool reading_ = false;
};

}  // namespace velorin
