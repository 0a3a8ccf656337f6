/*
 * Reads a folder of HTML help files once, at construction, and answers title and search queries
 * from memory afterwards. Each file's title, keywords and lower-case text go into topics_, and the
 * keyword index is built from that map. The contents list is read last because it keeps just the
 * lines that name a topic already in topics_.
 */
#include "app/help/help_library.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>

namespace velorin {
namespace {

// Yields an empty string when the file cannot be opened, so an unreadable topic stays in topics_
// without title, keywords or text.
QString ReadText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

QString FirstMatch(const QString& html, const QRegularExpression& pattern) {
  const auto match = pattern.match(html);
  return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

}  // namespace

HelpLibrary::HelpLibrary(QString folder) : folder_(std::move(folder)) {
  ReadTopics();
  ReadContents();
}

void HelpLibrary::ReadTopics() {
  static const QRegularExpression title(
      QStringLiteral("<title>(.*?)</title>"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression keywords(QStringLiteral("<meta\\s+name=\"keywords\"\\s+content=\"([^\"]*)\""),
                                           QRegularExpression::CaseInsensitiveOption);
  const QDir dir(folder_);
  for (const QString& file : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
    const QString html = ReadText(dir.filePath(file));
    HelpTopic topic;
    topic.file = file;
    QTextDocument document;
    // The title passes through a QTextDocument so that HTML entities in it become plain
    // characters.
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
      if (!files.contains(file)) files.push_back(file);
    }
  }
}

void HelpLibrary::ReadContents() {
  const QString text = ReadText(QDir(folder_).filePath(QStringLiteral("contents.txt")));
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QString file = line.trimmed();
    if (file.isEmpty() || file.startsWith(QLatin1Char('#')) || !HasTopic(file)) continue;
    // Two leading spaces make one level and an odd one is dropped: 5 spaces give 5 / 2 = level 2.
    // A tab ends the count.
    const auto indent =
        std::find_if(line.begin(), line.end(), [](QChar c) { return c != QLatin1Char(' '); }) - line.begin();
    contents_.push_back({file, static_cast<int>(indent / 2)});
  }
}

QString HelpLibrary::TitleOf(const QString& file) const {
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
      // A title match is worth 100 occurrences in the text. For two words found 3 and 2 times, the
      // second also in the title, the score is 3 + 2 + 100 = 105.
      score += count + (topic.title.toLower().contains(word) ? 100 : 0);
    }
    if (all) found.emplace_back(score, file);
  }
  // Topics with equal scores stay in file name order, the order of topics_.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  QStringList files;
  for (const auto& [score, file] : found) files.push_back(file);
  return files;
}

}  // namespace velorin
