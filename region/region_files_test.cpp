#include "region/region_files.h"

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace region {
namespace {

// The statistics table header, column by column.
TEST(RegionTexts, StatisticsHeaderCarriesThePeriodThreeTimes) {
  const char* sundrel = " year   ncnt    mean   sigma   sderr    yrmn    yrsg    yrse";
  EXPECT_EQ(statistics_header(sundrel, 10),
            " year   ncnt    mean   sigma   sderr  10yrmn  10yrsg  10yrse");
  EXPECT_EQ(statistics_header(sundrel, 5),
            " year   ncnt    mean   sigma   sderr   5yrmn   5yrsg   5yrse");
  EXPECT_EQ(statistics_header(sundrel, 1000),
            " year   ncnt    mean   sigma   sderr ***yrmn ***yrsg ***yrse");
}

void first_value(std::span<float> present, float& first, float& second, float& third) {
  first = present[0];
  second = 0.0f;
  third = static_cast<float>(present.size());
}

// The years of the rows count on from the reconstruction's first year in 64
// bits: a first year at the largest 32-bit whole number goes on past it.
TEST(ValuesAndStatistics, YearsCountOnPastTheLargestWholeNumber) {
  // Rows start unset; only the three filled here are read.
  const auto table = std::make_unique_for_overwrite<Reconstruction>();
  Reconstruction& rec = *table;
  rec.first_year = 2147483647;
  rec.years = 3;
  rec.width = 2;
  const float rows[3][2] = {{missing_value, 1.5f}, {2.0f, 2.5f}, {3.0f, missing_value}};
  for (int r = 0; r < 3; ++r) std::copy(rows[r], rows[r] + 2, rec.row(r).begin());

  static Region region;
  region.selected = 2;
  region.grid[0] = 1;
  region.grid[1] = 2;
  region.frozen = 'y';  // only the second year has both values
  region.normalise = 'n';
  const RegionStyle style{.table_header = "", .yearly_statistics = first_value};

  const test_support::ScratchFolder folder;
  const auto path = folder / "values.txt";
  platform::TextOut values;
  values.open(10, path.string());
  static StatisticsTable t;
  write_values_and_fill_statistics(rec, region, style, values, t);
  values.close();

  EXPECT_EQ(t.first_year, std::int64_t{2147483648});
  ASSERT_EQ(t.rows, 1);
  EXPECT_EQ(t.ncnt[0], 2);
  EXPECT_EQ(t.all(Column::first)[0], 2.0f);
  EXPECT_EQ(t.all(Column::third)[0], 2.0f);
  EXPECT_EQ(test_support::read_whole(path), "*****   2.000   2.500\n");

  region.frozen = 'n';
  values.open(10, path.string());
  write_values_and_fill_statistics(rec, region, style, values, t);
  values.close();
  EXPECT_EQ(t.first_year, std::int64_t{2147483647});
  EXPECT_EQ(t.rows, 3);
}

}  // namespace
}  // namespace region
