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
// one whose first character is N as not-a-number, whatever follows.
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
  // Items iW and fW.D with repeat counts, separated by commas, in brackets:
  // "(i5,12000f8.3)". Throws std::invalid_argument otherwise.
  explicit FixedLayout(std::string_view text);

  // Reads `line` into the targets, in order, until every target has its
  // value; the rest of the line is ignored. Returns false when a field does
  // not read (the targets may then hold part of the line). A whole-number
  // target takes an i item, a real target f items; a target the layout has
  // no matching item left for throws std::logic_error.
  bool read(std::string_view line, std::initializer_list<FixedTarget> targets) const;

  struct Item {
    bool integer;
    int repeat, w, d;
  };

 private:
  std::vector<Item> items_;
};

// One field of a line at a time, by column.
class FixedFields {
 public:
  explicit FixedFields(std::string_view line)
      : line_(line), commas_(line.find(',') != std::string_view::npos) {}
  // The next field of `width` columns (see the rules above).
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

// A single field's value; false when the field does not read.
bool read_fixed_integer(std::string_view field, int& out);
bool read_fixed_single(std::string_view field, int decimals, float& out);

}  // namespace platform
