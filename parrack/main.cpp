// Parrack: pulls regional time series out of the Quillon gridded drought
// reconstruction (scPDSI). It finds its two input files by their default
// names (asking only when one is missing), reads them once, and then, region
// after region, the user draws a latitude/longitude box and gets its files,
// its yearly median, largest and smallest values and their plots.
#include <string>

#include "parrack/input_files.h"
#include "parrack/statistics.h"
#include "platform/line_reader.h"
#include "platform/run.h"
#include "platform/text_out.h"
#include "region/region_run.h"
#include "region/region_style.h"
#include "series/plot_device.h"

namespace {

using platform::say;

void read_coordinates(region::GridPoints& points) {
  say("(/1x,'Okay, read in the XY coordinates now.')");
  platform::LineReader in;
  const std::string name =
      parrack::open_input_file(in, parrack::default_xy_file, "(/1x,'Input XY coordinate file name',t45,'==> ',$)",
                               "Finding the XY file is a problem.");
  region::read_grid_points(in, name, region::CoordinateOrder::latitude_first, points);
  say("(1x,'Grid points read in is: ',i5)", {points.count});
  in.close();
}

void read_reconstruction(int grid_point_count, region::Reconstruction& rec) {
  say("(/1x,'Okay, read in the drought reconstructions now.')");
  platform::LineReader in;
  const std::string name = parrack::open_input_file(in, parrack::default_reconstruction_file,
                                                    "(/1x,'Input drought file name',t45,'==> ',$)",
                                                    "Finding the Quillon recon file is a problem.");
  region::read_reconstruction(in, name, parrack::read_fixed_record, grid_point_count, rec);
  say("(/1x,'Quillon scPDSI recons read in: ',3i6)", {rec.first_year, rec.last_year, rec.years});
  in.close();
}

constexpr region::RegionStyle parrack_style{
    .ask_normalise = false,
    .coordinate_order = region::CoordinateOrder::longitude_first,
    .table_header = " year   ncnt    medn   uphin   lohin    yrmd    yrup    yrlo",
    .yearly_statistics = parrack::median_largest_smallest,
};

void parrack_program() {
  series::check_screen_plot_device();
  // The input tables, read once; static storage for the full-size table.
  static region::RunInputs inputs;
  inputs.style = parrack_style;
  say("(/1x,'Welcome to the Parrack program.'/1x,'It allows you to extract any rectangular'/1x,"
      "'sub-domain of the Quillon for regional analysis.'/1x,'The default input files are as "
      "follows:'//1x,'(1) Quillon_scPDSI_PM_2012_XY.txt'/1x,'(2) "
      "Quillon_AR_JJA_PM_scPDSI_Ensemble.txt'//1x,'File (1) contains the XY coordinates'/1x,'File "
      "(2) contains the Quillon scPDSI recons.'/1x,'If you do not have them, ask Vell for them.')");
  read_coordinates(inputs.grid_points);
  read_reconstruction(inputs.grid_points.count, inputs.reconstruction);
  region::run_regions(inputs);
}

}  // namespace

int main(int, char** argv) {
  return platform::run_program(argv[0], parrack_program);
}
