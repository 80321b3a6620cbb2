// Decimal numbers as the readers and the format writer share them: one table
// of powers of ten, and the conversion of a decimal text to the nearest
// float or double.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform::detail {

// 10^0 .. 10^19, each rounded once from its exact whole value (10^19 is the
// largest power a uint64 holds). Exact in float up to 10^10 and in double
// throughout: the fast paths multiply or divide by these only where exact.
template <typename T>
constexpr std::array<T, 20> make_powers_of_ten() {
  std::array<T, 20> p{};
  std::uint64_t v = 1;
  for (std::size_t k = 0; k < p.size(); ++k, v *= 10) p[k] = static_cast<T>(v);
  return p;
}
template <typename T>
inline constexpr std::array<T, 20> kPowersOfTen = make_powers_of_ten<T>();

// The value of the text [first, last): an optional '-', digits with at most
// one decimal point, and an optional exponent (e or E, optional sign,
// digits); also inf, infinity and nan in either case. Rounded once to the
// nearest T. A value beyond the range of T is infinity of its sign and one
// below its smallest subnormal zero of its sign, as correct rounding gives
// them; the text may be of any length. False when the text is not such a
// number from its first character to its last.
bool nearest_decimal(const char* first, const char* last, float& out);
bool nearest_decimal(const char* first, const char* last, double& out);

}  // namespace platform::detail
