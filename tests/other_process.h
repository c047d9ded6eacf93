// A second real process that does something (takes a lock, writes a
// query) and then holds on, until the test lets it end.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace grille::testing {

class OtherProcess {
 public:
  // Runs act in a child process and returns once it has; what act keeps
  // alive in the child lives until Release or the end of this object.
  explicit OtherProcess(const std::function<void()>& act) {
    int ready[2], release[2];
    if (::pipe(ready) != 0 || ::pipe(release) != 0) ADD_FAILURE() << "pipe";
    child_ = ::fork();
    if (child_ == 0) {
      ::close(ready[0]);
      ::close(release[1]);
      act();
      char done = 1;
      if (::write(ready[1], &done, 1) != 1) ::_exit(1);
      while (::read(release[0], &done, 1) > 0) {
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    release_ = release[1];
    char done = 0;
    if (::read(ready[0], &done, 1) != 1) ADD_FAILURE() << "the other process ended early";
    ::close(ready[0]);
  }
  ~OtherProcess() { Release(); }
  OtherProcess(const OtherProcess&) = delete;
  OtherProcess& operator=(const OtherProcess&) = delete;

  void Release() {
    if (child_ <= 0) return;
    ::close(release_);
    int status = 0;
    ::waitpid(child_, &status, 0);
    child_ = -1;
  }

 private:
  pid_t child_ = -1;
  int release_ = -1;
};

}  // namespace grille::testing
