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

// Whole numbers up to 2^24 and powers of ten up to 10^10 are exact in a
// float (10^10 = 2^10 * 9765625); so their product or quotient, rounded
// once, is the nearest float to the decimal value. The readers' fast paths
// for the usual short numbers rest on this.
inline constexpr std::uint32_t kExactSingleMantissa = std::uint32_t{1} << 24;
inline constexpr int kExactSinglePower = 10;

// The nearest float to m * 10^p10, for m <= kExactSingleMantissa and
// -kExactSinglePower <= p10 <= kExactSinglePower.
inline float exact_single(std::uint32_t m, int p10) {
  const float fm = static_cast<float>(m);
  return p10 >= 0 ? fm * kPowersOfTen<float>[p10] : fm / kPowersOfTen<float>[-p10];
}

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
