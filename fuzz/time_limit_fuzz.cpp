// The time-limit box's answer on arbitrary bytes: an accepted answer is a
// whole number of seconds whose milliseconds fit 32 bits, and writing those
// seconds back out gives the same limit.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/solver_exchange.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view answer(reinterpret_cast<const char*>(data), size);
  const auto ms = grille::TimeLimitMs(answer);
  if (!ms) return 0;
  if (*ms % 1000 != 0) __builtin_trap();
  if (grille::TimeLimitMs(std::to_string(*ms / 1000)) != ms) __builtin_trap();
  return 0;
}
