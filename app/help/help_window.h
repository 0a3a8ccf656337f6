#pragma once
// The help window: the topics of the help folder in a browser, with their contents,
// a keyword index and a word search beside them. One window serves the whole program,
// in the language given: its translated pages, and the English ones where a page has
// no translation (see HelpLibrary).
#include <QString>
#include <QMainWindow>
#include <memory>

#include "app/help/help_library.h"

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QToolButton;

namespace velorin {

class HelpWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit HelpWindow(const QString& folder, const QString& language = QStringLiteral("en"),
                      QWidget* parent = nullptr);
  ~HelpWindow() override;

  // Shows a topic file, with an optional "#anchor", and brings the window forward.
  void ShowTopic(const QString& topic);
  // The file (and anchor) shown now.
  QString currentTopic() const;
  const HelpLibrary& library() const { return *library_; }

  QTabWidget* navigation() const { return tabs_; }
  QLineEdit* searchEdit() const { return searchEdit_; }
  QListWidget* searchResults() const { return results_; }
  QListWidget* indexList() const { return indexList_; }
  QTreeWidget* contentsTree() const { return contents_; }
  QTextBrowser* browser() const { return browser_; }

  void RunSearch();

 private:
  QWidget* MakeContentsTab();
  QWidget* MakeIndexTab();
  QWidget* MakeSearchTab();
  void FilterIndex(const QString& text);
  void OpenIndexEntry();

  std::unique_ptr<HelpLibrary> library_;
  QTabWidget* tabs_ = nullptr;
  QTreeWidget* contents_ = nullptr;
  QLineEdit* indexEdit_ = nullptr;
  QListWidget* indexList_ = nullptr;
  QLineEdit* searchEdit_ = nullptr;
  QListWidget* results_ = nullptr;
  QTextBrowser* browser_ = nullptr;
};

}  // namespace velorin
