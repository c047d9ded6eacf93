#include "files/file_bytes.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <istream>
#include <vector>

namespace grille {

namespace {

std::string SystemReason(int error) {
  return std::strerror(error);
}

std::string TooLarge(std::size_t maxBytes) {
  return "holds more than " + DescribeLimit(maxBytes);
}

// Closes a descriptor when the scope ends.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

}  // namespace

std::string DescribeLimit(std::size_t bytes) {
  if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0)
    return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

FileRead ReadFileLimited(const std::string& path, std::size_t maxBytes) {
  // Opening a pipe for reading waits for a writer unless it is non-blocking;
  // the kind of file is known only once it is open.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) return {std::nullopt, "cannot be opened: " + SystemReason(errno)};
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) return {std::nullopt, "cannot be read: " + SystemReason(errno)};
  if (S_ISDIR(status.st_mode)) return {std::nullopt, "is a folder"};
  if (!S_ISREG(status.st_mode)) return {std::nullopt, "is not a regular file (a pipe, a device or a socket)"};
  if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return {std::nullopt, TooLarge(maxBytes)};
  std::string bytes;
  char buffer[65536];
  // The file may grow while it is read: stop one byte past the limit.
  while (bytes.size() <= maxBytes) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {std::nullopt, "cannot be read: " + SystemReason(errno)};
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  if (bytes.size() > maxBytes) return {std::nullopt, TooLarge(maxBytes)};
  return {std::move(bytes), {}};
}

FileRead ReadStreamLimited(std::istream& in, std::size_t maxBytes) {
  std::string bytes;
  char buffer[65536];
  while (bytes.size() <= maxBytes && in) {
    in.read(buffer, sizeof buffer);
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  if (bytes.size() > maxBytes) return {std::nullopt, TooLarge(maxBytes)};
  if (in.bad()) return {std::nullopt, "cannot be read"};
  return {std::move(bytes), {}};
}

namespace {

std::function<void()>& SaveInterruption() {
  static std::function<void()> hook;
  return hook;
}

// Temporary files are named by this pattern in the target's folder: short
// enough beside any legal name, and recognisable when a killed save left one.
constexpr std::string_view kTemporaryPrefix = ".grille-save-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kTemporaryNameLength = kTemporaryPrefix.size() + 6 + kTemporarySuffix.size();

bool IsTemporaryName(std::string_view name) {
  return name.size() == kTemporaryNameLength && name.starts_with(kTemporaryPrefix) && name.ends_with(kTemporarySuffix);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file that the symbolic links of path lead to, which need not exist
// yet; nothing for a loop of links.
std::optional<std::string> FollowLinks(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    std::vector<char> target(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 255) + 1);
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) >= target.size()) return std::nullopt;
    const std::string link(target.data(), static_cast<std::size_t>(length));
    path = link.starts_with('/') ? link : FolderOf(path) + "/" + link;
  }
  return std::nullopt;
}

// Root may write any file; one that grants writing to nobody is read-only
// for the saves of this program all the same.
bool MayReplace(const std::string& path, const struct stat& status) {
  return S_ISREG(status.st_mode) && (status.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A temporary file whose writer still runs holds its lock; one that can be
// locked was left by a save that never finished.
void RemoveStaleTemporaries(const std::string& folder) {
  DIR* directory = ::opendir(folder.c_str());
  if (!directory) return;
  while (const dirent* entry = ::readdir(directory)) {
    if (!IsTemporaryName(entry->d_name)) continue;
    const std::string path = folder + "/" + entry->d_name;
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {
    }, named{};
    if (file.get() < 0 || ::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) continue;
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) continue;
    if (::lstat(path.c_str(), &named) == 0 && SameFile(opened, named)) ::unlink(path.c_str());
  }
  ::closedir(directory);
}

struct Temporary {
  int fd = -1;
  std::string path;
};

// A new temporary file, locked. Another save may find it between its
// creation and the lock and take it for stale: then it is made again.
std::optional<Temporary> CreateTemporary(const std::string& folder) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    std::string name = folder + "/" + std::string(kTemporaryPrefix) + "XXXXXX" + std::string(kTemporarySuffix);
    const int fd = ::mkostemps(name.data(), static_cast<int>(kTemporarySuffix.size()), O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat opened {
    }, named{};
    if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 &&
        SameFile(opened, named))
      return Temporary{fd, std::move(name)};
    ::close(fd);
  }
  return std::nullopt;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A new file gets the usual permissions that the user's umask leaves
// (mkstemp makes it for the owner only); a replaced one keeps its own.
mode_t PermissionsFor(const std::optional<struct stat>& existing) {
  if (existing) return existing->st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

void SetSaveInterruptionForTesting(std::function<void()> hook) {
  SaveInterruption() = std::move(hook);
}

bool WriteFileReplacing(const std::string& path, std::string_view bytes) {
  const auto target = FollowLinks(path);
  if (!target) return false;
  std::optional<struct stat> existing;
  if (struct stat status{}; ::stat(target->c_str(), &status) == 0) {
    if (!MayReplace(*target, status)) return false;
    existing = status;
  }
  const std::string folder = FolderOf(*target);
  RemoveStaleTemporaries(folder);
  const auto temporary = CreateTemporary(folder);
  if (!temporary) return false;
  Descriptor file(temporary->fd);
  bool ok =
      ::fchmod(file.get(), PermissionsFor(existing)) == 0 && WriteAll(file.get(), bytes) && ::fsync(file.get()) == 0;
  if (ok && SaveInterruption()) SaveInterruption()();
  // The lock goes with the descriptor, after the rename: until then the
  // temporary file is ours.
  ok = ok && std::rename(temporary->path.c_str(), target->c_str()) == 0;
  if (!ok) ::unlink(temporary->path.c_str());
  return file.Close() && ok;
}

}  // namespace grille
