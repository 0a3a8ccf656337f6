#pragma once
// The folders where a user's settings and state belong, looked up in one place by the
// XDG Base Directory rules.
#include <string>

namespace velorin {

enum class XdgBase {
  Config,  // $XDG_CONFIG_HOME, else ~/.config
  State,   // $XDG_STATE_HOME, else ~/.local/state
  Cache,   // $XDG_CACHE_HOME, else ~/.cache
};

// The base folder, without a trailing slash: the variable when it holds an absolute
// path; otherwise (unset, empty, or relative, which the rules say to ignore) the default
// under the home folder. Empty when no home folder is known either.
std::string XdgBaseFolder(XdgBase base);

// $HOME when it holds an absolute path, else the home folder of the user's account;
// empty when neither is known.
std::string HomeFolder();

}  // namespace velorin
