#include "region/region_run.h"

#include "platform/console.h"
#include "platform/error_report.h"
#include "platform/text_out.h"
#include "region/region_plots.h"

namespace region {

using platform::say;

void run_region(const RunInputs& inputs, Region& r, StatisticsTable& table) {
  const RegionStyle& style = inputs.style;
  ask_sub_region(inputs.grid_points, r);
  ask_region_name(r);
  ask_frozen(r);
  if (style.ask_normalise) {
    ask_normalise(r);
  } else {
    r.normalise = 'n';
  }

  write_coordinates_file(r, style.coordinate_order);
  RegionFiles files;
  open_values_and_average_files(r, files);
  write_values_and_fill_statistics(inputs.reconstruction, r, style, files.values, table);
  const int period = smooth_and_plot(table, files.average_name, r.normalise);
  finish_region_files(files, style, table, period);
}

void run_regions(const RunInputs& inputs) {
  // Kept from one region to the next: a "/" answer to a bound of the box
  // keeps the previous region's.
  Region region;
  StatisticsTable table;
  for (;;) {
    run_region(inputs, region, table);
    say("(/1x,'Extract another region now? y/<n>',t45,'==> ',$)");
    const char answer = platform::read_answer();
    if (answer != 'y' && answer != 'Y') break;
  }
  say("(' ')");
  // Sundrel closes with " End Parrack" as Parrack does: the programs' own
  // closing line, kept as their users know it.
  platform::stop(" End Parrack");
}

}  // namespace region
