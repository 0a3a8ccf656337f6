#pragma once
// The libraries Velorin's programs are built with, as their licences ask them to be
// named; the full licence texts are in the help ("licences.html").
#include <QString>
#include <span>

namespace velorin {

struct Acknowledgement {
  const char* name;
  const char* copyright;  // the holders' notice
  int licence;            // the string number of its name
  const char* url;
};

std::span<const Acknowledgement> Acknowledgements();
// The list as HTML for the About box.
QString AcknowledgementsHtml();

}  // namespace velorin
