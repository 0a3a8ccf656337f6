/*
 * Checks how the XDG base folders follow from the environment and from the account, and that the
 * settings and state paths are built on them. Each row sets the variables through a scope object,
 * asks for all the folders, and lets the scope restore the environment before the next row.
 */
#include "platform/xdg_folders.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "platform/settings_paths.h"
#include "platform/state_paths.h"

namespace velorin {
namespace {

// Sets or unsets variables for one test and puts them back afterwards.
class EnvironmentScope {
 public:
  // Variables that were unset before are removed again, not left behind as empty ones.
  ~EnvironmentScope() {
    for (const auto& [name, value] : saved_) Put(name.c_str(), value ? value->c_str() : nullptr);
  }
  void Set(const std::string& name, const char* value) {
    // The old value is saved on the first change alone. A second Set of the same name would
    // otherwise save the test's own value as the original.
    if (saved_.find(name) == saved_.end()) {
      const char* old = std::getenv(name.c_str());
      saved_.emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
    }
    Put(name.c_str(), value);
  }

 private:
  static void Put(const char* name, const char* value) {
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  // An empty optional records that the variable was unset, which differs from being set to "".
  std::map<std::string, std::optional<std::string>> saved_;
};

std::string AccountHome() {
  const passwd* entry = getpwuid(getuid());
  // getpwuid may return null, and its entry lies in storage that later calls can overwrite, so the
  // path is returned as a copy. A path that is not absolute counts as none.
  return entry && entry->pw_dir && entry->pw_dir[0] == '/' ? entry->pw_dir : "";
}

TEST(XdgFolders, FollowTheBaseDirectoryRules) {
  const std::string account = AccountHome();
  ASSERT_FALSE(account.empty()) << "the test needs an account with a home folder";
  struct Case {
    const char* label;
    const char* xdg;   // the XDG_*_HOME variable
    const char* home;  // HOME
    std::string config;
    std::string state;
  };
  const Case cases[] = {
      {"absolute XDG folder", "/xdg", "/home/u", "/xdg", "/xdg"},
      {"unset: under HOME", nullptr, "/home/u", "/home/u/.config", "/home/u/.local/state"},
      {"empty counts as unset", "", "/home/u", "/home/u/.config", "/home/u/.local/state"},
      {"relative XDG folder is ignored", "xdg/here", "/home/u", "/home/u/.config", "/home/u/.local/state"},
      {"dot-relative XDG folder is ignored", "./xdg", "/home/u", "/home/u/.config", "/home/u/.local/state"},
      {"no HOME: the account's home", nullptr, nullptr, account + "/.config", account + "/.local/state"},
      {"empty HOME: the account's home", nullptr, "", account + "/.config", account + "/.local/state"},
      {"relative HOME: the account's home", nullptr, "home/u", account + "/.config", account + "/.local/state"},
      {"HOME is the root", nullptr, "/", "/.config", "/.local/state"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Declared inside the loop, so its destructor restores the environment after each row, even
    // when a check fails.
    EnvironmentScope environment;
    environment.Set("XDG_CONFIG_HOME", c.xdg);
    environment.Set("XDG_STATE_HOME", c.xdg);
    environment.Set("XDG_CACHE_HOME", c.xdg);
    environment.Set("HOME", c.home);
    // An explicit store path would take precedence over the folders tested here.
    environment.Set("VELORIN_USER_STORE", nullptr);
    EXPECT_EQ(XdgBaseFolder(XdgBase::Config), c.config);
    EXPECT_EQ(XdgBaseFolder(XdgBase::State), c.state);
    // Cuts "/.config" off the end: "/home/u/.config" gives "/home/u", and "/.config" gives "", so
    // the cache folder becomes "/.cache". For "/xdg" the result is not used.
    const std::string home = c.config.substr(0, c.config.size() - std::string("/.config").size());
    EXPECT_EQ(XdgBaseFolder(XdgBase::Cache), c.config == "/xdg" ? "/xdg" : home + "/.cache");
    // Both stores of Velorin take their folders from this one lookup.
    EXPECT_EQ(UserStorePath(), c.config + "/velorin/settings.db");
    EXPECT_EQ(StateFolderPath(), c.state + "/velorin");
  }
}

}  // namespace
}  // namespace velorin
