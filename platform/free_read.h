// Free-form reading of a value list: numbers separated by blanks, tabs or
// commas, a list going on over as many lines as it needs, an empty line
// supplying nothing, a "/" ending the list and leaving the values not yet
// read as they were. Every read starts on a new line, and the rest of its
// last line is skipped.
//
// Whole numbers: optional sign and digits only. Reals: sign, digits, one
// decimal point, and an exponent after E or D in either case and an
// optional sign, or after a sign alone ("1.0-1" is 0.1, "15+1" is 150);
// the exponent needs a digit here ("1.0-" does not read), where a
// fixed-layout field counts none as 0. NaN, Inf and Infinity in either
// case. A single-precision value is parsed straight to the nearest
// float. A real beyond the range of its type reads as infinity of its sign,
// one below its smallest subnormal as zero of its sign; a whole number
// beyond 32 bits does not read. Numbers may be of any length. A text value
// (a name) ends at a blank, tab, comma or "/", or stands between apostrophes
// or quotation marks (a doubled delimiter inside stands for one).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "platform/line_reader.h"

namespace platform {

// Where a read value goes.
class Target {
 public:
  enum class Kind { integer, single, real, singles, reals, text };
  Target(int& v) : kind_(Kind::integer), i_(&v) {}
  Target(float& v) : kind_(Kind::single), f_(&v) {}
  Target(double& v) : kind_(Kind::real), d_(&v) {}
  Target(std::span<float> v) : kind_(Kind::singles), fs_(v) {}
  Target(std::span<double> v) : kind_(Kind::reals), ds_(v) {}
  // A text variable: the value is cut or blank-padded to its length.
  Target(std::string& v) : kind_(Kind::text), s_(&v) {}

 private:
  friend class FreeReader;
  Kind kind_;
  int* i_ = nullptr;
  float* f_ = nullptr;
  double* d_ = nullptr;
  std::span<float> fs_;
  std::span<double> ds_;
  std::string* s_ = nullptr;
};

enum class ReadStatus {
  ok,           // every target read, or a "/" ended the list
  end_of_file,  // the input ended first (values already read stay read)
  bad           // a value did not read; the line where it stood is skipped
};

// Reads one list from `in` into the targets, in order. The span form takes
// a list of targets whose length is known only at run time (a header of
// names, one per table column).
ReadStatus read_free(LineReader& in, std::initializer_list<Target> targets);
ReadStatus read_free(LineReader& in, std::span<const Target> targets);

// As read_free, but end of file and a value that does not read are the
// run-ending error report (READ statement on the reader's unit).
void read_free_or_fail(LineReader& in, std::initializer_list<Target> targets);
void read_free_or_fail(LineReader& in, std::span<const Target> targets);

// The run-ending error report for a read that ended with `status` (end of
// file or a value that does not read); returns when it is ok. For readers
// that handle the end of the file themselves.
void check_read(ReadStatus status, const LineReader& in);

namespace detail {
// Single values parsed from a whole token, as the free-form reader parses
// them; for the tests.
bool parse_integer(std::string_view token, int& out);
bool parse_single(std::string_view token, float& out);
bool parse_real(std::string_view token, double& out);
}  // namespace detail

}  // namespace platform
