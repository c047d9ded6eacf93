// The working folder of the installed program.
//
// The window reads and writes "out.txt", "zelm.jar" and "data/" relative to
// the folder it runs in. Started from the build (make run) that folder is
// ready; started from the desktop menu it is the home folder, which holds
// none of them. So an installed program gives each user a folder of their
// own under the XDG data folder, links the installed solver and data into it
// on every start (the user's own files there are never replaced), and runs
// there.
#pragma once

#include <optional>
#include <string>

namespace grille::ui {

// Where an installed program keeps its solver and data: share/fleissner
// next to the program's bin folder, when it holds the solver script.
std::optional<std::string> InstalledShareFolder(const std::string& programFolder);

// The user's folder: $XDG_DATA_HOME/fleissner, or ~/.local/share/fleissner.
std::string UserWorkingFolder(const char* xdgDataHome, const char* home);

// Makes folder (and folder/data), links zelm.jar to the solver script of
// share and every file of share/data into folder/data, each unless the
// folder holds that name already. Returns an error text, empty on success.
std::string PrepareWorkingFolder(const std::string& folder, const std::string& share);

// Decides where the program works, prepares that folder and makes it the
// current one. Leaves the current folder when it already holds the solver
// or when the program is not installed. Returns an error text, empty on
// success.
std::string EnterWorkingFolder(const std::string& programFolder);

}  // namespace grille::ui
