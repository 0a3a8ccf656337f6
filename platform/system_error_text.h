#pragma once
// The system's text for an error number, as messages quote it.
#include <string>

namespace velorin {

// Failures of Velorin's own checks that have no errno value, told apart by their texts.
inline constexpr int kNotRegularFileError = -2;  // a link, a pipe, a device or a folder
inline constexpr int kNotOwnFileError = -3;      // owned by another user

// strerror's text with trailing white space removed, e.g. "No such file or directory";
// for the values above, their own texts.
std::u16string SystemErrorText(int error);
// The same text as UTF-8, for messages written as bytes.
std::string SystemErrorUtf8(int error);

}  // namespace velorin
