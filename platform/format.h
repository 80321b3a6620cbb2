// Format-driven writing: the edit notation every message, prompt and record
// of the programs is written in, e.g. "(/1x,'Grid points read in is: ',i5)".
//
// Supported: quoted text ('..' or ".." with doubled quotes inside), nX, tN,
// "/", "$", a and aW, iW, fW.D, repeat counts on items and on bracketed
// groups ("12000f8.3", "12000(i8)", "3i6"). Writing stops at the first data
// item for which no value is left; when values remain at the end of the
// format, a new line starts and the format is taken again from its last
// top-level group (or from its start).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One value, or a run of values, for a formatted write.
class Arg {
 public:
  enum class Kind { integer, real, single, text, singles, reals, integers };

  Arg(int v) : kind_(Kind::integer), i_(v) {}
  Arg(long v) : kind_(Kind::integer), i_(v) {}
  Arg(long long v) : kind_(Kind::integer), i_(v) {}
  Arg(float v) : kind_(Kind::single), d_(v) {}
  Arg(double v) : kind_(Kind::real), d_(v) {}
  Arg(std::string_view v) : kind_(Kind::text), s_(v) {}
  Arg(const char* v) : kind_(Kind::text), s_(v) {}
  Arg(const std::string& v) : kind_(Kind::text), s_(v) {}
  Arg(std::span<const float> v) : kind_(Kind::singles), fs_(v) {}
  Arg(std::span<float> v) : kind_(Kind::singles), fs_(v) {}
  Arg(std::span<const double> v) : kind_(Kind::reals), ds_(v) {}
  Arg(std::span<double> v) : kind_(Kind::reals), ds_(v) {}
  Arg(std::span<const int> v) : kind_(Kind::integers), is_(v) {}
  Arg(std::span<int> v) : kind_(Kind::integers), is_(v) {}

  Kind kind() const { return kind_; }
  // Number of values this argument supplies.
  std::size_t size() const;

 private:
  friend class FormatWriter;
  Kind kind_;
  std::int64_t i_ = 0;
  double d_ = 0.0;
  std::string_view s_;
  std::span<const float> fs_;
  std::span<const double> ds_;
  std::span<const int> is_;
};

using Args = std::initializer_list<Arg>;

// A parsed format text. Parse once, write many times.
class Format {
 public:
  // Throws std::invalid_argument on a text that is not a format.
  explicit Format(std::string_view text);

  const std::string& text() const { return text_; }

  // Writes the values as the format says; appends to `out`. Returns true
  // when the write leaves its last line open ("$" reached), false when the
  // last line was ended (a line feed appended).
  bool write(std::string& out, Args args) const;

  struct Node {
    enum Kind : std::uint8_t { literal, a, i, f, x, t, slash, dollar, open, close };
    explicit Node(Kind k = literal) : kind(k) {}
    Kind kind;
    int repeat = 1;  // items and groups; for x the count of blanks
    int w = 0;       // field width; a without width: 0
    int d = 0;       // decimals of f; for t the column
    int match = 0;   // open: index of its close; close: index of its open
    std::string text;  // literal
  };

 private:
  std::string text_;
  std::vector<Node> nodes_;  // without the outer brackets
  std::size_t reversion_ = 0;  // node where a reused format starts again
};

// A format text looked up in a cache of parsed formats; the same text is
// parsed once for the whole run.
const Format& format(std::string_view text);

// Number fields, exposed for the readers of their tests and for fast paths.
// Each writes exactly w characters at `dst`.
void put_integer(char* dst, int w, std::int64_t v);
void put_fixed(char* dst, int w, int d, double v, bool single_precision);

}  // namespace platform
