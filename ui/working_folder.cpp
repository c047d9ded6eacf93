#include "ui/working_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "ui/solver_launcher.h"

namespace fs = std::filesystem;

namespace grille::ui {

namespace {

// The installed solver: a script that runs `grille exchange`. It is linked
// into the working folder under the name the window starts.
constexpr const char* kInstalledSolver = "zelm-exchange";

// Links link to target unless link names something already. A link that
// dangles (an old installation's) counts as missing.
std::string LinkIfMissing(const fs::path& target, const fs::path& link) {
  std::error_code ec;
  if (fs::exists(link, ec)) return {};
  if (fs::is_symlink(fs::symlink_status(link, ec))) fs::remove(link, ec);
  fs::create_symlink(target, link, ec);
  return ec ? "cannot link " + link.string() + ": " + ec.message() : std::string();
}

}  // namespace

std::optional<std::string> InstalledShareFolder(const std::string& programFolder) {
  const fs::path share = fs::path(programFolder).parent_path() / "share" / "fleissner";
  std::error_code ec;
  if (!fs::exists(share / kInstalledSolver, ec)) return std::nullopt;
  return share.string();
}

std::string UserWorkingFolder(const char* xdgDataHome, const char* home) {
  // The XDG rules ignore a relative or empty XDG_DATA_HOME.
  if (xdgDataHome && xdgDataHome[0] == '/') return (fs::path(xdgDataHome) / "fleissner").string();
  return (fs::path(home ? home : "") / ".local" / "share" / "fleissner").string();
}

std::string PrepareWorkingFolder(const std::string& folder, const std::string& share) {
  std::error_code ec;
  fs::create_directories(fs::path(folder) / "data", ec);
  if (ec) return "cannot make " + folder + ": " + ec.message();
  if (std::string error = LinkIfMissing(fs::path(share) / kInstalledSolver, fs::path(folder) / kSolverFile);
      !error.empty())
    return error;
  for (const auto& entry : fs::directory_iterator(fs::path(share) / "data", ec))
    if (std::string error = LinkIfMissing(entry.path(), fs::path(folder) / "data" / entry.path().filename());
        !error.empty())
      return error;
  return ec ? "cannot read " + share + "/data: " + ec.message() : std::string();
}

std::string EnterWorkingFolder(const std::string& programFolder) {
  std::error_code ec;
  if (fs::exists(kSolverFile, ec)) return {};
  const auto share = InstalledShareFolder(programFolder);
  if (!share) return {};
  const std::string folder = UserWorkingFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (std::string error = PrepareWorkingFolder(folder, *share); !error.empty()) return error;
  fs::current_path(folder, ec);
  return ec ? "cannot enter " + folder + ": " + ec.message() : std::string();
}

}  // namespace grille::ui
