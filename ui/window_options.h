// The window's own command-line option: `--fixed-seed` starts "Nahodne" in
// the generator's fixed state, the same grilles after every start (the tests
// and scripted runs rely on it); without it the generator is seeded from the
// system's entropy, since a grille is a key.
#pragma once

#include <QStringList>

namespace grille::ui {

enum class RandomStart { Entropy, Fixed };

inline constexpr const char* kFixedSeedOption = "--fixed-seed";

// arguments as QCoreApplication::arguments() gives them, the program first.
RandomStart RandomStartFromArguments(const QStringList& arguments);

}  // namespace grille::ui
