// Format-driven writing: the edit notation every message, prompt and record
// of the programs is written in, e.g. "(/1x,'Grid points read in is: ',i5)".
//
// Supported: quoted text ('..' or ".." with doubled quotes inside), nX, tN,
// "/", "$", a and aW, iW, fW.D, repeat counts on items and on bracketed
// groups ("12000f8.3", "12000(i8)", "3i6"). Writing stops at the first data
// item for which no value is left; when values remain at the end of the
// format, a new line starts and the format is taken again from its last
// top-level group (or from its start). Texts that could write without end
// are refused when parsed (see format_parse.h).
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/format_parse.h"

namespace platform {

// One value, or a run of values, for a formatted write.
class Arg {
 public:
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

  // Number of values this argument supplies.
  std::size_t size() const;

 private:
  friend class FormatWriter;
  enum class Kind { integer, real, single, text, singles, reals, integers };
  Kind kind_;
  std::int64_t i_ = 0;
  double d_ = 0.0;
  std::string_view s_;
  std::span<const float> fs_;
  std::span<const double> ds_;
  std::span<const int> is_;
};

using Args = std::initializer_list<Arg>;

// A format text given as a literal, checked when the program is compiled:
// a text that does not parse, or one that could write without end, stops
// the build at the line that gives it. say(), TextOut::write and format()
// take their texts as this type, so every literal passed to them is checked
// where it stands.
class FormatText {
 public:
  template <typename S>
    requires std::convertible_to<const S&, std::string_view>
  consteval FormatText(const S& text) : text_(text) {
    (void)detail::parse_format(text_);
  }
  constexpr std::string_view view() const { return text_; }

 private:
  std::string_view text_;
};

// A parsed format. Parse once, write many times.
class Format {
 public:
  // Parses a text at run time (tests, and texts that are not literals);
  // throws std::invalid_argument on one that is not a format.
  explicit Format(std::string_view text);

  // Writes the values as the format says; appends to `out`. The last line
  // is ended with a line feed unless a "$" was reached.
  void write(std::string& out, Args args) const;

 private:
  std::string text_;                 // the literals' characters stand here
  std::vector<detail::Node> nodes_;  // without the outer brackets
  std::size_t reversion_ = 0;        // node where a format taken again starts
  bool has_items_ = false;
};

// A format text looked up in a cache of parsed formats; the same text is
// parsed once for the whole run.
const Format& format(FormatText text);

}  // namespace platform
