// Pseudo-random test data of our own, the same on every standard library.
#pragma once

#include <cmath>
#include <cstdint>

namespace test_support {

struct Noise {
  std::uint64_t state = 88172645463325252ull;
  double uniform() {  // in (0, 1)
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return (static_cast<double>(state >> 11) + 0.5) / 9007199254740992.0;
  }
  double normal() {  // Box-Muller
    return std::sqrt(-2.0 * std::log(uniform())) * std::cos(6.283185307179586 * uniform());
  }
};

}  // namespace test_support
