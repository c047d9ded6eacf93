// Files that a reader must not trust: named pipes that block a plain open,
// and a watchdog that frees a reader stuck on one so that the test fails
// instead of hanging.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>

namespace grille::testing {

inline void MakeFifo(const std::filesystem::path& path) {
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
}

// Runs call on a thread of its own. When it has not returned within a few
// seconds it is taken to wait on the pipe: a writer opened and closed at
// once gives it an end of file.
template <class Call>
auto ReturnsPromptly(const std::filesystem::path& fifo, Call call) {
  auto result = std::async(std::launch::async, call);
  while (result.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
    ADD_FAILURE() << "still waiting on " << fifo;
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  }
  return result.get();
}

}  // namespace grille::testing
