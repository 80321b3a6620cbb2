#include "platform/fields.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/decimal.h"

namespace platform {

using detail::kPowersOfTen;

void put_right(char* dst, int w, std::string_view text) {
  const int len = static_cast<int>(text.size());
  if (len > w) {
    std::memset(dst, '*', static_cast<std::size_t>(w));
    return;
  }
  std::memset(dst, ' ', static_cast<std::size_t>(w - len));
  std::memcpy(dst + (w - len), text.data(), text.size());
}

void put_integer(char* dst, int w, std::int64_t v) {
  char digits[24];  // every int64 with its sign
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, v);
  (void)ec;
  put_right(dst, w, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

namespace {

// Places the digits of a fixed-point number: sign, integer digits (or "0"
// where the field has room for it), point, decimals. `digits` holds the
// integer and decimal digits of the correctly rounded value, without sign.
void put_fixed_digits(char* dst, int w, int d, bool negative, std::string_view digits) {
  // digits has at least d characters; integer part is the rest (maybe empty).
  const int int_len = static_cast<int>(digits.size()) - d;
  std::string_view int_part = digits.substr(0, static_cast<std::size_t>(int_len));
  while (int_part.size() > 0 && int_part.front() == '0') int_part.remove_prefix(1);
  const int need_no_zero = (negative ? 1 : 0) + static_cast<int>(int_part.size()) + 1 + d;
  // A number keeps at least one digit: "0." when it has no decimals.
  const bool zero = int_part.empty() && (need_no_zero + 1 <= w || d == 0);
  const int need = need_no_zero + (zero ? 1 : 0);
  if (need > w) {
    std::memset(dst, '*', static_cast<std::size_t>(w));
    return;
  }
  char* p = dst;
  std::memset(p, ' ', static_cast<std::size_t>(w - need));
  p += w - need;
  if (negative) *p++ = '-';
  if (zero) *p++ = '0';
  std::memcpy(p, int_part.data(), int_part.size());
  p += int_part.size();
  *p++ = '.';
  std::memcpy(p, digits.data() + int_len, static_cast<std::size_t>(d));
}

}  // namespace

void put_fixed(char* dst, int w, int d, double v, bool single_precision) {
  if (std::isnan(v)) {
    put_right(dst, w, "NaN");
    return;
  }
  if (std::isinf(v)) {
    if (v > 0) {
      put_right(dst, w, w >= 8 ? "Infinity" : "Inf");
    } else {
      put_right(dst, w, w >= 9 ? "-Infinity" : "-Inf");
    }
    return;
  }
  const bool negative = std::signbit(v);
  const double a = std::fabs(v);
  // A single-precision value times 10^d (d <= 9) is exact in double, so
  // rounding it to a whole number (ties to even) rounds the exact binary
  // value correctly; the digits are then written straight into the field.
  if (single_precision && d <= 9 && a * kPowersOfTen<double>[d] < 9.0e15) {
    const auto u = static_cast<std::uint64_t>(std::nearbyint(a * kPowersOfTen<double>[d]));
    std::uint64_t ip = u / kPowersOfTen<std::uint64_t>[d];
    std::uint64_t fp = u % kPowersOfTen<std::uint64_t>[d];
    int idigits = 0;
    for (std::uint64_t t = ip; t != 0; t /= 10) ++idigits;
    int need = (negative ? 1 : 0) + idigits + 1 + d;
    const bool zero = idigits == 0 && (need + 1 <= w || d == 0);
    if (zero) ++need;
    if (need > w) {
      std::memset(dst, '*', static_cast<std::size_t>(w));
      return;
    }
    char* p = dst + w;
    for (int k = 0; k < d; ++k) {
      *--p = static_cast<char>('0' + fp % 10);
      fp /= 10;
    }
    *--p = '.';
    if (zero) *--p = '0';
    for (; ip != 0; ip /= 10) *--p = static_cast<char>('0' + ip % 10);
    if (negative) *--p = '-';
    std::memset(dst, ' ', static_cast<std::size_t>(p - dst));
    return;
  }
  char digits[400];
  std::size_t n = 0;
  {
    char tmp[400];
    auto [end, ec] = std::to_chars(tmp, tmp + sizeof tmp, a, std::chars_format::fixed, d);
    if (ec != std::errc()) {
      std::memset(dst, '*', static_cast<std::size_t>(w));
      return;
    }
    for (char* p = tmp; p < end; ++p) {
      if (*p != '.') digits[n++] = *p;
    }
    // "0.500" -> "0500": the leading zero is dropped by put_fixed_digits.
  }
  put_fixed_digits(dst, w, d, negative, std::string_view(digits, n));
}

}  // namespace platform
