/*
 * Derives the state folder's path; an unknown base stays empty instead of becoming "/velorin".
 */
#include "platform/state_paths.h"

#include "platform/xdg_folders.h"

namespace velorin {

std::string StateFolderPath() {
  const std::string state = XdgBaseFolder(XdgBase::State);
  return state.empty() ? std::string() : state + "/velorin";
}

}  // namespace velorin
