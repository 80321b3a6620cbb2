/*
 * Reads the grid point list and the reconstruction table into their fixed-size structures, and
 * moves negative longitudes east. Both readers write each item straight into its next free slot or
 * row, then count it only if it read well, so a bad item is overwritten by the next one. Both
 * check the limit only after a good read: the item past the limit lands in the spare slot or row,
 * and then the error report is raised.
 */
#include "region/grid.h"

#include <string>

#include "platform/error_report.h"

namespace region {

void read_grid_points(platform::LineReader& in, std::string_view file_name, CoordinateOrder order,
                      GridPoints& g) {
  const bool longitude_first = order == CoordinateOrder::longitude_first;
  g.count = 0;
  for (;;) {
    const int i = g.count;
    // References into slot i: when a read fails, count stays at i, so the next pair reuses the
    // same slot.
    float& first = longitude_first ? g.lon[i] : g.lat[i];
    float& second = longitude_first ? g.lat[i] : g.lon[i];
    const platform::ReadStatus status = platform::read_free(in, {first, second});
    if (status == platform::ReadStatus::end_of_file) return;
    if (status == platform::ReadStatus::bad) continue;
    // i reaches the limit only when the spare slot took a good pair; for example, pair 12001 lands
    // in lat[12000] and lon[12000] and then throws.
    if (i == max_grid_points) {
      throw platform::ErrorReport("Too many coordinate pairs in " + std::string(file_name) +
                                      ": at most " + std::to_string(max_grid_points) + " grid points",
                                  "READ", in.unit());
    }
    g.count = i + 1;
  }
}

void move_across_dateline(GridPoints& g) {
  for (int i = 0; i < g.count; ++i) {
    float& lon = g.lon[i];
    // Only strictly negative values move: -180 becomes 180, 0 stays as it is, and NaN fails the
    // test and stays.
    if (lon < 0.0f) lon = lon + 360.0f;
  }
}

void read_reconstruction(platform::LineReader& in, std::string_view file_name,
                         RecordReader read_record, int width, Reconstruction& rec) {
  // This consumes the header line; false here means the file had no line at all.
  if (!in.next_line()) throw platform::ErrorReport("End of file", "READ", in.unit());
  rec.width = width;
  int r = 0;
  int year = 0;
  for (;;) {
    const platform::ReadStatus status = read_record(in, year, rec.row(r));
    if (status == platform::ReadStatus::end_of_file) break;
    if (status == platform::ReadStatus::bad) continue;
    if (r == max_years) {
      throw platform::ErrorReport("Too many records in " + std::string(file_name) + ": at most " +
                                      std::to_string(max_years) + " years",
                                  "READ", in.unit());
    }
    // Years of later records are read but ignored; only row order gives them their year.
    if (r == 0) rec.first_year = year;
    ++r;
  }
  rec.years = r;
  // The sum is done in 64 bits: a first year of 2147483647 with 3 rows gives 2147483649. With no
  // rows the result is first_year - 1, for example 0 gives -1.
  rec.last_year = std::int64_t{rec.first_year} + r - 1;
}

}  // namespace region
