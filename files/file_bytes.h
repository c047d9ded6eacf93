// Whole files in and out, for everything that reads or writes a file of
// ours: grille files, the exchange file, statistics and word lists.
//
// Reading: only regular files are read (a pipe or a device would block or
// never end), and never more than a limit that fits the file's purpose; a
// refusal comes with its reason in words for the caller's message.
//
// Writing: WriteFileReplacing writes a temporary file in the target's folder
// and renames it over the target, so a reader sees the old content or the
// new one, never a part. The target is where a symbolic link points; its
// permission bits are kept; a file that the user may not write is refused.
// A second hard link keeps the old content: the rename gives the name a new
// file, and writing in place instead would give up the one-step replacement.
// Each temporary file is locked while it is written, so a later save finds
// the ones left by a killed process (unlocked) and removes them.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace grille {

// A grille file or an exchange file is a few hundred bytes, a text for the
// grid at most a few kB; a larger one is refused rather than read without end.
inline constexpr std::size_t kMaxSmallFile = std::size_t{1} << 20;
// Statistics files, word lists and texts to count: the full Slovak word list
// is 30 MB.
inline constexpr std::size_t kMaxListFile = std::size_t{64} << 20;

struct FileRead {
  std::optional<std::string> bytes;
  std::string problem;  // why there are no bytes, e.g. "is not a regular file"
};

// The whole content of a regular file of at most maxBytes.
FileRead ReadFileLimited(const std::string& path, std::size_t maxBytes);
// The rest of a stream (standard input), at most maxBytes of it.
FileRead ReadStreamLimited(std::istream& in, std::size_t maxBytes);

// "1 MiB", "64 MiB": a limit as messages name it.
std::string DescribeLimit(std::size_t bytes);

inline std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes) {
  return ReadFileLimited(path, maxBytes).bytes;
}
inline std::optional<std::string> ReadSmallFile(const std::string& path) {
  return ReadFileBytes(path, kMaxSmallFile);
}
// Statistics, word lists and corpora.
inline std::optional<std::string> ReadWholeFile(const std::string& path) {
  return ReadFileBytes(path, kMaxListFile);
}

// Replaces the content of path (or of the file its symbolic links lead to)
// by bytes in one step. On failure whatever the file held before is
// untouched and no temporary file is left.
bool WriteFileReplacing(const std::string& path, std::string_view bytes);

// Lets a test stop a save at the worst moment: called once the temporary
// file is written whole, before it replaces the target.
void SetSaveInterruptionForTesting(std::function<void()> hook);

}  // namespace grille
