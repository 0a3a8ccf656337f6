#pragma once
// A rename monitor whose answers are set by the test and which remembers what it saw.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "renamelist/rename_monitor.h"

namespace velorin::testing {

class ScriptedMonitor : public RenameMonitor {
 public:
  // Answers.
  bool renameReadOnly = true;
  bool continueAfterFailure = true;
  bool acceptPlan = true;
  std::optional<std::u16string> typedName;
  std::size_t cancelAtStep = 0;                  // 1-based; 0: never
  std::function<void(std::size_t step)> onStep;  // runs before the step's move

  // What was seen.
  std::size_t total = 0;
  std::size_t steps = 0;
  std::vector<std::u16string> texts;
  std::vector<int> questions;            // read-only message numbers asked
  std::vector<std::u16string> failures;  // error texts of 5019
  std::vector<std::u16string> planned;   // "old>new" of the plan
  std::vector<std::u16string> moved;     // "old>new" of each successful move, in order

  void SetText(std::u16string_view text) override { texts.emplace_back(text); }
  bool Cancelled() override { return cancelAtStep != 0 && steps >= cancelAtStep; }
  void Begin(std::size_t n) override { total = n; }
  void Step() override {
    ++steps;
    if (onStep) onStep(steps);
  }
  bool RenameReadOnly(int number) override {
    questions.push_back(number);
    return renameReadOnly;
  }
  bool ContinueAfterFailure(std::u16string_view, std::u16string_view errorText) override {
    failures.emplace_back(errorText);
    return continueAfterFailure;
  }
  std::optional<std::u16string> AskNewName(const RenameFile&) override { return typedName; }
  bool BeforeMoves(const MovePlan& plan) override {
    for (const PlannedMove& m : plan) planned.push_back(std::u16string(m.oldName) + u">" + std::u16string(m.newName));
    return acceptPlan;
  }
  void AfterMove(std::size_t, const PlannedMove& m, const MoveResult& result) override {
    if (result.ok()) moved.push_back(std::u16string(m.oldName) + u">" + std::u16string(m.newName));
  }
};

}  // namespace velorin::testing
