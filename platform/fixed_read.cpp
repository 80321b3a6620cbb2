#include "platform/fixed_read.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/decimal.h"
#include "platform/format_parse.h"

namespace platform {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

const char* skip_blanks(const char* p, const char* e) {
  while (p < e && *p == ' ') ++p;
  return p;
}

using detail::exact_single;
using detail::kExactSingleMantissa;
using detail::kExactSinglePower;
constexpr int kMaxFastDigits = 19;  // what a uint64 holds without overflow
// Exponents are held to this: far beyond any float, and far from overflow
// when the decimals of a field of any width are taken off.
constexpr std::int64_t kExponentClamp = std::int64_t{1} << 40;

// The nearest float to digits * 10^p10, from the decimal digits themselves.
float nearest_single(std::string_view digits, std::int64_t p10) {
  std::string text(digits);
  text += 'e';
  text += std::to_string(p10);
  float v = 0.0f;
  detail::nearest_decimal(text.data(), text.data() + text.size(), v);
  return v;
}

// One field of a line at a time, by column.
class FixedFields {
 public:
  explicit FixedFields(std::string_view line)
      : line_(line), commas_(line.find(',') != std::string_view::npos) {}
  // The next field of `width` columns (see the rules in the header).
  std::string_view next(std::size_t width) {
    if (pos_ >= line_.size()) return {};
    std::string_view field = line_.substr(pos_, width);
    if (commas_) {
      if (std::size_t comma = field.find(','); comma != std::string_view::npos) {
        pos_ += comma + 1;
        return field.substr(0, comma);
      }
    }
    pos_ += field.size();
    return field;
  }
  // Whether the line holds a comma anywhere.
  bool commas() const { return commas_; }
  // Whether a whole field of `width` columns is left before the line's end.
  bool whole(std::size_t width) const { return pos_ + width <= line_.size(); }
  // That field, with no comma in it.
  const char* take(std::size_t width) {
    const char* p = line_.data() + pos_;
    pos_ += width;
    return p;
  }

 private:
  std::string_view line_;
  bool commas_;  // most lines have none: no need to look in every field
  std::size_t pos_ = 0;
};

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
  if (!ok || !digits || m > kExactSingleMantissa) return false;
  const float v = exact_single(m, -d);
  out = std::bit_cast<float>(std::bit_cast<std::uint32_t>(v) | std::uint32_t{negative} << 31);
  return true;
}

}  // namespace

namespace detail {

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
  std::int64_t exponent = 0;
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

  const std::int64_t p10 = exponent - (point ? fraction : decimals);
  float v;
  if (m == 0) {
    v = 0.0f;
  } else if (significant <= kMaxFastDigits && m <= kExactSingleMantissa && p10 >= -kExactSinglePower &&
             p10 <= kExactSinglePower) {
    v = exact_single(static_cast<std::uint32_t>(m), static_cast<int>(p10));
  } else {
    std::string digits;
    for (const char* q = mantissa; q < mantissa_end; ++q)
      if (is_digit(*q)) digits += *q;
    v = nearest_single(digits, p10);
  }
  out = negative ? -v : v;
  return true;
}

}  // namespace detail

using detail::read_fixed_integer;
using detail::read_fixed_single;

FixedLayout::FixedLayout(std::string_view text) {
  // The format parser's nodes, of which a layout takes only its number items.
  for (const detail::Node& n : detail::parse_format(text).nodes) {
    if ((n.kind != detail::Node::i && n.kind != detail::Node::f) || n.w < 1) {
      throw std::invalid_argument("not a fixed layout: " + std::string(text));
    }
    items_.push_back(Item{n.kind == detail::Node::i, n.repeat, n.w, n.d});
  }
  if (items_.empty()) throw std::invalid_argument("not a fixed layout: " + std::string(text));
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
