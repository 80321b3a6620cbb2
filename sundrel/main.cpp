// Sundrel: pulls regional time series out of a gridded sea-surface
// temperature reconstruction. The input files are read once; then, region
// after region, the user draws a latitude/longitude box and gets its files,
// yearly statistics and plots.
#include <string>

#include "platform/console.h"
#include "platform/line_reader.h"
#include "platform/run.h"
#include "platform/text.h"
#include "platform/text_out.h"
#include "region/region_run.h"
#include "region/region_style.h"
#include "series/plot_device.h"
#include "sundrel/input_files.h"
#include "sundrel/statistics.h"

namespace {

using platform::say;

// 1 (latitude first) or 2 (longitude first); anything else asks again.
region::CoordinateOrder ask_coordinate_order() {
  int answer = 0;
  for (;;) {
    say("(/1x,'Read the coordinates in lat/lon order (1)'/1x,'Read the coordinates in lon/lat "
        "order (2)',t45,'==> ',$)");
    if (platform::read_answer_values({answer}) == platform::ReadStatus::ok) {
      if (answer == 1) return region::CoordinateOrder::latitude_first;
      if (answer == 2) return region::CoordinateOrder::longitude_first;
    }
  }
}

void read_coordinates(region::GridPoints& points) {
  platform::LineReader in;
  const std::string typed =
      sundrel::open_input_file(in, "(/1x,'Enter file name for XY coordinates',t45,'==> ',$)");
  say("(/1x,'XY coordinates file opened: ',a)", {typed});
  const region::CoordinateOrder order = ask_coordinate_order();
  region::read_grid_points(in, platform::file_name(typed), order, points);
  say("(/1x,'Grid points read in is: ',i5)", {points.count});
  in.close();

  say("(/1x,'Longitude cross the dateline? y/n',t45,'==> ',$)");
  if (platform::read_answer() == 'y') region::move_across_dateline(points);
}

void read_reconstruction(int grid_point_count, region::Reconstruction& rec) {
  say("(/1x,'Okay, read in the ENSO reconstruction now.')");
  platform::LineReader in;
  const std::string typed =
      sundrel::open_input_file(in, "(/1x,'Input reconstruction file name',t45,'==> ',$)");
  say("(/1x,'Reconstruction data file opened: ',a)", {typed});
  region::read_reconstruction(in, platform::file_name(typed), sundrel::read_free_record,
                              grid_point_count, rec);
  say("(/1x,'Reconstructed data read in: ',3i6)", {rec.first_year, rec.last_year, rec.years});
  in.close();
}

constexpr region::RegionStyle sundrel_style{
    .ask_normalise = true,
    .coordinate_order = region::CoordinateOrder::latitude_first,
    .table_header = " year   ncnt    mean   sigma   sderr    yrmn    yrsg    yrse",
    .yearly_statistics = sundrel::mean_sigma_sderr,
};

void sundrel_program() {
  series::check_screen_plot_device();
  // The input tables, read once; static storage for the full-size table.
  static region::RunInputs inputs;
  inputs.style = sundrel_style;
  say("(/1x,'Welcome to the Sundrel program.'/1x,'It allows you to extract any rectangular'/1x,"
      "'sub-domain of the ENSO for regional analysis.')");
  read_coordinates(inputs.grid_points);
  read_reconstruction(inputs.grid_points.count, inputs.reconstruction);
  region::run_regions(inputs);
}

}  // namespace

int main(int, char** argv) {
  return platform::run_program(argv[0], sundrel_program);
}
