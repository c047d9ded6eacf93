/*
 * Picks the random generator's start from the command line, ignoring the program's own name.
 */
#include "ui/window_options.h"

namespace grille::ui {

RandomStart RandomStartFromArguments(const QStringList& arguments) {
  return arguments.mid(1).contains(kFixedSeedOption) ? RandomStart::Fixed : RandomStart::Entropy;
}

}  // namespace grille::ui
