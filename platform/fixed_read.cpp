#include "platform/fixed_read.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

const char* skip_blanks(const char* p, const char* e) {
  while (p < e && *p == ' ') ++p;
  return p;
}

// Powers of ten that a float holds exactly (10^10 = 2^10 * 9765625).
constexpr float kExactPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                  1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
constexpr std::uint64_t kExactMantissa = std::uint64_t{1} << 24;
constexpr int kMaxFastDigits = 19;  // what a uint64 holds without overflow
constexpr int kExponentClamp = 100000;  // far beyond any float

// The nearest float to digits * 10^p10, from the decimal digits themselves.
float nearest_single(std::string_view digits, int p10) {
  std::string text(digits);
  text += 'e';
  text += std::to_string(p10);
  // strtof rounds correctly and gives infinity or zero out of range.
  return std::strtof(text.c_str(), nullptr);
}

// The usual field of a record, such as "  -0.250" for f8.3: blanks, a
// sign, digits, then the decimal point and d digits filling the field to its
// end, in at most 10 columns. Returns false for anything else. Written
// without branches on the characters: fields differ in their count of
// blanks and in their sign at random, which no branch predicts.
inline bool read_usual_single(const char* p, int w, int d, float& out) {
  const int point = w - d - 1;
  if (point < 0 || w > 10 || p[point] != '.') return false;
  std::uint32_t m = 0;
  bool ok = true, negative = false, begun = false, digits = d > 0;
  for (int i = 0; i < point; ++i) {
    const char c = p[i];
    const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
    const bool is_digit = digit < 10;
    const bool is_sign = (c == '-') | (c == '+');
    // Blanks and a sign only before the digits and before a sign.
    ok &= is_digit | (((c == ' ') | is_sign) & !begun);
    negative |= c == '-';
    begun |= is_digit | is_sign;
    digits |= is_digit;
    m = is_digit ? m * 10 + digit : m;
  }
  for (int i = point + 1; i < w; ++i) {
    const unsigned digit = static_cast<unsigned char>(p[i]) - unsigned{'0'};
    ok &= digit < 10;
    m = m * 10 + digit;
  }
  if (!ok || !digits || m > kExactMantissa) return false;
  // Both operands exact: one rounding, the correct one.
  const float v = static_cast<float>(m) / kExactPowers[d];
  out = std::bit_cast<float>(std::bit_cast<std::uint32_t>(v) | std::uint32_t{negative} << 31);
  return true;
}

}  // namespace

bool read_fixed_integer(std::string_view field, int& out) {
  const char* p = field.data();
  const char* e = p + field.size();
  p = skip_blanks(p, e);
  if (p == e) {
    out = 0;
    return true;
  }
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  std::int64_t v = 0;
  bool any = false;
  for (; p < e; ++p) {
    if (*p == ' ') continue;
    if (!is_digit(*p)) return false;
    v = v * 10 + (*p - '0');
    if (v > std::int64_t{std::numeric_limits<int>::max()} + 1) return false;
    any = true;
  }
  if (!any) return false;
  if (negative) v = -v;
  if (v > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(v);
  return true;
}

bool read_fixed_single(std::string_view field, int decimals, float& out) {
  const char* p = field.data();
  const char* e = p + field.size();
  p = skip_blanks(p, e);
  if (p == e) {
    out = 0.0f;
    return true;
  }
  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = *p++ == '-';
    p = skip_blanks(p, e);
    if (p == e) return false;
  }
  if (*p == 'I' || *p == 'i') {
    out = negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return true;
  }
  if (*p == 'N' || *p == 'n') {
    out = std::numeric_limits<float>::quiet_NaN();
    return true;
  }

  // Mantissa: digits with at most one decimal point, blanks anywhere.
  const char* mantissa = p;
  std::uint64_t m = 0;
  int significant = 0, total = 0, fraction = 0;
  bool point = false;
  for (; p < e; ++p) {
    char c = *p;
    if (is_digit(c)) {
      ++total;
      if (point) ++fraction;
      if (m != 0 || c != '0') {
        ++significant;
        if (significant <= kMaxFastDigits) m = m * 10 + static_cast<unsigned>(c - '0');
      }
    } else if (c == '.') {
      if (point) return false;
      point = true;
    } else if (c != ' ') {
      break;
    }
  }
  if (total == 0) return false;
  const char* mantissa_end = p;

  // Exponent: a letter E or D with an optional sign, or a sign alone.
  int exponent = 0;
  if (p < e) {
    char c = *p;
    bool exponent_negative = false;
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
      p = skip_blanks(p + 1, e);
      if (p < e && (*p == '+' || *p == '-')) exponent_negative = *p++ == '-';
    } else if (c == '+' || c == '-') {
      exponent_negative = c == '-';
      ++p;
    } else {
      return false;
    }
    for (; p < e; ++p) {
      if (*p == ' ') continue;
      if (!is_digit(*p)) return false;
      exponent = exponent * 10 + (*p - '0');
      if (exponent > kExponentClamp) exponent = kExponentClamp;
    }
    if (exponent_negative) exponent = -exponent;
  }

  int p10 = exponent - (point ? fraction : decimals);
  float v;
  if (m == 0) {
    v = 0.0f;
  } else if (significant <= kMaxFastDigits && m <= kExactMantissa && p10 >= -10 && p10 <= 10) {
    // Both operands exact: one rounding, the correct one.
    float fm = static_cast<float>(m);
    v = p10 >= 0 ? fm * kExactPowers[p10] : fm / kExactPowers[-p10];
  } else {
    std::string digits;
    for (const char* q = mantissa; q < mantissa_end; ++q)
      if (is_digit(*q)) digits += *q;
    v = nearest_single(digits, p10);
  }
  out = negative ? -v : v;
  return true;
}

FixedLayout::FixedLayout(std::string_view text) {
  auto fail = [&] { throw std::invalid_argument("not a fixed layout: " + std::string(text)); };
  if (text.size() < 2 || text.front() != '(' || text.back() != ')') fail();
  const char* p = text.data() + 1;
  const char* e = text.data() + text.size() - 1;
  auto number = [&](int& v) {
    auto r = std::from_chars(p, e, v);
    if (r.ec != std::errc() || v <= 0) fail();
    p = r.ptr;
  };
  while (p < e) {
    Item item{false, 1, 0, 0};
    if (is_digit(*p)) number(item.repeat);
    if (p == e) fail();
    char kind = *p++;
    if (kind == 'i' || kind == 'I') {
      item.integer = true;
      number(item.w);
    } else if (kind == 'f' || kind == 'F') {
      number(item.w);
      if (p == e || *p++ != '.') fail();
      if (p == e || !is_digit(*p)) fail();
      auto r = std::from_chars(p, e, item.d);
      p = r.ptr;
    } else {
      fail();
    }
    items_.push_back(item);
    if (p < e && (*p++ != ',' || p == e)) fail();
  }
  if (items_.empty()) fail();
}

bool FixedLayout::read(std::string_view line, std::initializer_list<FixedTarget> targets) const {
  FixedFields fields(line);
  std::size_t item = 0;
  int left = items_.empty() ? 0 : items_[0].repeat;  // repeats left of the item
  auto take = [&](bool integer) -> const Item& {
    while (item < items_.size() && left == 0) {
      if (++item < items_.size()) left = items_[item].repeat;
    }
    if (item == items_.size() || items_[item].integer != integer)
      throw std::logic_error("fixed layout does not fit its targets");
    return items_[item];
  };
  for (const FixedTarget& t : targets) {
    if (t.integer_ != nullptr) {
      const Item& it = take(true);
      --left;
      if (!read_fixed_integer(fields.next(static_cast<std::size_t>(it.w)), *t.integer_)) return false;
      continue;
    }
    std::span<float> values = t.singles_;
    std::size_t k = 0;
    while (k < values.size()) {
      const Item& it = take(false);
      const auto w = static_cast<std::size_t>(it.w);
      std::size_t run = std::min(values.size() - k, static_cast<std::size_t>(left));
      left -= static_cast<int>(run);
      const std::size_t end = k + run;
      // Whole fields with no comma about: straight by column.
      if (!fields.commas()) {
        for (; k < end && fields.whole(w); ++k) {
          const char* p = fields.take(w);
          if (!read_usual_single(p, it.w, it.d, values[k]) &&
              !read_fixed_single({p, w}, it.d, values[k])) {
            return false;
          }
        }
      }
      for (; k < end; ++k)
        if (!read_fixed_single(fields.next(w), it.d, values[k])) return false;
    }
  }
  return true;
}

}  // namespace platform
