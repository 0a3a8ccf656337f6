#pragma once
// The help files of one folder: the contents tree (contents.txt), each topic's title
// and keywords (its <title> and <meta name="keywords">), and a word search over them.
// A language other than English has its pages in a subfolder named by its code
// ("de/"); each page is read from there when it is translated and from the English
// folder otherwise, so a half-translated help is whole in both languages.
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace velorin {

struct HelpTopic {
  QString file;
  QString title;
  QStringList keywords;
  QString plainText;  // lower case, for the search
};

// Keywords in dictionary order: without regard to case, and a letter with an accent or
// umlaut beside the plain letter ("Änderung" among the A's, not after Z); two spellings
// that differ only in case are one keyword.
struct KeywordLess {
  bool operator()(const QString& a, const QString& b) const;
};
using HelpIndex = std::map<QString, QStringList, KeywordLess>;

struct ContentsEntry {
  QString file;
  int level = 0;  // 0 for the top
};

class HelpLibrary {
 public:
  // `language` is the program's language code ("en", "de").
  explicit HelpLibrary(QString folder, const QString& language = QStringLiteral("en"));

  const QString& folder() const { return folder_; }
  // The folder of the language's own pages; empty for English and for a language
  // without any.
  const QString& languageFolder() const { return languageFolder_; }
  // The folder pages are shown from: links between pages, the style sheet and
  // pictures are relative to it, and each is read through PathOf.
  const QString& pageFolder() const { return languageFolder_.isEmpty() ? folder_ : languageFolder_; }
  // Where a help file (a page, the style sheet, a picture) is read from: the
  // language's folder when it has the file, the English folder otherwise.
  QString PathOf(const QString& file) const;
  // The contents in order; files listed in contents.txt that are missing are left out.
  const std::vector<ContentsEntry>& contents() const { return contents_; }
  // The title of a topic file; the file name when it has none or is missing.
  QString TitleOf(const QString& file) const;
  // Keyword -> the topics that carry it, keywords ordered without regard to case.
  const HelpIndex& index() const { return index_; }
  // The topics that contain every word of `words`, best match first.
  QStringList Search(const QString& words) const;
  bool HasTopic(const QString& file) const { return topics_.count(file) > 0; }

 private:
  void ReadTopics();
  void ReadContents();

  QString folder_;
  QString languageFolder_;
  std::map<QString, HelpTopic> topics_;
  std::vector<ContentsEntry> contents_;
  HelpIndex index_;
};

}  // namespace velorin
