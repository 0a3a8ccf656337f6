#pragma once
// The system's text for an error number, as messages quote it.
#include <string>

namespace velorin {

// strerror's text with trailing white space removed, e.g. "No such file or directory".
std::u16string SystemErrorText(int error);
// The same text as UTF-8, for messages written as bytes.
std::string SystemErrorUtf8(int error);

}  // namespace velorin
