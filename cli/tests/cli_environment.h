#pragma once
// Points the user store and the rename history of velorin-cli into the test's own
// temporary folder, for this test process only.
#include <cstdlib>
#include <string>

#include "testsupport/temp_folder.h"

namespace velorin::cli::testing {

class CliEnvironment {
 public:
  CliEnvironment() {
    setenv("XDG_STATE_HOME", (state_.root() / "state").c_str(), 1);
    setenv("VELORIN_USER_STORE", (state_.root() / "settings.db").c_str(), 1);
  }
  ~CliEnvironment() {
    unsetenv("XDG_STATE_HOME");
    unsetenv("VELORIN_USER_STORE");
  }
  CliEnvironment(const CliEnvironment&) = delete;
  CliEnvironment& operator=(const CliEnvironment&) = delete;

  std::string StorePath() const { return (state_.root() / "settings.db").string(); }
  std::string StateHome() const { return (state_.root() / "state").string(); }
  // The journal of run `run` in the history (the first run's by default).
  std::string JournalPath(int run = 1) const {
    return StateHome() + "/velorin/history/" + std::to_string(run) + ".journal";
  }
  // Where versions before the history kept the one journal of the last rename.
  std::string OldJournalPath() const { return StateHome() + "/velorin/last-rename.journal"; }

 private:
  velorin::testing::TempFolder state_;
};

}  // namespace velorin::cli::testing
