/*
 * Runs the console dialogue for one region and selects its grid points. ask_sub_region asks the
 * box through ask_box, fills the Region's selection through select_grid_points, and repeats until
 * at least one point lies inside. It then stores the mean latitude and longitude of the selection.
 * The name, frozen and normalise questions each store an answer in the same Region, which later
 * writing steps read.
 */
#include "region/region_dialogue.h"

#include <span>

#include "platform/console.h"
#include "platform/text.h"
#include "platform/text_out.h"
#include "series/stats.h"

namespace region {

using platform::say;

int select_grid_points(const GridPoints& g, Region& region) {
  int n = 0;
  // Walking the grid in order keeps the selection in grid number order.
  for (int i = 0; i < g.count; ++i) {
    const float lat = g.lat[i];
    const float lon = g.lon[i];
    // Inclusive bounds; a coordinate that is not a number fails every test.
    if (lon <= region.east_lon && lon >= region.west_lon && lat <= region.high_lat &&
        lat >= region.low_lat) {
      region.lat[n] = lat;
      region.lon[n] = lon;
      // Grid numbers are 1-based; readers subtract 1 to index a reconstruction row.
      region.grid[n] = i + 1;
      ++n;
    }
  }
  // Stored as well as returned: later steps read the selection size from the Region.
  region.selected = n;
  return n;
}

namespace {

void ask_box(Region& r) {
  for (;;) {
    // "Quillon" in both programs: their own text, kept as their users know it.
    say("(/1x,'Okay, extract the Quillon sub-region now')");
    say("(1x,'Enter high lat to keep',t45,'==> ',$)");
    platform::read_answer_values_or_fail({r.high_lat});
    say("(1x,'Enter low lat to keep',t45,'==> ',$)");
    platform::read_answer_values_or_fail({r.low_lat});
    say("(1x,'Enter east lon to keep',t45,'==> ',$)");
    platform::read_answer_values_or_fail({r.east_lon});
    say("(1x,'Enter west lon to keep',t45,'==> ',$)");
    platform::read_answer_values_or_fail({r.west_lon});
    say("(/1x,'Echo: ',4f8.2)", {r.high_lat, r.low_lat, r.east_lon, r.west_lon});
    say("(/1x,'Sub-region coordinates okay? <y>/n',t45,'==> ',$)");
    const char answer = platform::read_answer();
    // Any answer but n or N, a blank included, accepts the box.
    if (answer != 'n' && answer != 'N') return;
  }
}

}  // namespace

void ask_sub_region(const GridPoints& points, Region& r) {
  for (;;) {
    ask_box(r);
    const int n = select_grid_points(points, r);
    say("(/1x,'Grid points to extract: ',i5)", {n});
    if (n > 0) break;
    // A region without points would give files and plots of nothing.
    say("(/1x,'No grid point lies in this sub-region. Please enter another.')");
  }
  // Only the means are kept; the standard deviation goes into a shared variable that nothing
  // reads.
  float sd = 0.0f;
  series::mnsd(std::span<const float>(r.lat, r.selected), r.mean_lat, sd);
  series::mnsd(std::span<const float>(r.lon, r.selected), r.mean_lon, sd);
}

void ask_region_name(Region& r) {
  for (;;) {
    say("(1x,'Enter geographic name for your extracted'/1x,'region, like Syria, Spain, "
        "Central_Europe'/1x,'(only a maximum of 20 characters is used)',t45,'==> ',$)");
    // Only 20 characters are read before trimming; an all-blank answer asks again.
    r.name = platform::trim(platform::read_text(20));
    if (!r.name.empty()) return;
    say("(/1x,'You did not enter a region name. Please enter something!'/)");
  }
}

void ask_frozen(Region& r) {
  say("(/1x,'Extract frozen grid points only? <y>/n',t45,'==> ',$)");
  const char answer = platform::read_answer();
  if (answer == ' ' || answer == 'y' || answer == 'Y') {
    r.frozen = 'y';
  } else if (answer == 'n' || answer == 'N') {
    r.frozen = 'n';
  } else {
    // Any other character is kept as typed; write_values_and_fill_statistics then includes no
    // year, as it tests only for 'y' and 'n'.
    r.frozen = answer;
  }
}

void ask_normalise(Region& r) {
  say("(/1x,'Normalize mean extracted series? y/<n>',t45,'==> ',$)");
  const char answer = platform::read_answer();
  if (answer == 'y' || answer == 'Y') {
    r.normalise = 'y';
  } else if (answer == ' ' || answer == 'n' || answer == 'N') {
    r.normalise = 'n';
  } else {
    // Any other character is kept; as it is not 'y', the first column is not turned into z-scores.
    r.normalise = answer;
  }
}

}  // namespace region
