#pragma once
// A temporary folder filled from a map of relative paths to contents and read back as
// one, so a test states a whole tree before and after in a line each.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/utf.h"
#include "testsupport/temp_folder.h"

namespace velorin::testing {

// Every entry under a folder: relative path -> content, folders as "name/" -> "".
using Tree = std::map<std::string, std::string>;

// A temporary folder that is filled from a Tree and read back as one.
class TreeFolder : public TempFolder {
 public:
  std::u16string Text(const std::string& name) const { return Utf8ToUtf16(PathOf(name)); }

  void Make(const Tree& tree) const {
    for (const auto& [name, content] : tree) {
      if (name.back() == '/') {
        std::filesystem::create_directories(PathOf(name));
      } else {
        std::ofstream(PathOf(name), std::ios::binary) << content;
      }
    }
  }

  Tree Read() const {
    Tree tree;
    const std::string& base = root().native();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root())) {
      const std::string name = entry.path().native().substr(base.size() + 1);
      if (entry.is_directory()) {
        tree[name + "/"] = "";
      } else {
        tree[name] = ReadFileBytes(entry.path().native());
      }
    }
    return tree;
  }
};

}  // namespace velorin::testing
