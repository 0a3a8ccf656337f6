#pragma once
// Which help topic explains which help context, and where the help files are.
#include <QString>
#include <vector>

namespace velorin {

// The topic file (with an anchor where a topic explains several things), relative to
// the help folder; the contents page for a context without a topic of its own.
QString HelpTopicFor(int context);
// Every context that has a topic of its own, for checks.
std::vector<int> HelpContextsWithTopics();
// The folder of the help files: "help" beside the program ($VELORIN_BIN_DIR when set).
QString HelpFolder();
// The first page of the help.
QString HelpContentsTopic();

}  // namespace velorin
