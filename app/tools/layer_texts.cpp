// Writes the English of every text the program shows from the layers below it (rename
// list, engine, command store) as a translation file, so that the translation check asks
// each language module for them as for the program's own texts:
//   velorin_layer_texts OUT.ts
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <cstdio>

#include "app/strings/string_table.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velorin_layer_texts OUT.ts\n");
    return 2;
  }
  QSaveFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly)) return 1;
  QXmlStreamWriter xml(&file);
  xml.setAutoFormatting(true);
  xml.writeStartDocument();
  xml.writeStartElement(QStringLiteral("TS"));
  xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
  xml.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
  xml.writeStartElement(QStringLiteral("context"));
  xml.writeTextElement(QStringLiteral("name"), QStringLiteral("VelorinLayers"));
  // Text numbers are 16 bits wide: walking them all finds a text a layer adds anywhere.
  for (int number = 0; number <= 0xffff; ++number) {
    const std::u16string_view text = velorin::LayerEnglish(number);
    if (text.empty()) continue;
    xml.writeStartElement(QStringLiteral("message"));
    xml.writeAttribute(QStringLiteral("id"), QString::number(number));
    xml.writeTextElement(QStringLiteral("source"),
                         QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
    xml.writeEndElement();
  }
  xml.writeEndDocument();
  return file.commit() ? 0 : 1;
}
