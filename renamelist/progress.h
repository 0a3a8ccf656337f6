#pragma once
// How long operations on the list report progress and learn of a cancel: the desktop
// program shows a dialog, the command line a progress bar, tests script it.
#include <cstddef>
#include <string_view>

namespace velorin {

class ProgressMonitor {
 public:
  virtual ~ProgressMonitor() = default;
  virtual void SetText(std::u16string_view /*text*/) {}
  // How far the work is, where its size is known beforehand.
  virtual void SetProgress(std::size_t /*done*/, std::size_t /*total*/) {}
  // Called after every item; returning true stops the operation.
  virtual bool Cancelled() { return false; }
};

}  // namespace velorin
