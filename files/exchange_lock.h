// Who holds the exchange file of a folder, so that two windows, or two
// solvers, in one folder never take each other's answers.
//
// The exchange has two sides, each an advisory lock on its own byte of a
// lock file beside the exchange file (".out.txt.lock"): the window holds
// the query side from writing its query until it has read the answer, and
// a solver holds the answer side while it reads the query and writes its
// answer. The window's own solver takes the other side and so is not
// refused; a second window or a second solver finds its side taken. The
// locks belong to an open file, not to a process, and end with it, also
// when the process is killed.
#pragma once

#include <optional>
#include <string>

namespace grille {

enum class ExchangeSide { kQuery = 0, kAnswer = 1 };

class ExchangeLock {
 public:
  // The side taken for this process, or nothing when another holder has it
  // or the lock file cannot be made.
  static std::optional<ExchangeLock> Take(const std::string& exchangeFile, ExchangeSide side);

  ExchangeLock(ExchangeLock&& other) noexcept;
  ExchangeLock& operator=(ExchangeLock&& other) noexcept;
  ExchangeLock(const ExchangeLock&) = delete;
  ExchangeLock& operator=(const ExchangeLock&) = delete;
  ~ExchangeLock();

 private:
  explicit ExchangeLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// ".out.txt.lock" beside "out.txt".
std::string ExchangeLockFile(const std::string& exchangeFile);

}  // namespace grille
