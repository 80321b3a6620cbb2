#include "region/region_run.h"

#include "platform/console.h"
#include "platform/run.h"
#include "platform/text_file.h"
#include "region/region_dialogue.h"
#include "region/region_files.h"
#include "region/region_plots.h"

namespace region {

using platform::say;

namespace {

Region the_region;
StatisticsTable the_table;

}  // namespace

void run_region(const RegionStyle& style) {
  Region& r = the_region;
  ask_sub_region(r);
  ask_region_name(r);
  ask_frozen(r);
  if (style.ask_normalise) {
    ask_normalise(r);
  } else {
    r.normalise = 'n';
  }

  write_coordinates_file(r, style.longitude_first);
  RegionFiles files;
  open_values_and_average_files(r, files);
  compute_yearly_statistics(r, style, files.values, the_table);
  const int period = smooth_and_plot(the_table, files.average_name, r.normalise);
  finish_region_files(files, style, the_table, period);
}

void run_regions(const RegionStyle& style) {
  for (;;) {
    run_region(style);
    say("(/1x,'Extract another region now? y/<n>',t45,'==> ',$)");
    const char answer = platform::read_answer();
    if (answer != 'y' && answer != 'Y') break;
  }
  say("(' ')");
  platform::stop(" End Parrack");
}

}  // namespace region
