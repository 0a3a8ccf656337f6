#pragma once
// Starting another program and waiting for it: the stand-in for starting a process with
// a command line. Programs get an argument vector, never a shell, so no argument can be
// read as anything but itself, whatever it holds.
#include <span>
#include <string>

namespace velorin {

struct ProgramRun {
  int startError = 0;  // errno when the program could not be started (ENOENT: not found)
  int exitStatus = 0;  // its exit status when it ended by itself
  int signal = 0;      // the signal that ended it, or 0
  bool ok() const { return startError == 0 && signal == 0 && exitStatus == 0; }
};

// Runs `arguments[0]` (looked up on PATH when it holds no "/") with `arguments`, sharing
// this process's standard input, output and error and its environment, and waits for
// it to end. While it runs, this process ignores the terminal's interrupt and quit keys,
// which are the program's to handle (an editor's Ctrl-C); the program gets them as
// usual.
ProgramRun RunProgram(std::span<const std::string> arguments);

// Starts `arguments[0]` (a full path) with `arguments` and does not wait for it: the
// program is detached from this process (it is not this process's child, so no zombie
// is left in a long-lived host such as a file manager). Returns 0, or the errno of the
// start (ENOENT when there is no such program).
int StartProgram(std::span<const std::string> arguments);

// The full path of the program `name` would run: itself when it holds a "/" and can be
// run, else the first match on PATH; empty when there is none.
std::string FindProgram(const std::string& name);

}  // namespace velorin
