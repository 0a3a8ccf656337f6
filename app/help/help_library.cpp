/*
 * Loads a folder of HTML help pages into memory once, in the constructor, and answers title, index
 * and search queries from that copy. The language folder is settled first, because every file read
 * goes through PathOf, which prefers a translated file to the English one. The topics are read
 * next and the keyword index is built from them; the contents tree comes last, since it keeps just
 * the entries that name a loaded topic.
 */
#include "app/help/help_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>

namespace velorin {
namespace {

QString ReadText(const QString& path) {
  QFile file(path);
  // An unreadable file counts as empty: a page then has no title, keywords or text, and a missing
  // contents.txt gives an empty contents tree.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

QString FirstMatch(const QString& html, const QRegularExpression& pattern) {
  const auto match = pattern.match(html);
  return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

// A code names a subfolder only when it is one plain name, never a path.
bool IsLanguageFolderName(const QString& language) {
  static const QRegularExpression name(QStringLiteral("^[A-Za-z]{2,3}(?:[_-][A-Za-z0-9]+)?$"));
  // "de" and "pt_BR" pass; "en" does not, because the English pages lie in the main folder itself.
  return language != QLatin1String("en") && name.match(language).hasMatch();
}

// The letters without their accents, in one case.
QString PlainLetters(const QString& text) {
  // Form D splits "Ä" into "A" and a combining mark, which the next step can then remove.
  QString letters = text.normalized(QString::NormalizationForm_D);
  letters.removeIf([](QChar c) { return c.isMark(); });
  return letters.toCaseFolded();
}

}  // namespace

bool KeywordLess::operator()(const QString& a, const QString& b) const {
  const int plain = QString::compare(PlainLetters(a), PlainLetters(b));
  // The tie-break keeps words that differ by an accent apart, while "Index" and "index" stay equal
  // and share one entry.
  return plain != 0 ? plain < 0 : QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

HelpLibrary::HelpLibrary(QString folder, const QString& language) : folder_(std::move(folder)) {
  if (IsLanguageFolderName(language) && QFileInfo(QDir(folder_).filePath(language)).isDir()) {
    languageFolder_ = QDir(folder_).filePath(language);
  }
  ReadTopics();
  ReadContents();
}

void HelpLibrary::ReadTopics() {
  static const QRegularExpression title(
      QStringLiteral("<title>(.*?)</title>"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression keywords(QStringLiteral("<meta\\s+name=\"keywords\"\\s+content=\"([^\"]*)\""),
                                           QRegularExpression::CaseInsensitiveOption);
  QStringList names = QDir(folder_).entryList({QStringLiteral("*.html")}, QDir::Files);
  if (!languageFolder_.isEmpty()) names += QDir(languageFolder_).entryList({QStringLiteral("*.html")}, QDir::Files);
  names.sort();
  // A translated page is listed in both folders but must be read once; PathOf picks which copy.
  names.removeDuplicates();
  for (const QString& file : names) {
    const QString html = ReadText(PathOf(file));
    HelpTopic topic;
    topic.file = file;
    QTextDocument document;
    // Passing the title through a document decodes entities, so "&amp;" becomes "&".
    document.setHtml(FirstMatch(html, title));
    topic.title = document.toPlainText();
    for (QString keyword : FirstMatch(html, keywords).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      keyword = keyword.trimmed();
      if (keyword.isEmpty()) continue;
      topic.keywords.push_back(keyword);
    }
    document.setHtml(html);
    topic.plainText = document.toPlainText().toLower();
    topics_.emplace(file, std::move(topic));
  }
  for (const auto& [file, topic] : topics_) {
    for (const QString& keyword : topic.keywords) {
      QStringList& files = index_[keyword];  // the first spelling seen names the entry
      // A topic that gives one keyword twice, perhaps in different case, is still listed once.
      if (!files.contains(file)) files.push_back(file);
    }
  }
}

void HelpLibrary::ReadContents() {
  const QString text = ReadText(PathOf(QStringLiteral("contents.txt")));
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QString file = line.trimmed();
    if (file.isEmpty() || file.startsWith(QLatin1Char('#')) || !HasTopic(file)) continue;
    // Two spaces make one level: four give level 2, three give level 1. A tab ends the count.
    const auto indent =
        std::find_if(line.begin(), line.end(), [](QChar c) { return c != QLatin1Char(' '); }) - line.begin();
    contents_.push_back({file, static_cast<int>(indent / 2)});
  }
}

QString HelpLibrary::PathOf(const QString& file) const {
  if (!languageFolder_.isEmpty()) {
    const QString translated = QDir(languageFolder_).filePath(file);
    if (QFileInfo(translated).isFile()) return translated;
  }
  return QDir(folder_).filePath(file);
}

QString HelpLibrary::TitleOf(const QString& file) const {
  // "page.html#part" is looked up as "page.html".
  const auto found = topics_.find(file.section(QLatin1Char('#'), 0, 0));
  if (found == topics_.end() || found->second.title.isEmpty()) return file;
  return found->second.title;
}

QStringList HelpLibrary::Search(const QString& words) const {
  const QStringList wanted = words.toLower().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  if (wanted.isEmpty()) return {};
  std::vector<std::pair<qsizetype, QString>> found;
  for (const auto& [file, topic] : topics_) {
    qsizetype score = 0;
    bool all = true;
    for (const QString& word : wanted) {
      const qsizetype count = topic.plainText.count(word);
      if (count == 0) {
        all = false;
        break;
      }
      // A word found 3 times and also in the title scores 103, so title matches usually lead.
      // Parts of longer words count too.
      score += count + (topic.title.toLower().contains(word) ? 100 : 0);
    }
    if (all) found.emplace_back(score, file);
  }
  // Equal scores stay in file name order, the order of the map.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  QStringList files;
  for (const auto& [score, file] : found) files.push_back(file);
  return files;
}

}  // namespace velorin
