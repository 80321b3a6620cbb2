// Sundrel: pulls regional time series out of a gridded sea-surface
// temperature reconstruction. The input files are read once; then, region
// after region, the user draws a latitude/longitude box and gets its files,
// yearly statistics and plots.
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/line_reader.h"
#include "platform/run.h"
#include "platform/text_out.h"
#include "region/region_run.h"
#include "region/region_style.h"
#include "series/plot_device.h"
#include "series/stats.h"

namespace {

using platform::say;

// Asks for a file name until a file of that name opens on `in`. Returns the
// 80-character text as typed: the file opened is that text without its
// leading and trailing blanks, while the echo shows the text itself.
std::string open_input_file(platform::LineReader& in, platform::FormatText prompt) {
  for (;;) {
    say(prompt);
    std::string typed = platform::fixed_text(platform::read_line(), 80);
    if (!in.try_open(10, platform::file_name(typed))) return typed;
  }
}

// 1 (latitude first) or 2 (longitude first); anything else asks again.
int ask_coordinate_order() {
  int order = 0;
  for (;;) {
    say("(/1x,'Read the coordinates in lat/lon order (1)'/1x,'Read the coordinates in lon/lat "
        "order (2)',t45,'==> ',$)");
    if (platform::read_answer_values({order}) == platform::ReadStatus::ok &&
        (order == 1 || order == 2)) {
      return order;
    }
  }
}

void read_coordinates(region::GridPoints& points) {
  platform::LineReader in;
  const std::string typed = open_input_file(in, "(/1x,'Enter file name for XY coordinates',t45,'==> ',$)");
  say("(/1x,'XY coordinates file opened: ',a)", {typed});
  const int order = ask_coordinate_order();
  region::read_grid_points(in, platform::file_name(typed), order, points);
  say("(/1x,'Grid points read in is: ',i5)", {points.count});
  in.close();

  say("(/1x,'Longitude cross the dateline? y/n',t45,'==> ',$)");
  if (platform::read_answer() == 'y') region::move_across_dateline(points);
}

void read_reconstruction(int grid_point_count, region::Reconstruction& rec) {
  say("(/1x,'Okay, read in the ENSO reconstruction now.')");
  platform::LineReader in;
  const std::string typed = open_input_file(in, "(/1x,'Input reconstruction file name',t45,'==> ',$)");
  say("(/1x,'Reconstruction data file opened: ',a)", {typed});
  region::read_reconstruction(in, platform::file_name(typed), region::read_free_record,
                              grid_point_count, rec);
  say("(/1x,'Reconstructed data read in: ',3i6)", {rec.first_year, rec.last_year, rec.years});
  in.close();
}

// Mean, standard deviation (n - 1) and standard error of a year's values.
void mean_sigma_sderr(std::span<float> present, float& mean, float& sigma, float& sderr) {
  const int n = static_cast<int>(present.size());
  series::mnsd(present, mean, sigma);
  sderr = sigma / std::sqrt(static_cast<float>(n));
}

constexpr region::RegionStyle sundrel_style{
    .ask_normalise = true,
    .longitude_first = false,
    .table_header = " year   ncnt    mean   sigma   sderr    yrmn    yrsg    yrse",
    .yearly_statistics = mean_sigma_sderr,
};

void sundrel() {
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
  return platform::run_program(argv[0], sundrel);
}
