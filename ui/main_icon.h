// The program's icon, "MAINICON": a small grille card drawn at start-up.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QPixmap>

namespace grille::ui {

inline constexpr const char* kMainIconName = "MAINICON";

// Draws the icon and makes it the application's window icon.
QIcon RegisterMainIcon();

// The icon's picture at side x side pixels, and the same picture as SVG
// for the desktop's icon theme.
QPixmap DrawMainIcon(int side);
QByteArray MainIconSvg();

}  // namespace grille::ui
