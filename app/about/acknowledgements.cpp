/*
 * Keeps one fixed table of libraries and hands it out in two forms: as raw entries and as an HTML
 * list. Both forms read the same table, so an entry added there appears in both, in table order.
 * Licences are stored as string numbers and become text only when the HTML is built.
 */
#include "app/about/acknowledgements.h"

#include <array>

#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {
namespace {

// The array's length is deduced from its entries, so adding one needs no count. Qt's version is
// that of the headers compiled against, joined to the name as a literal.
constexpr std::array kLibraries = {
    Acknowledgement{"Qt " QT_VERSION_STR, "Copyright (C) The Qt Company Ltd. and other contributors",
                    str::kLicenceLgpl3, "https://www.qt.io/"},
    Acknowledgement{"SQLite", "D. Richard Hipp and the SQLite developers", str::kLicencePublicDomain,
                    "https://sqlite.org/"},
    Acknowledgement{"TagLib", "Copyright (C) 2002-2008 Scott Wheeler and the TagLib authors", str::kLicenceLgpl21OrMpl,
                    "https://taglib.org/"},
    Acknowledgement{"zlib", "Copyright (C) 1995-2022 Jean-loup Gailly and Mark Adler", str::kLicenceZlib,
                    "https://zlib.net/"},
    Acknowledgement{"Brotli", "Copyright (c) 2009, 2010, 2013-2016 by the Brotli Authors", str::kLicenceMit,
                    "https://github.com/google/brotli"},
    Acknowledgement{"PCRE2", "Copyright (c) 1997-2022 University of Cambridge", str::kLicenceBsd3,
                    "https://www.pcre.org/"},
    Acknowledgement{"CLI11", "Copyright (c) 2017-2020 University of Cincinnati, developed by Henry Schreiner",
                    str::kLicenceBsd3, "https://github.com/CLIUtils/CLI11"},
    Acknowledgement{"JSON for Modern C++", "Copyright (c) 2013-2022 Niels Lohmann", str::kLicenceMit,
                    "https://github.com/nlohmann/json"},
};

}  // namespace

// The span refers to static storage, so callers may keep it.
std::span<const Acknowledgement> Acknowledgements() { return kLibraries; }

QString AcknowledgementsHtml() {
  QString html = QStringLiteral("<ul style=\"margin-left:0; -qt-list-indent:1\">");
  for (const Acknowledgement& library : kLibraries) {
    // One arg call fills all four markers in a single pass, so a "%1" inside a notice would stay
    // as written.
    html += QStringLiteral("<li><a href=\"%1\">%2</a>: %3; %4.</li>")
                .arg(QString::fromLatin1(library.url), QString::fromLatin1(library.name).toHtmlEscaped(),
                     QString::fromLatin1(library.copyright).toHtmlEscaped(), AppText(library.licence).toHtmlEscaped());
  }
  html += QStringLiteral("</ul>");
  return html;
}

}  // namespace velorin
