#include "platform/decimal.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace platform::detail {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether a number that from_chars found out of range is too large rather
// than too small: whether it is at least 1, from the place of its first
// significant digit and its exponent. Out of range means the nearest value
// is infinity or zero, so the two are far apart and this much decides it.
bool at_least_one(const char* p, const char* last) {
  std::int64_t place = 0;  // the first significant digit stands for 10^(place-1)
  bool point = false, significant = false;
  for (; p < last && (is_digit(*p) || *p == '.'); ++p) {
    if (*p == '.') {
      point = true;
    } else if (significant) {
      if (!point) ++place;
    } else if (*p != '0') {
      significant = true;
      if (!point) ++place;
    } else if (point) {
      --place;
    }
  }
  std::int64_t exponent = 0;
  if (p < last && (*p == 'e' || *p == 'E')) {
    ++p;
    bool negative = false;
    if (p < last && (*p == '+' || *p == '-')) negative = *p++ == '-';
    for (; p < last && is_digit(*p); ++p) {
      // Far beyond any double; the sum below cannot overflow.
      if (exponent < std::int64_t{1} << 40) exponent = exponent * 10 + (*p - '0');
    }
    if (negative) exponent = -exponent;
  }
  return place + exponent > 0;
}

template <typename T>
bool nearest(const char* first, const char* last, T& out) {
  T v{};
  const auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::general);
  if (ptr != last || first == last) return false;
  if (ec == std::errc::result_out_of_range) {
    // from_chars leaves the value unset here; the nearest value is infinity
    // or zero, with the sign of the text.
    const bool negative = *first == '-';
    const T magnitude = at_least_one(first + (negative ? 1 : 0), last) ? std::numeric_limits<T>::infinity() : T{0};
    out = negative ? -magnitude : magnitude;
    return true;
  }
  if (ec != std::errc()) return false;
  out = v;
  return true;
}

}  // namespace

bool nearest_decimal(const char* first, const char* last, float& out) { return nearest(first, last, out); }
bool nearest_decimal(const char* first, const char* last, double& out) { return nearest(first, last, out); }

}  // namespace platform::detail
