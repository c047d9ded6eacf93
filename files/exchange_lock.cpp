#include "files/exchange_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace grille {

std::string ExchangeLockFile(const std::string& exchangeFile) {
  const std::size_t slash = exchangeFile.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  return exchangeFile.substr(0, nameStart) + "." + exchangeFile.substr(nameStart) + ".lock";
}

std::optional<ExchangeLock> ExchangeLock::Take(const std::string& exchangeFile, ExchangeSide side) {
  const std::string path = ExchangeLockFile(exchangeFile);
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return std::nullopt;
  // Open-file-description locks: a second open in the same process (a test,
  // or a window and the solver it runs in-process) conflicts like another
  // process does, and closing some other descriptor of the file keeps them.
  struct flock range {};
  range.l_type = F_WRLCK;
  range.l_whence = SEEK_SET;
  range.l_start = static_cast<off_t>(side);
  range.l_len = 1;
  if (::fcntl(fd, F_OFD_SETLK, &range) != 0) {
    ::close(fd);
    return std::nullopt;
  }
  return ExchangeLock(fd);
}

ExchangeLock::ExchangeLock(ExchangeLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

ExchangeLock& ExchangeLock::operator=(ExchangeLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

ExchangeLock::~ExchangeLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace grille
