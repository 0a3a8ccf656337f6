#pragma once
// The library runs inside a host that may or may not have a QApplication (the shell
// host has one, a file manager adapter or a plain C host may not). For the length of a
// call there is exactly one: the host's, or one made here and removed when the call ends.
#include <memory>

class QApplication;

namespace velorin::shelldll {

class QtHost {
 public:
  QtHost();
  ~QtHost();
  QtHost(const QtHost&) = delete;
  QtHost& operator=(const QtHost&) = delete;

  // False when the host runs a Qt event loop without widgets (a QCoreApplication), where
  // no second application may be made: the call then shows nothing.
  bool canShowWindows() const { return canShowWindows_; }

 private:
  std::unique_ptr<QApplication> own_;
  bool canShowWindows_ = false;
};

}  // namespace velorin::shelldll
