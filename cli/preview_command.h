#pragma once
#include <iosfwd>

#include "cli/rename_selection.h"

namespace velorin::cli {

// velorin-cli preview [SELECT] [COMMAND] [--sort KEY[:desc]] [--json] PATH...
void AddPreviewCommand(CLI::App& app, int& exitCode);
int RunPreview(const ListOptions& options, std::ostream& out, std::ostream& err);

}  // namespace velorin::cli
