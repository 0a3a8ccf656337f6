// Turns a translation file (Qt Linguist .ts, one per language, messages named by their
// number) into the C++ table of a module's numbered texts, and checks a translation
// against the English file. The build runs it; translators only ever edit the .ts files.
//
//   ts_to_table table FILE.ts OUT.cpp FUNCTION     the English texts (<source>) as
//                                                  `const velorin::StringTable& FUNCTION()`
//   ts_to_table module FILE.ts OUT.cpp             the translations, exported for a language module
//   ts_to_table check ENGLISH.ts... FILE.ts        every text translated, same placeholders and
//                                                  counted forms; a module whose texts come from
//                                                  several English files is given them all
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamReader>
#include <cstdio>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

// `finished` is true only when the translation has no type mark and is not empty; `module` and
// `check` rely on it, while `table` uses `source` alone.
struct Message {
  QString source;
  QString translation;
  bool finished = false;
};

// An empty `error` means the whole file was read. The map keeps the numbers ascending, so tables
// and reports come out in the same order on every run.
struct Messages {
  std::map<int, Message> byNumber;
  QString error;
};

// Gathers one message between its start and end tags and stores it at the end tag; other elements
// are passed over. After an error the map may hold the messages read so far, so callers test
// `error` before they use it.
Messages Read(const QString& path) {
  Messages result;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    result.error = path + QStringLiteral(": cannot be read");
    return result;
  }
  QXmlStreamReader xml(&file);
  int number = 0;
  bool inMessage = false;
  Message message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
      bool ok = false;
      // `ok` is false for a missing id as well as for one that is not a number, so both are
      // reported here.
      const int id = xml.attributes().value(QLatin1String("id")).toInt(&ok);
      if (!ok) {
        result.error = QStringLiteral("%1:%2: a message without a number").arg(path).arg(xml.lineNumber());
        return result;
      }
      number = id;
      inMessage = true;
      // Without this reset a message lacking a translation would inherit the one before it.
      message = {};
    } else if (xml.isStartElement() && xml.name() == QLatin1String("source") && inMessage) {
      // readElementText() also consumes the end tag. A child element inside the text raises a
      // reader error, which is reported after the loop.
      message.source = xml.readElementText();
    } else if (xml.isStartElement() && xml.name() == QLatin1String("translation") && inMessage) {
      const QString type = xml.attributes().value(QLatin1String("type")).toString();
      message.translation = xml.readElementText();
      // A type such as "unfinished" marks a translation that does not count yet, even if it has
      // text.
      message.finished = type.isEmpty() && !message.translation.isEmpty();
    } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && inMessage) {
      // Storing a second message under the same number would silently replace the first.
      if (result.byNumber.count(number) != 0) {
        result.error = QStringLiteral("%1: number %2 is used twice").arg(path).arg(number);
        return result;
      }
      result.byNumber[number] = message;
      inMessage = false;
    }
  }
  // atEnd() is also true after a parse error, so broken XML ends the loop normally and is noticed
  // only here.
  if (xml.hasError()) result.error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
  return result;
}

// A C++ string literal of UTF-16 units: printable ASCII as it is, everything else escaped.
QString Literal(const QString& text) {
  QString out = QStringLiteral("u\"");
  // Goes by UTF-16 unit, so a character outside the basic plane becomes two escapes, one for each
  // surrogate. An é is written as \x00e9 followed by a closed and a reopened literal.
  for (const QChar c : text) {
    const char16_t unit = c.unicode();
    if (unit == u'\\' || unit == u'"') {
      out += QLatin1Char('\\');
      out += c;
    } else if (unit == u'\n') {
      out += QStringLiteral("\\n");
    } else if (unit >= 0x20 && unit < 0x7f && unit != u'?') {
      out += c;
    } else if (unit < 0x20 || unit == u'?' || unit == 0x7f) {
      // An octal escape ends after three digits, so a digit may follow directly: a tab and then 1
      // gives \0111. The question mark is escaped too, so that no two of them can start a
      // trigraph.
      out += QStringLiteral("\\%1").arg(unit, 3, 8, QLatin1Char('0'));
    } else {
      // \x would run on into following hex digits; a closed literal and a new one stop it.
      out += QStringLiteral("\\x%1\" u\"").arg(unit, 4, 16, QLatin1Char('0'));
    }
  }
  out += QLatin1Char('"');
  return out;
}

// QSaveFile writes to a temporary file and replaces the target in commit(), so a failed run leaves
// the old output in place. commit() also reports an earlier write error, which is why the result
// of write() is not tested.
bool Write(const QString& path, const QString& text) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(text.toUtf8());
  return file.commit();
}

// The number is filled in before the text, so a %1 or %2 inside a text is not taken for a place to
// fill.
QString Entries(const std::map<int, QString>& texts) {
  QString out = QStringLiteral("constexpr velorin::StringTableEntry kEntries[] = {\n");
  for (const auto& [number, text] : texts) out += QStringLiteral("    {%1, %2},\n").arg(number).arg(Literal(text));
  out += QStringLiteral("};\n");
  return out;
}

// Opens an unnamed namespace that main() closes after kTable, so the array and the table stay
// private to the generated file.
const QString kHeader = QStringLiteral(
    "// Made by the build from %1; edit that file, not this one.\n#include \"platform/string_table.h\"\n\nnamespace "
    "{\n");

// The placeholders of a text in order of kind: printf's (%s, %d, %u, %ls...) and Qt's (%1...).
QStringList Placeholders(const QString& text) {
  // "%%" comes first among the alternatives so that it is consumed whole: in "%%d" the second sign
  // must not start a %d.
  static const QRegularExpression pattern(
      QStringLiteral("%(%|[0-9]+|[-+ #0]*[0-9]*(?:\\.[0-9]+)?(?:l|ll|h|z)?[sdiuxXc])"));
  QStringList found;
  for (auto it = pattern.globalMatch(text); it.hasNext();) {
    const QString match = it.next().captured(0);
    if (match != QLatin1String("%%")) found << match;
  }
  // Sorted so that a translation may change the order: "%1 of %2" and "%2 von %1" compare equal.
  // Repeats are kept, so using %1 twice where the English has it once is a difference.
  found.sort();
  return found;
}

// The counted blocks of a text, "%#N{form|form}": for each block its insert N and its
// number of forms, in order.
std::vector<std::pair<int, int>> CountedBlocks(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("%#([0-9]+)\\{([^}]*)\\}"));
  std::vector<std::pair<int, int>> blocks;
  for (auto it = pattern.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    blocks.emplace_back(match.captured(1).toInt(), static_cast<int>(match.captured(2).count(QLatin1Char('|'))) + 1);
  }
  return blocks;
}

// Every language the program has a counting rule for (app/strings/plural_forms.cpp) tells
// one from many, so each block has two forms.
constexpr int kFormsPerBlock = 2;

// A translation's counted blocks: each has the forms its language needs, and every insert
// the English counts is counted in the translation too.
bool CountsAlike(const QString& english, const QString& translation) {
  const auto englishBlocks = CountedBlocks(english);
  const auto translatedBlocks = CountedBlocks(translation);
  std::set<int> counted;
  for (const auto& [insert, forms] : translatedBlocks) {
    if (forms != kFormsPerBlock) return false;
    counted.insert(insert);
  }
  for (const auto& block : englishBlocks) {
    if (counted.count(block.first) == 0) return false;
  }
  return true;
}

int Check(const QStringList& englishPaths, const QString& translatedPath) {
  Messages english;
  for (const QString& path : englishPaths) {
    const Messages part = Read(path);
    if (!part.error.isEmpty()) {
      std::fprintf(stderr, "%s\n", qPrintable(part.error));
      return 1;
    }
    for (const auto& [number, message] : part.byNumber) {
      if (!english.byNumber.emplace(number, message).second) {
        std::fprintf(stderr, "%s: number %d is used twice\n", qPrintable(path), number);
        return 1;
      }
    }
  }
  const Messages translated = Read(translatedPath);
  if (!translated.error.isEmpty()) {
    std::fprintf(stderr, "%s\n", qPrintable(translated.error));
    return 1;
  }
  int faults = 0;
  for (const auto& [number, message] : english.byNumber) {
    const auto found = translated.byNumber.find(number);
    if (found == translated.byNumber.end() || !found->second.finished) {
      std::fprintf(stderr, "%s: text %d is not translated\n", qPrintable(translatedPath), number);
      ++faults;
      continue;
    }
    if (found->second.source != message.source) {
      std::fprintf(stderr, "%s: text %d translates an older English text\n", qPrintable(translatedPath), number);
      ++faults;
    }
    if (Placeholders(message.source) != Placeholders(found->second.translation)) {
      std::fprintf(stderr, "%s: text %d has other placeholders than the English text\n", qPrintable(translatedPath),
                   number);
      ++faults;
    }
    if (!CountsAlike(message.source, found->second.translation)) {
      std::fprintf(stderr, "%s: text %d has other counted forms than its language needs\n", qPrintable(translatedPath),
                   number);
      ++faults;
    }
  }
  for (const auto& [number, message] : translated.byNumber) {
    if (english.byNumber.count(number) == 0) {
      std::fprintf(stderr, "%s: text %d is not an English text\n", qPrintable(translatedPath), number);
      ++faults;
    }
  }
  return faults == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // No application object: the tool reads and writes files only.
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  const QString mode = args.value(1);
  if (mode == QLatin1String("check") && args.size() >= 4) return Check(args.mid(2, args.size() - 3), args.last());
  const bool table = mode == QLatin1String("table") && args.size() == 5;
  const bool module = mode == QLatin1String("module") && args.size() == 4;
  if (!table && !module) {
    std::fprintf(stderr, "usage: ts_to_table table|module|check ...\n");
    return 2;
  }
  const Messages messages = Read(args[2]);
  if (!messages.error.isEmpty()) {
    std::fprintf(stderr, "%s\n", qPrintable(messages.error));
    return 1;
  }
  std::map<int, QString> texts;
  for (const auto& [number, message] : messages.byNumber) {
    if (table) {
      texts[number] = message.source;
    } else if (message.finished) {
      texts[number] = message.translation;
    }
  }
  QString out = kHeader.arg(QFileInfo(args[2]).fileName()) + Entries(texts) +
                QStringLiteral(
                    "constexpr velorin::StringTable kTable{kEntries, sizeof kEntries / sizeof kEntries[0]};\n"
                    "}  // namespace\n\n");
  if (table) {
    out += QStringLiteral("const velorin::StringTable& %1() { return kTable; }\n").arg(args[4]);
  } else {
    out += QStringLiteral(
        "extern \"C\" __attribute__((visibility(\"default\"))) const velorin::StringTable* velorin_string_table() {\n"
        "  return &kTable;\n}\n");
  }
  if (!Write(args[3], out)) {
    std::fprintf(stderr, "%s: cannot be written\n", qPrintable(args[3]));
    return 1;
  }
  return 0;
}
