// Fixed-layout reading: a line read field by field, each field a given
// number of columns, as in "(i5,12000f8.3)".
//
// A field:
//  - is cut by the end of the line (it takes the characters that are there),
//    and a field wholly beyond the end of the line is empty;
//  - ends early at a comma, and the next field begins right after it;
//  - ignores blanks wherever they stand; a field of blanks only reads as 0.
// A whole-number field (iW) holds an optional sign and digits.
// A real field (fW.D) holds an optional sign, digits with at most one
// decimal point, and an optional exponent: E or D in either case, an
// optional sign and digits (none counts as 0); a sign after the digits
// starts an exponent without a letter. Without a decimal point the last D
// digits before the exponent are the decimals. A field whose first
// character (blanks and sign aside) is I reads as infinity with its sign,
// one whose first character is N as not-a-number, whatever follows. A value
// beyond the range of a float reads as infinity of its sign, one below its
// smallest subnormal as zero of its sign; a field may be of any width.
// Anything else in a field makes the line not read.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// Where a fixed-layout read puts its values, in order.
class FixedTarget {
 public:
  FixedTarget(int& v) : integer_(&v) {}
  FixedTarget(float& v) : singles_(&v, 1) {}
  FixedTarget(std::span<float> v) : singles_(v) {}

 private:
  friend class FixedLayout;
  int* integer_ = nullptr;
  std::span<float> singles_;
};

// A parsed fixed layout. Parse once, read many lines.
class FixedLayout {
 public:
  // A format text (format_parse.h) that holds items iW and fW.D only, each
  // at least one column wide, with repeat counts: "(i5,12000f8.3)". Throws
  // std::invalid_argument otherwise.
  explicit FixedLayout(std::string_view text);

  // Reads `line` into the targets, in order, until every target has its
  // value; the rest of the line is ignored. Returns false when a field does
  // not read (the targets may then hold part of the line). A whole-number
  // target takes an i item, a real target f items; a target the layout has
  // no matching item left for throws std::logic_error.
  bool read(std::string_view line, std::initializer_list<FixedTarget> targets) const;

 private:
  struct Item {
    bool integer;
    int repeat, w, d;
  };
  std::vector<Item> items_;
};

namespace detail {
// A single field's value, as a layout reads it; false when the field does
// not read. For the tests.
bool read_fixed_integer(std::string_view field, int& out);
bool read_fixed_single(std::string_view field, int decimals, float& out);
}  // namespace detail

}  // namespace platform
