#pragma once
// The About box: the icon, "Velorin v" and the version, the copyright line, a link to
// the maker's web site, and the libraries Velorin is built with.
#include <QDialog>

class QLabel;
class QTextBrowser;

namespace velorin {

class LinkButton;

class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  AboutDialog(const QString& versionText, QWidget* parent = nullptr);

  QLabel* versionLabel() const { return version_; }
  LinkButton* link() const { return link_; }
  QTextBrowser* acknowledgements() const { return acknowledgements_; }

 private:
  QLabel* version_ = nullptr;
  LinkButton* link_ = nullptr;
  QTextBrowser* acknowledgements_ = nullptr;
};

}  // namespace velorin
