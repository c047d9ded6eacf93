// The program's icon, "MAINICON": a small grille card drawn at start-up.
#pragma once

#include <QIcon>

namespace grille::ui {

inline constexpr const char* kMainIconName = "MAINICON";

// Draws the icon and makes it the application's window icon.
QIcon RegisterMainIcon();

}  // namespace grille::ui
