#include "parrack/statistics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "series/stats.h"

namespace parrack {

namespace {

// mfs sorts the whole list before it measures it; a full-size region sorts
// up to 12000 values for each of 2500 years, which costs seconds. The three
// values Parrack keeps depend only on which values stand at the middle and
// at the ends of the sorted list, so they are found by selection: a
// histogram of the values' leading bits narrows the middle down to a few
// candidates. The one case where the sorted order itself could show is a
// list holding both zeros (-0 and +0 compare equal but print differently):
// that list is sorted by mfs itself.

constexpr int kBucketBits = 11;
constexpr int kBuckets = 1 << kBucketBits;

// An unsigned key in the order of the values (for anything but NaN).
std::uint32_t order_key(float v) {
  const auto bits = std::bit_cast<std::uint32_t>(v);
  return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

int bucket_of(float v) { return static_cast<int>(order_key(v) >> (32 - kBucketBits)); }

// Room for a year of every grid point a region can select.
constexpr int kCandidates = 12000;

void by_mfs(std::span<float> present, float& median, float& largest, float& smallest) {
  float upper_fourth, lower_fourth, spread;
  series::mfs(present, median, upper_fourth, lower_fourth, spread, smallest, largest);
}

}  // namespace

void median_largest_smallest(std::span<float> present, float& median, float& largest,
                             float& smallest) {
  // Working lists, filled afresh for every year.
  static int counts[kBuckets];
  static float candidates[kCandidates];

  const int n = static_cast<int>(present.size());
  if (n == 0 || n > kCandidates) {
    by_mfs(present, median, largest, smallest);
    return;
  }

  std::fill(std::begin(counts), std::end(counts), 0);
  float low = present[0], high = present[0];
  bool nan = false, minus_zero = false, plus_zero = false;
  for (const float v : present) {
    nan |= std::isnan(v);
    if (v == 0.0f) (std::signbit(v) ? minus_zero : plus_zero) = true;
    low = v < low ? v : low;
    high = v > high ? v : high;
    ++counts[bucket_of(v)];
  }
  if (nan) {
    median = largest = smallest = std::numeric_limits<float>::quiet_NaN();
    return;
  }
  if (minus_zero && plus_zero) {
    by_mfs(present, median, largest, smallest);
    return;
  }

  // The middle one or two values, 0-based ranks: those mfs averages.
  const int first = n - n / 2 - 1;
  const int second = n / 2;
  int bucket = 0, before = 0;
  while (before + counts[bucket] <= first) before += counts[bucket++];
  int last_bucket = bucket, through = before + counts[bucket];
  while (through <= second) through += counts[++last_bucket];

  // Without a branch: the candidates are too few for one to be predicted.
  int m = 0;
  const auto width = static_cast<unsigned>(last_bucket - bucket);
  for (const float v : present) {
    candidates[m] = v;
    m += static_cast<unsigned>(bucket_of(v) - bucket) <= width;
  }
  float* mid = candidates + (first - before);
  std::nth_element(candidates, mid, candidates + m);
  float middle[2] = {*mid, second == first ? *mid : *std::min_element(mid + 1, candidates + m)};
  // mfs on the middle values alone gives the median as it gives it for the
  // whole list: the mean of the middle two, or the middle one.
  float ignored_largest, ignored_smallest;
  by_mfs(std::span<float>(middle, second == first ? 1 : 2), median, ignored_largest, ignored_smallest);
  largest = high;
  smallest = low;
}

}  // namespace parrack
