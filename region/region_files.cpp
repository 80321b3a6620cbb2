/*
 * Writes a region's coordinates, values and average files and fills its statistics table.
 * write_coordinates_file opens, writes and closes its file on its own. The other three steps share
 * RegionFiles and must run in order: open_values_and_average_files opens units 10 and 11 and
 * writes their first lines. write_values_and_fill_statistics then writes the value rows and fills
 * the first three columns. finish_region_files, run once the smooth columns are filled, writes the
 * average rows and closes both files.
 */
#include "region/region_files.h"

#include <cmath>

#include "platform/fields.h"
#include "platform/format.h"
#include "platform/text.h"
#include "series/stats.h"

namespace region {

using platform::say;

namespace {

void write_region_header(platform::TextOut& out, const Region& r) {
  // This header line opens all three region files.
  out.write("(1x,'Mean latitude and longitude of region:  ',a,2f8.2)",
            {r.name, r.mean_lat, r.mean_lon});
}

}  // namespace

void write_coordinates_file(const Region& r, CoordinateOrder order) {
  const bool longitude_first = order == CoordinateOrder::longitude_first;
  const std::string name = r.name + "_XY.txt";
  say("(/1x,'Regional grid point coordinates saved in file: ',t55,a)", {name});
  platform::TextOut out;
  out.open(10, name);
  write_region_header(out, r);
  // The column heads follow the same order as the rows written below.
  out.write("(a)", {longitude_first ? "      LON      LAT     GRID" : "      LAT      LON     GRID"});
  const platform::Format& row = platform::format("(2f9.2,i9)");
  for (int k = 0; k < r.selected; ++k) {
    if (longitude_first) {
      out.write(row, {r.lon[k], r.lat[k], r.grid[k]});
    } else {
      out.write(row, {r.lat[k], r.lon[k], r.grid[k]});
    }
  }
  out.close();
}

void open_values_and_average_files(const Region& r, RegionFiles& files) {
  const std::string values_name = r.name + "_ALL.txt";
  say("(1x,'Regional grid point reconstructions saved in file: ',t55,a)", {values_name});
  files.values.open(10, values_name);
  write_region_header(files.values, r);
  // The selected grid numbers head the value columns; the repeat count covers the largest possible
  // selection.
  files.values.write("(' YEAR',12000(i8))",
                     {std::span<const int>(r.grid, static_cast<std::size_t>(r.selected))});

  files.average_name = r.name + "_AVG.txt";
  say("(1x,'Regional grid point average data saved in file: ',t55,a)", {files.average_name});
  files.average.open(11, files.average_name);
  write_region_header(files.average, r);
}

void write_values_and_fill_statistics(const Reconstruction& rec, const Region& r,
                                      const RegionStyle& style, platform::TextOut& values,
                                      StatisticsTable& t) {
  // The values of one year for every selected grid point, in selection
  // order, and the present ones among them: working lists, filled afresh
  // for every year. The selected series are read through the grid numbers
  // straight from the reconstruction table: a copy of the selected columns
  // would double the memory of a large region.
  static float year_values[max_grid_points];
  static float present_values[max_grid_points];

  const platform::Format& row_format = platform::format("(i5,12000f8.3)");
  const auto selected = static_cast<std::size_t>(r.selected);
  float* const first = t.all(Column::first).data();
  float* const second = t.all(Column::second).data();
  float* const third = t.all(Column::third).data();
  // -1 stays in first_year when no year is included.
  t.first_year = -1;
  t.rows = 0;
  for (int j = 0; j < rec.years; ++j) {
    const std::span<const float> row = rec.row(j);
    int count = 0;
    for (std::size_t k = 0; k < selected; ++k) {
      // Grid numbers are 1-based, hence the - 1 to index the reconstruction row.
      const float v = row[static_cast<std::size_t>(r.grid[k] - 1)];
      year_values[k] = v;
      // Only an exact match with missing_value counts as missing.
      if (v != missing_value) present_values[count++] = v;
    }
    // With frozen 'y' every selected point must be present, and with 'n' at least one must be. For
    // example, two points and a row {missing, 1.5} give count 1, which is included only with 'n'.
    // Any other answer includes no year.
    const bool included = (r.frozen == 'n' && count >= 1) ||
                          (r.frozen == 'y' && count == r.selected);
    if (!included) continue;
    const std::int64_t year = std::int64_t{rec.first_year} + j;
    // The first included year, which is not always the reconstruction's first year.
    if (t.rows == 0) t.first_year = year;  // -1 is a year like any other here
    const int m = t.rows++;
    // Receives only the present values, so count is at least 1 here.
    style.yearly_statistics(std::span<float>(present_values, static_cast<std::size_t>(count)),
                            first[m], second[m], third[m]);
    t.ncnt[m] = count;
    // The row holds every selected value, missing markers included; a year too wide for its field
    // is written as asterisks.
    values.write(row_format, {year, std::span<const float>(year_values, selected)});
  }

  if (r.normalise == 'y') {
    float mean = 0.0f;
    float sd = 0.0f;
    std::span<float> c = t.col(Column::first);
    // Mean and standard deviation are taken over the included rows only.
    series::mnsd(c, mean, sd);
    for (float& v : c) v = (v - mean) / sd;
  }
}

std::string statistics_header(std::string_view header, int period) {
  // Fixed to 60 characters, so the three 3-character fields written below lie inside the text.
  std::string h = platform::fixed_text(header, 60);
  // Example: period 10 puts "10" in each field, giving "10yrmn"; 1000 does not fit and shows
  // "***".
  for (const int at : {37, 45, 53}) platform::put_integer(h.data() + at, 3, period);
  return h;
}

void finish_region_files(RegionFiles& files, const RegionStyle& style, const StatisticsTable& t,
                         int period) {
  files.average.write("(a)", {statistics_header(style.table_header, period)});
  const platform::Format& row = platform::format("(i5,i7,18f8.3)");
  const auto at = [&t](Column c, int m) { return t.all(c)[static_cast<std::size_t>(m)]; };
  for (int m = 0; m < t.rows; ++m) {
    // Row m is labelled first_year + m.
    files.average.write(row, {t.first_year + m, t.ncnt[m], at(Column::first, m),
                              at(Column::second, m), at(Column::third, m),
                              at(Column::first_smooth, m), at(Column::second_smooth, m),
                              at(Column::third_smooth, m)});
  }
  // Both files close only after the average rows are written, so this must be the last step for
  // the region.
  files.values.close();
  files.average.close();
}

}  // namespace region
