// Number fields of a record: a value written right-aligned into exactly w
// characters at `dst`, as asterisks when it does not fit. The format
// interpreter (format.h) writes every iW and fW.D through these; code that
// builds a record by hand (a header with a number set into it) uses them
// directly.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// A text right-aligned in the field.
void put_right(char* dst, int w, std::string_view text);

// A whole number (iW).
void put_integer(char* dst, int w, std::int64_t v);

// A real number fW.D, correctly rounded to d decimals; NaN as "NaN", an
// infinity as "Infinity" or "-Infinity", or "Inf" or "-Inf" where the long
// form does not fit. `single_precision` says the value was a float (the
// record rows), for which a shorter way to its digits serves.
void put_fixed(char* dst, int w, int d, double v, bool single_precision);

}  // namespace platform
