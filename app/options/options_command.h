#pragma once
// View > Options...: reads the values into the sheet, runs it, and on OK writes what
// changed (the Clear buttons act at once, whatever the sheet ends with).
#include "app/options/options_values.h"

class QWidget;

namespace velorin {

class CommandPanel;
class ProfileSettings;
class RecentFolderList;

struct OptionsTargets {
  const ProfileSettings& options;
  RecentFolderList& recentFolders;
  CommandPanel& panel;
};

OptionsValues ReadOptions(const OptionsTargets& targets);
// On OK, in this order: "N Folders" when it changed (used from the next start); "N
// Recent Commands" when it changed, and the recent commands cut to the new count in
// any case; the rename list's optional columns shown or hidden where they differ; the
// two context-menu values, always.
void ApplyOptions(const OptionsValues& before, const OptionsValues& after, const OptionsTargets& targets);
// Runs the sheet; true when it ended with OK.
bool RunOptions(QWidget* parent, const OptionsTargets& targets);

}  // namespace velorin
