#include "platform/free_read.h"

#include <charconv>
#include <cstdint>
#include <cstring>

#include "platform/decimal.h"
#include "platform/error_report.h"

namespace platform {

namespace {

using detail::nearest_decimal;

// Takes a leading '+' off; refuses a sign after it ("+-1").
bool strip_plus(std::string_view& t) {
  if (!t.empty() && t.front() == '+') {
    t.remove_prefix(1);
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) return false;
  }
  return !t.empty();
}

// Where the exponent of a real starts: the letter E or D, or a sign after
// the digits ("1.0-1" is 0.1). The end of the text when it has none, or
// when a sign stands where no digit came before it (left to fail later).
std::size_t exponent_start(std::string_view t) {
  std::size_t k = !t.empty() && t.front() == '-' ? 1 : 0;
  bool digits = false;
  for (; k < t.size(); ++k) {
    const char c = t[k];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == 'e' || c == 'E' || c == 'd' || c == 'D' || ((c == '+' || c == '-') && digits)) {
      return k;
    } else if (c != '.') {
      break;
    }
  }
  return t.size();
}

// A real in the notation from_chars knows: a D exponent becomes E and an E
// goes before an exponent that starts with its sign, in a copy on the stack,
// or on the heap for a text longer than that holds. Kept out of line: the
// reader's loop over a record calls it only for what the fast path below
// does not take.
template <typename T>
[[gnu::noinline]] bool parse_float(std::string_view t, T& out) {
  if (!strip_plus(t)) return false;
  const std::size_t x = exponent_start(t);
  if (x == t.size() || t[x] == 'e' || t[x] == 'E') return nearest_decimal(t.data(), t.data() + t.size(), out);
  // A D is replaced; before a sign an E is put in, one character more.
  const bool letter = t[x] == 'd' || t[x] == 'D';
  const std::size_t size = letter ? t.size() : t.size() + 1;
  char small[64];
  std::string large;
  char* copy = small;
  if (size > sizeof small) {
    large.resize(size);
    copy = large.data();
  }
  std::memcpy(copy, t.data(), x);
  copy[x] = 'e';
  const std::size_t rest = letter ? x + 1 : x;
  std::memcpy(copy + x + 1, t.data() + rest, t.size() - rest);
  return nearest_decimal(copy, copy + size, out);
}

constexpr bool is_separator(char c) { return c == ' ' || c == ','; }

// Plain decimals such as "-12.345" (the bulk of every data file): the digits
// as a whole number m of at most 8 digits, and so at most 8 decimals, are
// within what exact_single rounds correctly at once. Anything else goes the
// general way.
inline bool fast_single(std::string_view t, float& out) {
  const char* p = t.data();
  const char* end = p + t.size();
  bool negative = false;
  if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
  std::uint32_t m = 0;
  int digits = 0;
  int decimals = -1;
  for (; p < end; ++p) {
    const unsigned d = static_cast<unsigned char>(*p) - '0';
    if (d <= 9) {
      if (++digits > 8) return false;
      m = m * 10 + d;
      if (decimals >= 0) ++decimals;
    } else if (*p == '.' && decimals < 0) {
      decimals = 0;
    } else {
      return false;
    }
  }
  if (digits == 0 || m > detail::kExactSingleMantissa) return false;
  const float v = detail::exact_single(m, decimals > 0 ? -decimals : 0);
  out = negative ? -v : v;
  return true;
}

inline bool single_value(std::string_view t, float& out) { return fast_single(t, out) || parse_float(t, out); }

// The value list being read: lines are taken from the input as the list
// needs them. Tabs and carriage returns have been dealt with by the reader.
class ListCursor {
 public:
  explicit ListCursor(LineReader& in) : in_(in) {}

  enum Next { value, slash, end_of_file };

  // Moves to the start of the next value, taking new lines as needed.
  Next advance() {
    for (;;) {
      while (pos_ < line_.size() && is_separator(line_[pos_])) ++pos_;
      if (pos_ < line_.size()) return line_[pos_] == '/' ? slash : value;
      auto l = in_.next_line();
      if (!l) return end_of_file;
      line_ = *l;
      pos_ = 0;
    }
  }

  // The token at the cursor: up to a separator or "/".
  std::string_view token() {
    const std::size_t start = pos_;
    while (pos_ < line_.size() && !is_separator(line_[pos_]) && line_[pos_] != '/') ++pos_;
    return line_.substr(start, pos_ - start);
  }

  // A text value: quoted (doubled delimiter for one) or a plain token.
  std::string text() {
    const char q = line_[pos_];
    if (q != '\'' && q != '"') return std::string(token());
    std::string s;
    ++pos_;
    while (pos_ < line_.size()) {
      const char c = line_[pos_++];
      if (c == q) {
        if (pos_ < line_.size() && line_[pos_] == q) {
          s += q;
          ++pos_;
          continue;
        }
        break;
      }
      s += c;
    }
    return s;
  }

 private:
  LineReader& in_;
  std::string_view line_;
  std::size_t pos_ = 0;
};

}  // namespace

namespace detail {

bool parse_integer(std::string_view t, int& out) {
  if (!strip_plus(t)) return false;
  int v = 0;
  auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || ptr != t.data() + t.size()) return false;
  out = v;
  return true;
}

bool parse_single(std::string_view t, float& out) { return single_value(t, out); }
bool parse_real(std::string_view t, double& out) { return parse_float(t, out); }

}  // namespace detail

using detail::parse_integer;
using detail::parse_real;

class FreeReader {
 public:
  static ReadStatus read(LineReader& in, std::span<const Target> targets) {
    ListCursor c(in);
    for (const Target& t : targets) {
      switch (t.kind_) {
        case Target::Kind::integer:
          if (auto s = one(c, [&](std::string_view tok) { return parse_integer(tok, *t.i_); })) return *s;
          break;
        case Target::Kind::single:
          if (auto s = one(c, [&](std::string_view tok) { return single_value(tok, *t.f_); })) return *s;
          break;
        case Target::Kind::real:
          if (auto s = one(c, [&](std::string_view tok) { return parse_real(tok, *t.d_); })) return *s;
          break;
        case Target::Kind::singles:
          for (float& v : t.fs_) {
            if (auto s = one(c, [&](std::string_view tok) { return single_value(tok, v); })) return *s;
          }
          break;
        case Target::Kind::reals:
          for (double& v : t.ds_) {
            if (auto s = one(c, [&](std::string_view tok) { return parse_real(tok, v); })) return *s;
          }
          break;
        case Target::Kind::text: {
          const auto n = c.advance();
          if (n == ListCursor::end_of_file) return ReadStatus::end_of_file;
          if (n == ListCursor::slash) return ReadStatus::ok;
          std::string v = c.text();
          const std::size_t width = t.s_->size();
          v.resize(width, ' ');
          *t.s_ = std::move(v);
          break;
        }
      }
    }
    return ReadStatus::ok;
  }

 private:
  // Reads one value with `parse`; a status when the list ends here.
  template <typename Parse>
  static std::optional<ReadStatus> one(ListCursor& c, Parse&& parse) {
    const auto n = c.advance();
    if (n == ListCursor::value) {
      if (parse(c.token())) return std::nullopt;
      return ReadStatus::bad;
    }
    return n == ListCursor::slash ? ReadStatus::ok : ReadStatus::end_of_file;
  }
};

ReadStatus read_free(LineReader& in, std::span<const Target> targets) {
  return FreeReader::read(in, targets);
}

ReadStatus read_free(LineReader& in, std::initializer_list<Target> targets) {
  return read_free(in, std::span<const Target>(targets.begin(), targets.size()));
}

void check_read(ReadStatus status, const LineReader& in) {
  switch (status) {
    case ReadStatus::ok: return;
    case ReadStatus::end_of_file: throw ErrorReport("End of file", "READ", in.unit());
    case ReadStatus::bad: throw ErrorReport("Bad value during list input", "READ", in.unit());
  }
}

void read_free_or_fail(LineReader& in, std::span<const Target> targets) {
  check_read(read_free(in, targets), in);
}

void read_free_or_fail(LineReader& in, std::initializer_list<Target> targets) {
  check_read(read_free(in, targets), in);
}

}  // namespace platform
