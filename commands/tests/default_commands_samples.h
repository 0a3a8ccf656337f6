#pragma once
// Sample names for every command of default.cmds, with the new name each should get.
// The file behind every sample is the same: 1,500 bytes, modified (and photographed)
// on 17 March 2024 at 09:05:33 local time, MP3 track "03" titled "Intro"; it is the
// n-th matched file of its command's samples, counting from 0.
#include <string>
#include <string_view>
#include <vector>

#include "engine/rename_command.h"

namespace velorin {

struct SampleName {
  std::u16string oldName;
  std::u16string newName;  // empty: the command does not match the name
};

struct DefaultCommandSample {
  std::u16string_view command;
  std::vector<SampleName> names;
};

inline const std::vector<DefaultCommandSample> kDefaultCommandSamples = {
    {u"Auto number", {{u"IMG_0001.JPG", u"001.JPG"}, {u"notes", u"002"}}},
    {u"Auto-number - File date", {{u"IMG_0001.JPG", u"001 - 20240317.JPG"}, {u"b.txt", u"002 - 20240317.txt"}}},
    {u"Prefix auto-number", {{u"photo.jpg", u"001 photo.jpg"}, {u"b.txt", u"002 b.txt"}}},
    {u"Prefix file size (in bytes)", {{u"photo.jpg", u"1500 photo.jpg"}}},
    {u"Prefix last-modified date YYYYMMDD", {{u"photo.jpg", u"20240317 photo.jpg"}}},
    {u"Append last-modified date YYYYMMDD", {{u"photo.jpg", u"photo 20240317.jpg"}, {u"README", u"README 20240317"}}},
    {u"Strip spaces",
     {{u"my big file.txt", u"mybigfile.txt"}, {u" lead.txt", u"lead.txt"}, {u"nospace.txt", u""}, {u"a.b c", u""}}},
    {u"Replace spaces with underscores", {{u"my big file.txt", u"my_big_file.txt"}, {u"nospace.txt", u""}}},
    {u"Replace underscores with spaces", {{u"my_big_file.txt", u"my big file.txt"}, {u"my file.txt", u""}}},
    {u"Add leading 0s to make numbers 4-digit",
     {{u"track7.mp3", u"track0007.mp3"},
      {u"disc 12 b.doc", u"disc 0012 b.doc"},
      {u"12345.txt", u"12345.txt"},
      {u"file.mp3", u""}}},
    {u"Add leading 0s to make numbers 8-digit", {{u"IMG_0042.JPG", u"IMG_00000042.JPG"}, {u"photo.jpg", u""}}},
    {u"Convert to upper case", {{u"Holiday photo.jpg", u"HOLIDAY PHOTO.jpg"}}},
    {u"Convert to lower case", {{u"Holiday PHOTO.JPG", u"holiday photo.JPG"}}},
    {u"Capitalize", {{u"my holiday photo.jpg", u"My Holiday Photo.jpg"}}},
    {u"MP3 track -  title", {{u"01 track.mp3", u"03 - Intro.mp3"}, {u"X.MP3", u"03 - Intro.MP3"}, {u"song.wav", u""}}},
    {u"Digital photo date/time", {{u"IMG_0001.JPG", u"2024-03-17 09.05.33.JPG"}, {u"a.png", u""}, {u"a.jpeg", u""}}},
};

// The part of the name that the command's parts work on: the whole name when the
// command may change extensions, else the name before its last dot.
inline std::u16string BaseOf(const RenameCommand& command, std::u16string_view name) {
  if (command.allowExtensionChanges) return std::u16string(name);
  const size_t dot = name.rfind(u'.');
  return std::u16string(dot == std::u16string_view::npos ? name : name.substr(0, dot));
}

}  // namespace velorin
