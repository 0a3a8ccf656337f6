/*
 * Shows help pages in a text browser beside three tabs: a contents tree, a keyword list and a word
 * search. The constructor builds the library first, since the browser and the tabs read from it.
 * Rows in the tabs carry their topic as item data, and picking one ends in ShowTopic, which makes
 * an address in the library's page folder and hands it to the browser. The browser then asks
 * loadResource for the page, and there the file to read is chosen.
 */
#include "app/help/help_window.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <vector>

#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "app/style/app_icon.h"

namespace velorin {
namespace {

// Item data role for a row's topic file, shared by the tree and both lists. It lies above
// Qt::UserRole, clear of the roles Qt uses itself.
constexpr int kTopicRole = Qt::UserRole + 1;

// One string serves as label, tooltip and accessible name, so the three cannot drift apart. The
// parent must not be null, as its style supplies the icon.
QToolButton* MakeToolButton(QStyle::StandardPixmap pixmap, int textNumber, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setIcon(parent->style()->standardIcon(pixmap, nullptr, parent));
  button->setText(AppText(textNumber));
  button->setToolTip(AppText(textNumber));
  button->setAccessibleName(AppText(textNumber));
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setAutoRaise(true);
  return button;
}

// Pages are shown from the library's page folder, so a link, a style sheet or a
// picture always names a file there; each is read where the library finds it, which
// lets a translated page and an English one link to each other both ways.
class HelpBrowser : public QTextBrowser {
 public:
  // Keeps a reference, so the library has to exist for as long as pages may load.
  explicit HelpBrowser(const HelpLibrary& library) : library_(library) {}

  // QTextBrowser calls this for pages, style sheets and pictures. A local path is made relative to
  // the page folder and looked up in the library: with pages in /h/de, /h/de/img/a.png becomes
  // img/a.png, and PathOf names the file to read. The browser still sees the address in the page
  // folder, so relative links go on resolving there.
  QVariant loadResource(int type, const QUrl& name) override {
    if (name.isLocalFile()) {
      const QString relative = QDir(library_.pageFolder()).relativeFilePath(name.toLocalFile());
      // A relative path that starts with ".." leaves the page folder, so it is loaded as named,
      // without asking the library.
      if (!relative.startsWith(QLatin1String(".."))) {
        return QTextBrowser::loadResource(type, QUrl::fromLocalFile(library_.PathOf(relative)));
      }
    }
    return QTextBrowser::loadResource(type, name);
  }

 private:
  const HelpLibrary& library_;
};

}  // namespace

HelpWindow::HelpWindow(const QString& folder, const QString& language, QWidget* parent)
    : QMainWindow(parent), library_(std::make_unique<HelpLibrary>(folder, language)) {
  setObjectName(QStringLiteral("helpWindow"));
  setWindowTitle(AppText(str::kHelpCaption));
  setWindowIcon(AppIcon());

  browser_ = new HelpBrowser(*library_);
  browser_->setObjectName(QStringLiteral("helpBrowser"));
  browser_->setAccessibleName(AppText(str::kHelpTopicName));
  browser_->setOpenExternalLinks(true);
  browser_->setSearchPaths({library_->pageFolder()});

  auto* back = MakeToolButton(QStyle::SP_ArrowBack, str::kHelpBack, this);
  auto* forward = MakeToolButton(QStyle::SP_ArrowForward, str::kHelpForward, this);
  auto* home = MakeToolButton(QStyle::SP_DirHomeIcon, str::kHelpHome, this);
  // There is no history yet; from here on the browser's two signals below switch the buttons.
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(back, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  connect(home, &QToolButton::clicked, this, [this] { ShowTopic(QStringLiteral("index.html")); });
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);
  auto* tools = new QHBoxLayout;
  tools->addWidget(back);
  tools->addWidget(forward);
  tools->addWidget(home);
  tools->addStretch(1);

  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("helpNavigation"));
  tabs_->setAccessibleName(AppText(str::kHelpTabsName));
  tabs_->addTab(MakeContentsTab(), AppText(str::kHelpContents));
  tabs_->addTab(MakeIndexTab(), AppText(str::kHelpIndex));
  tabs_->addTab(MakeSearchTab(), AppText(str::kHelpSearch));

  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->setObjectName(QStringLiteral("helpSplitter"));
  splitter->setChildrenCollapsible(false);
  splitter->addWidget(tabs_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({260, 620});

  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->addLayout(tools);
  layout->addWidget(splitter, 1);
  setCentralWidget(central);
  resize(900, 640);
}

HelpWindow::~HelpWindow() = default;

QWidget* HelpWindow::MakeContentsTab() {
  contents_ = new QTreeWidget;
  contents_->setObjectName(QStringLiteral("helpContents"));
  contents_->setAccessibleName(AppText(str::kHelpContentsTreeName));
  contents_->setHeaderHidden(true);
  std::vector<QTreeWidgetItem*> parents;
  for (const ContentsEntry& entry : library_->contents()) {
    // The vector holds the chain of items from the top level down to the last one added. Cutting
    // it to the entry's level leaves the new item's parent at the back: for levels 0, 1, 2, 1 the
    // last entry cuts three items to one and hangs under the first. The minimum stops a level that
    // skips a step, such as 0 then 2, from growing the chain with null items; that entry becomes a
    // child of the last one.
    parents.resize(static_cast<std::size_t>(std::min<int>(entry.level, static_cast<int>(parents.size()))));
    auto* item = parents.empty() ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(parents.back());
    item->setText(0, library_->TitleOf(entry.file));
    item->setData(0, kTopicRole, entry.file);
    parents.push_back(item);
  }
  contents_->expandToDepth(0);
  connect(contents_, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { ShowTopic(item->data(0, kTopicRole).toString()); });
  connect(contents_, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { ShowTopic(item->data(0, kTopicRole).toString()); });
  return contents_;
}

QWidget* HelpWindow::MakeIndexTab() {
  auto* page = new QWidget;
  auto* label = new QLabel(AppText(str::kHelpIndexFilter));
  indexEdit_ = new QLineEdit;
  indexEdit_->setObjectName(QStringLiteral("helpIndexFilter"));
  indexEdit_->setAccessibleName(AppText(str::kHelpIndexFilter));
  label->setBuddy(indexEdit_);
  indexList_ = new QListWidget;
  indexList_->setObjectName(QStringLiteral("helpIndex"));
  indexList_->setAccessibleName(AppText(str::kHelpIndexListName));
  for (const auto& [keyword, files] : library_->index()) {
    auto* item = new QListWidgetItem(keyword, indexList_);
    // A keyword opens the first of its files, so the index must give each keyword at least one.
    item->setData(kTopicRole, files.front());
  }
  connect(indexEdit_, &QLineEdit::textChanged, this, &HelpWindow::FilterIndex);
  connect(indexEdit_, &QLineEdit::returnPressed, this, &HelpWindow::OpenIndexEntry);
  // The item passed by the signal is ignored because OpenIndexEntry goes by the current row, as it
  // does for Return in the field.
  connect(indexList_, &QListWidget::itemActivated, this, [this] { OpenIndexEntry(); });
  connect(indexList_, &QListWidget::itemClicked, this, [this] { OpenIndexEntry(); });
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(label);
  layout->addWidget(indexEdit_);
  layout->addWidget(indexList_, 1);
  return page;
}

QWidget* HelpWindow::MakeSearchTab() {
  auto* page = new QWidget;
  auto* label = new QLabel(AppText(str::kHelpSearchText));
  searchEdit_ = new QLineEdit;
  searchEdit_->setObjectName(QStringLiteral("helpSearchText"));
  searchEdit_->setAccessibleName(AppText(str::kHelpSearchText));
  label->setBuddy(searchEdit_);
  auto* button = new QPushButton(AppText(str::kHelpSearchButton));
  button->setObjectName(QStringLiteral("helpSearchButton"));
  results_ = new QListWidget;
  results_->setObjectName(QStringLiteral("helpSearchResults"));
  results_->setAccessibleName(AppText(str::kHelpResultsName));
  connect(button, &QPushButton::clicked, this, &HelpWindow::RunSearch);
  connect(searchEdit_, &QLineEdit::returnPressed, this, &HelpWindow::RunSearch);
  connect(results_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { ShowTopic(item->data(kTopicRole).toString()); });
  connect(results_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ShowTopic(item->data(kTopicRole).toString()); });
  auto* row = new QHBoxLayout;
  row->addWidget(searchEdit_, 1);
  row->addWidget(button);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(label);
  layout->addLayout(row);
  layout->addWidget(results_, 1);
  return page;
}

// Moves to the first keyword that starts with the text, ignoring case, and hides nothing. Typing
// "ren" among "folder", "Rename" and "Rename list" picks "Rename". An empty text matches the first
// row, and a text without a match leaves the current row as it was.
void HelpWindow::FilterIndex(const QString& text) {
  QListWidgetItem* first = nullptr;
  for (int row = 0; row < indexList_->count(); ++row) {
    QListWidgetItem* item = indexList_->item(row);
    if (!first && item->text().startsWith(text, Qt::CaseInsensitive)) first = item;
  }
  if (first) {
    indexList_->setCurrentItem(first);
    indexList_->scrollToItem(first, QAbstractItemView::PositionAtTop);
  }
}

void HelpWindow::OpenIndexEntry() {
  if (QListWidgetItem* item = indexList_->currentItem()) ShowTopic(item->data(kTopicRole).toString());
}

void HelpWindow::RunSearch() {
  results_->clear();
  const QStringList files = library_->Search(searchEdit_->text());
  for (const QString& file : files) {
    auto* item = new QListWidgetItem(library_->TitleOf(file), results_);
    item->setData(kTopicRole, file);
  }
  if (files.isEmpty()) {
    auto* item = new QListWidgetItem(AppText(str::kHelpNoResults), results_);
    // Without flags the row cannot be selected, so it reads as a message; it carries no topic.
    item->setFlags(Qt::NoItemFlags);
  }
}

// Splits at the first "#": "advanced.html#extension" gives a file and an anchor, while a topic
// without "#" gives an empty anchor.
void HelpWindow::ShowTopic(const QString& topic) {
  const QString file = topic.section(QLatin1Char('#'), 0, 0);
  const QString anchor = topic.section(QLatin1Char('#'), 1);
  if (library_->HasTopic(file)) {
    // The address names the page folder even where the library keeps the page elsewhere;
    // loadResource finds the real file.
    QUrl url = QUrl::fromLocalFile(QDir(library_->pageFolder()).filePath(file));
    if (!anchor.isEmpty()) url.setFragment(anchor);
    browser_->setSource(url);
  } else {
    browser_->setPlainText(AppMessage(str::kHelpMissing, {file, QDir::toNativeSeparators(library_->folder())}));
  }
  show();
  // A minimized window stays minimized after show(), so it is restored before it is raised.
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

// Turns the address back into the form ShowTopic takes: a path ending in advanced.html with the
// fragment "extension" gives "advanced.html#extension". The result is empty while the browser has
// no source.
QString HelpWindow::currentTopic() const {
  const QUrl source = browser_->source();
  if (source.isEmpty()) return {};
  QString topic = QFileInfo(source.path()).fileName();
  if (source.hasFragment()) topic += QLatin1Char('#') + source.fragment();
  return topic;
}

}  // namespace velorin
