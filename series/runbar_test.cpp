#include "series/runbar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/noise.h"
#include "tests/support/output_capture.h"
#include "tests/support/scratch_folder.h"

namespace series {
namespace {

// A series matrix with its span table, as a caller sets them up: every
// series spans all the years until span() says otherwise.
struct Set {
  int first_year, last_year, count, capacity;
  std::vector<float> values;
  std::vector<int> spans;

  Set(int first, int last, int series, int spare_rows = 0)
      : first_year(first), last_year(last), count(series), capacity(last - first + 1 + spare_rows),
        values(static_cast<std::size_t>(capacity) * series, 0.0f),
        spans(2 * static_cast<std::size_t>(series + 1)) {
    for (int j = 1; j <= series + 1; ++j) span(j, first, last);
  }
  int span_capacity() const { return count + 1; }
  void span(int j, int first, int last) {
    spans[j - 1] = first;
    spans[count + 1 + j - 1] = last;
  }
  int first_of(int j) const { return spans[j - 1]; }
  int last_of(int j) const { return spans[count + 1 + j - 1]; }
  float& at(int j, int year) { return values[(j - 1) * capacity + (year - first_year)]; }
  float at(int j, int year) const { return values[(j - 1) * capacity + (year - first_year)]; }

  // Series j = weight(j) times a signal common to all, plus noise.
  void fill(const std::vector<double>& weights, double noise_level, std::uint64_t seed = 1) {
    test_support::Noise noise;
    noise.state += seed;
    std::vector<double> signal(last_year - first_year + 1);
    for (double& s : signal) s = noise.normal();
    for (int j = 1; j <= count; ++j) {
      for (int y = first_year; y <= last_year; ++y) {
        at(j, y) = static_cast<float>(weights[j - 1] * signal[y - first_year] + noise_level * noise.normal());
      }
    }
  }
};

// Pearson's r from its definition, in double precision.
double correlation(const Set& s, int i, int j, int from, int length) {
  double mx = 0, my = 0;
  for (int y = from; y < from + length; ++y) {
    mx += s.at(i, y) / length;
    my += s.at(j, y) / length;
  }
  double sxy = 0, sxx = 0, syy = 0;
  for (int y = from; y < from + length; ++y) {
    sxy += (s.at(i, y) - mx) * (s.at(j, y) - my);
    sxx += (s.at(i, y) - mx) * (s.at(i, y) - mx);
    syy += (s.at(j, y) - my) * (s.at(j, y) - my);
  }
  return sxy / std::sqrt(sxx * syy);
}

struct Window {
  int positive = -1;
  double rbar = 0, sd = 0, se = 0;
};

// What a window should give: the positive correlations of the pairs whose
// spans cover it, their mean, sample standard deviation and standard error.
Window expected_window(const Set& s, int from, int length) {
  std::vector<double> r;
  for (int i = 1; i <= s.count; ++i) {
    for (int j = i + 1; j <= s.count; ++j) {
      const bool covered = s.first_of(i) <= from && s.first_of(j) <= from &&
                           s.last_of(i) >= from + length - 1 && s.last_of(j) >= from + length - 1;
      if (covered && correlation(s, i, j, from, length) > 0) r.push_back(correlation(s, i, j, from, length));
    }
  }
  Window w;
  w.positive = static_cast<int>(r.size());
  if (r.size() < 3) {
    w.rbar = w.sd = w.se = rbar_none;
    return w;
  }
  for (const double v : r) w.rbar += v / r.size();
  for (const double v : r) w.sd += (v - w.rbar) * (v - w.rbar) / (r.size() - 1);
  w.sd = std::sqrt(w.sd);
  w.se = w.sd / std::sqrt(double(r.size()));
  return w;
}

Window computed_window(const Set& s, int from, int length) {
  Window w;
  float rbar = 0, sd = 0, se = 0;
  rrbar(s.values, s.spans, s.count, from, w.positive, rbar, sd, se, length, s.capacity, s.span_capacity());
  w.rbar = rbar;
  w.sd = sd;
  w.se = se;
  return w;
}

void expect_window(const Window& got, const Window& expected) {
  EXPECT_EQ(got.positive, expected.positive);
  if (expected.rbar == rbar_none) {
    EXPECT_EQ(got.rbar, rbar_none);
    EXPECT_EQ(got.sd, rbar_none);
    EXPECT_EQ(got.se, rbar_none);
    return;
  }
  EXPECT_NEAR(got.rbar, expected.rbar, 1e-5);
  EXPECT_NEAR(got.sd, expected.sd, 1e-4);
  EXPECT_NEAR(got.se, expected.se, 1e-4);
}

TEST(Rrbar, AgreesWithCorrelationsFromTheDefinition) {
  Set s(1900, 1959, 6);
  s.fill({1.0, 0.8, 1.2, 0.6, 1.0, -0.7}, 1.0);
  s.span(2, 1905, 1959);
  s.span(3, 1900, 1950);
  s.span(4, 1910, 1940);
  s.span(5, 1920, 1959);
  int accepted = 0, refused = 0;
  for (const int length : {11, 21}) {
    for (int from = 1900; from + length - 1 <= 1959; ++from) {
      SCOPED_TRACE(testing::Message() << from << " length " << length);
      const Window expected = expected_window(s, from, length);
      expect_window(computed_window(s, from, length), expected);
      (expected.rbar == rbar_none ? refused : accepted)++;
    }
  }
  EXPECT_GT(accepted, 10);  // the data reach both outcomes
  EXPECT_GT(refused, 0);
}

TEST(Rrbar, CorrelatesOnlyPairsThatCoverTheWholeWindow) {
  // Three closely related series; the window is 1905 to 1915.
  struct Case {
    int first, last, positive;
  };
  const Case cases[] = {
      {1905, 1929, 3},
      {1906, 1929, 1},  // starts a year after the window
      {1900, 1915, 3},
      {1900, 1914, 1},  // ends a year before it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << "-" << c.last);
    Set s(1900, 1929, 3);
    s.fill({1, 1, 1}, 0.3);
    s.span(3, c.first, c.last);
    const Window got = computed_window(s, 1905, 11);
    EXPECT_EQ(got.positive, c.positive);
    expect_window(got, expected_window(s, 1905, 11));
  }
}

TEST(Rrbar, OnlyPositiveCorrelationsCount) {
  // a, a', -a, -a': two positive pairs and four negative ones.
  Set s(1900, 1930, 5);
  s.fill({1, 1, -1, -1, 1}, 0.3);
  Set four(1900, 1930, 4);
  four.values.assign(s.values.begin(), s.values.begin() + 4 * s.capacity);
  const Window dropped = computed_window(four, 1900, 31);
  EXPECT_EQ(dropped.positive, 2);
  EXPECT_EQ(dropped.rbar, rbar_none);
  EXPECT_EQ(dropped.sd, rbar_none);
  EXPECT_EQ(dropped.se, rbar_none);

  // A fifth like a adds two positive pairs; the negative ones still lower
  // neither the mean nor the count.
  const Window kept = computed_window(s, 1900, 31);
  EXPECT_EQ(kept.positive, 4);
  expect_window(kept, expected_window(s, 1900, 31));
  EXPECT_GT(kept.rbar, 0.8);
}

TEST(Rrbar, FewerThanTwoSeriesGiveTheMarker) {
  Set s(1900, 1930, 1);
  s.fill({1}, 1);
  const Window got = computed_window(s, 1900, 11);
  EXPECT_EQ(got.positive, 0);
  EXPECT_EQ(got.rbar, rbar_none);
}

TEST(Rrbar, NearlyEqualCorrelationsHaveASmallSpreadNeverNaN) {
  // Three series that differ only by a little noise correlate at nearly 1
  // and nearly alike; rounding must not turn their spread into the root of
  // a number below zero.
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Set s(1900, 1930, 3);
    s.fill({1, 1, 1}, 1e-3, seed);
    const Window got = computed_window(s, 1900, 31);
    ASSERT_EQ(got.positive, 3);
    EXPECT_FALSE(std::isnan(got.sd)) << seed;
    EXPECT_LT(got.sd, 1e-3) << seed;
    EXPECT_LT(got.se, 1e-3) << seed;
  }
}

TEST(Rrbar, RefusesWhatWouldReachOutsideItsTables) {
  Set s(1900, 1930, 3);
  s.fill({1, 1, 1}, 0.2);
  struct Case {
    const char* what;
    int from = 1900, length = 11, row_capacity = 31, span_capacity = 4;
    std::size_t values = 93;
  };
  const Case cases[] = {
      {"window length 0", 1900, 0},
      {"span table without the whole row", 1900, 11, 31, 3},
      {"matrix smaller than its capacity", 1900, 11, 31, 4, 92},
      {"window a year before the matrix's first year", 1899},
      {"window a year past the capacity", 1920, 11, 30},
  };
  Set wide = s;  // series spans reaching outside the matrix's years
  for (int j = 1; j <= 3; ++j) wide.span(j, 1890, 1940);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int positive = -7;
    float rbar = 5, sd = 5, se = 5;
    EXPECT_THROW(rrbar(std::span(wide.values).first(c.values), wide.spans, 3, c.from, positive, rbar, sd, se,
                       c.length, c.row_capacity, c.span_capacity),
                 InvalidCall);
    EXPECT_EQ(positive, -7);
    EXPECT_EQ(rbar, 5.0f);
  }
}

// One call of runbar with the tables a caller would give it: yrtab column 1
// counts the series whose spans hold the year, the chronology is their mean.
struct Call {
  const Set& set;
  std::vector<float> chronology, segtab, yrtab;
  int count = -7, length = 0, overlap = 0;
  std::string terminal, table;

  explicit Call(const Set& s)
      : set(s), chronology(2 * s.capacity, 0.0f), segtab(7 * s.capacity, 0.0f), yrtab(3 * s.capacity, 0.0f) {
    for (int y = s.first_year; y <= s.last_year; ++y) {
      float present = 0, sum = 0;
      for (int j = 1; j <= s.count; ++j) {
        if (s.first_of(j) <= y && y <= s.last_of(j)) {
          present += 1;
          sum += s.at(j, y);
        }
      }
      year(y, 1) = present;
      chronology[y - s.first_year] = present > 0 ? sum / present : 0.0f;
    }
  }
  float& year(int y, int column) { return yrtab[(column - 1) * set.capacity + (y - set.first_year)]; }
  float& seg(int row, int column) { return segtab[(column - 1) * set.capacity + (row - 1)]; }
  float& chron(int y, int column) { return chronology[(column - 1) * set.capacity + (y - set.first_year)]; }

  void go(int window_length, int window_overlap) {
    length = window_length;
    overlap = window_overlap;
    const test_support::ScratchFolder folder;
    const std::string path = folder / "runbar_table.txt";
    platform::TextOut out;
    out.open(31, path);
    terminal = test_support::capture_output([&] {
                 runbar(set.values, chronology, set.spans, set.count, segtab, yrtab, count, length, overlap,
                        set.capacity, set.span_capacity(), out);
               }).out;
    out.close();
    table = test_support::read_whole(path);
  }

  // Every year's running RBAR is the RBAR of the accepted window whose
  // mid-year is nearest to it, the earlier one when two are as near.
  void expect_nearest_window_rbar() {
    for (int y = set.first_year; y <= set.last_year; ++y) {
      int best = 1;
      for (int c = 2; c <= count; ++c) {
        if (std::abs(seg(c, 1) - y) < std::abs(seg(best, 1) - y)) best = c;
      }
      EXPECT_EQ(year(y, 2), seg(best, 3)) << y;
    }
  }
};

// The two terminal messages: each number right-aligned in 5 columns from
// column 37.
std::string terminal_text(int length, int overlap, int windows) {
  const auto line = [](std::string label, int value) {
    label.resize(36, ' ');
    char number[16];
    std::snprintf(number, sizeof number, "%5d", value);
    return label + number + "\n";
  };
  return "\n" + line(" Running RBAR window length: ", length) + line(" Running RBAR window overlap: ", overlap) +
         line(" Running RBAR segments calculated: ", windows);
}

// An even window length is made odd, with windows starting every year; an
// odd one keeps its overlap. Every accepted window stands at its mid-year
// with the statistics of its years, and every year takes the RBAR of the
// nearest window: the first and the last window's for the years before and
// after them, the earlier one's on a tie.
TEST(Runbar, WindowLengthOverlapAndTheWindowsTheyGive) {
  struct Case {
    int length, overlap;            // as given
    int used_length, used_overlap;  // as runbar gives them back
    int windows;
  };
  const Case cases[] = {
      {30, 10, 31, 30, 70},  // from 1900-1930 to 1969-1999
      {31, 15, 31, 15, 5},   // every 16 years; 1980 would end after 1999
  };
  Set s(1900, 1999, 4);
  s.fill({1, 0.9, 1.1, 0.8}, 0.7);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "length " << c.length << " overlap " << c.overlap);
    Call run(s);
    run.go(c.length, c.overlap);
    EXPECT_EQ(run.length, c.used_length);
    EXPECT_EQ(run.overlap, c.used_overlap);
    ASSERT_EQ(run.count, c.windows);
    EXPECT_EQ(run.terminal, terminal_text(c.used_length, c.used_overlap, c.windows));
    const int step = c.used_length - c.used_overlap;
    for (int w = 1; w <= c.windows; ++w) {
      SCOPED_TRACE(w);
      const int from = 1900 + step * (w - 1);
      EXPECT_EQ(run.seg(w, 1), from + c.used_length / 2);
      const Window expected = expected_window(s, from, c.used_length);
      EXPECT_EQ(run.seg(w, 2), expected.positive);
      EXPECT_NEAR(run.seg(w, 3), expected.rbar, 1e-5);
      EXPECT_NEAR(run.seg(w, 4), expected.sd, 1e-4);
      EXPECT_NEAR(run.seg(w, 5), expected.se, 1e-4);
      EXPECT_NEAR(run.seg(w, 6), run.seg(w, 3) / (run.seg(w, 3) + (1 - run.seg(w, 3)) / 4.0), 1e-6);
      EXPECT_FLOAT_EQ(run.seg(w, 7), 4.0f);
    }
    run.expect_nearest_window_rbar();
  }
}

TEST(Runbar, DroppedWindowsLeaveTheNearestAcceptedOnesInTheirPlace) {
  // The second series turns against the others from 1925 to 1934, so the
  // windows inside those years lack three positive correlations.
  Set s(1900, 1959, 3);
  s.fill({1, 1, 1}, 0.3);
  for (int y = 1925; y <= 1934; ++y) s.at(2, y) = -s.at(2, y);
  Call run(s);
  run.go(5, 4);
  EXPECT_LT(run.count, 56);
  EXPECT_GT(run.count, 30);
  for (int c = 2; c <= run.count; ++c) ASSERT_GT(run.seg(c, 1), run.seg(c - 1, 1));
  run.expect_nearest_window_rbar();
}

// A small set, its table worked out from the window rules independently of
// this code. Windows of 5 years every 3 years (1900-04, 1903-07, ...,
// 1915-19; 1918-22 would end after 1920). Series 3 and 4 turn against the
// others from 1909 to 1913, so the window 1909-13 lacks three positive
// correlations and is dropped. Series 4 starts in 1903 (the first window
// has only the pairs of series 1 to 3) and is missing in 1904. Each
// accepted window's RBAR stands at its mid-year, the other years take the
// nearest one, the earlier on a tie (1911 lies 3 years from both 1908 and
// 1914).
TEST(Runbar, YearTableOfASmallSetWithAStepOfThreeYears) {
  Set s(1900, 1920, 4);
  for (int j = 1; j <= 4; ++j) {
    for (int t = 0; t <= 20; ++t) {
      const float v = static_cast<float>(t * 7 % 11 - 5) + static_cast<float>(t * (j + 2) % 5) * 0.5f;
      s.at(j, 1900 + t) = j >= 3 && t >= 9 && t <= 13 ? -v : v;
    }
  }
  s.at(4, 1904) = rbar_missing;
  s.span(4, 1903, 1920);
  Call run(s);
  run.go(5, 2);
  EXPECT_EQ(run.terminal, terminal_text(5, 2, 5));
  ASSERT_EQ(run.count, 5);
  const float mid_years[] = {1902, 1905, 1908, 1914, 1917}, pairs[] = {3, 6, 6, 6, 6};
  const float per_year[] = {3.8f, 3.8f, 4, 4, 4};
  for (int c = 1; c <= 5; ++c) {
    EXPECT_EQ(run.seg(c, 1), mid_years[c - 1]) << c;
    EXPECT_EQ(run.seg(c, 2), pairs[c - 1]) << c;
    EXPECT_EQ(run.seg(c, 7), per_year[c - 1]) << c;
  }
  EXPECT_EQ(run.table,
            " YEAR     NC   RBAR1    EPS1   NEFF1\n"
            " 1900      3   0.991   0.997   1.006\n"
            " 1901      3   0.991   0.997   1.006\n"
            " 1902      3   0.991   0.997   1.006\n"
            " 1903      4   0.991   0.998   1.007\n"
            " 1904      4   0.802   0.942   1.174\n"
            " 1905      4   0.802   0.942   1.174\n"
            " 1906      4   0.802   0.942   1.174\n"
            " 1907      4   0.595   0.855   1.436\n"
            " 1908      4   0.595   0.855   1.436\n"
            " 1909      4   0.595   0.855   1.436\n"
            " 1910      4   0.595   0.855   1.436\n"
            " 1911      4   0.595   0.855   1.436\n"
            " 1912      4   0.737   0.918   1.245\n"
            " 1913      4   0.737   0.918   1.245\n"
            " 1914      4   0.737   0.918   1.245\n"
            " 1915      4   0.737   0.918   1.245\n"
            " 1916      4   0.965   0.991   1.027\n"
            " 1917      4   0.965   0.991   1.027\n"
            " 1918      4   0.965   0.991   1.027\n"
            " 1919      4   0.965   0.991   1.027\n"
            " 1920      4   0.965   0.991   1.027\n");
}

TEST(Runbar, YearTableNeffAndAdjustedChronology) {
  Set s(1950, 1964, 4);
  s.fill({1, 0.9, 1.1, 0.8}, 0.8, 5);
  s.span(4, 1955, 1964);
  Call run(s);
  run.year(1950, 1) = 1;  // one series present: Neff 1
  run.year(1951, 1) = 1;
  run.go(5, 4);
  ASSERT_GT(run.count, 0);

  double mean = 0;
  for (int y = 1950; y <= 1964; ++y) mean += run.chron(y, 1) / 15.0;
  std::istringstream lines(run.table);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, " YEAR     NC   RBAR1    EPS1   NEFF1");
  for (int y = 1950; y <= 1964; ++y) {
    SCOPED_TRACE(y);
    const double n = run.year(y, 1), r = run.year(y, 2);
    const double neff = n / (1 + (n - 1) * r);
    EXPECT_NEAR(run.year(y, 3), neff, 1e-5);
    EXPECT_NEAR(run.chron(y, 2), mean + std::sqrt(r * neff) * (run.chron(y, 1) - mean), 1e-5);
    ASSERT_TRUE(std::getline(lines, line));
    char expected[64];
    std::snprintf(expected, sizeof expected, "%5d%7d%8.3f%8.3f%8.3f", y, static_cast<int>(n), r,
                  r * n / ((1 - r) + r * n), neff);
    EXPECT_EQ(line, expected);
    EXPECT_EQ(line.size(), 36u);
  }
  EXPECT_FALSE(std::getline(lines, line));
  EXPECT_EQ(run.year(1950, 3), 1.0f);
  EXPECT_NEAR(run.chron(1950, 2), mean + std::sqrt(double(run.year(1950, 2))) * (run.chron(1950, 1) - mean), 1e-5);
}

TEST(Runbar, OnlyTheMissingMarkerLowersTheSeriesPerYear) {
  // Windows 1950-54, 1955-59, 1960-64. In the second, series 4 has two
  // missing values and a NaN: its pairs are undefined and dropped, the other
  // three are kept, and 18 of the 20 values count as present.
  Set s(1950, 1964, 4);
  s.fill({1, 1, 1, 1}, 0.2);
  s.at(4, 1956) = rbar_missing;
  s.at(4, 1957) = std::numeric_limits<float>::quiet_NaN();
  s.at(4, 1958) = rbar_missing;
  Call run(s);
  run.go(5, 0);
  ASSERT_EQ(run.count, 3);
  EXPECT_EQ(run.seg(2, 2), 3.0f);
  EXPECT_EQ(run.seg(1, 7), 4.0f);
  EXPECT_EQ(run.seg(2, 7), 18.0f / 5.0f);
  EXPECT_EQ(run.seg(3, 7), 4.0f);
  const double r = run.seg(2, 3);
  EXPECT_NEAR(run.seg(2, 6), r / (r + (1 - r) / 3.6), 1e-6);
}

TEST(Runbar, NoAcceptedWindowLeavesRbarAndNeffUndefined) {
  Set good(1950, 1964, 4);
  good.fill({1, 1, 1, 1}, 0.2);
  Call first(good);
  first.go(5, 4);
  ASSERT_GT(first.count, 0);

  // Two series make one pair: no window can have three correlations.
  Set pair(1950, 1964, 2);
  pair.fill({1, 1}, 0.2);
  Call run(pair);
  run.go(5, 4);
  EXPECT_EQ(run.count, 0);
  EXPECT_EQ(run.terminal, terminal_text(5, 4, 0));
  std::string expected = " YEAR     NC   RBAR1    EPS1   NEFF1\n";
  for (int y = 1950; y <= 1964; ++y) {
    EXPECT_TRUE(std::isnan(run.year(y, 2)) && std::isnan(run.year(y, 3))) << y;
    EXPECT_EQ(run.chron(y, 2), run.chron(y, 1)) << y;
    expected += ' ' + std::to_string(y) + "      2     NaN     NaN     NaN\n";
  }
  EXPECT_EQ(run.table, expected);
}

TEST(Runbar, RefusesWhatItCannotDoAndWritesNothing) {
  Set s(1950, 1964, 4);
  s.fill({1, 1, 1, 1}, 0.2);
  struct Case {
    const char* what;
    int length = 5, overlap = 4, row_capacity = 15, span_capacity = 5;
    std::size_t segtab_size = 7 * 15;
    bool open = true;
    bool backwards_years = false;
  };
  const Case cases[] = {
      {"window length 0", 0, 0},
      {"negative even window length", -4, -5},
      {"overlap equal to the length", 5, 5},
      {"overlap above the length", 5, 9},
      {"rows for 14 years", 5, 4, 14},
      {"span table without the whole row", 5, 4, 15, 4},
      {"segtab too small", 5, 4, 15, 5, 7 * 15 - 1},
      {"output not open", 5, 4, 15, 5, 15, false},
      {"last year before the first", 5, 4, 15, 5, 15, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Set set = s;
    if (c.backwards_years) set.span(5, 1964, 1950);
    Call run(set);
    const std::vector<float> yrtab = run.yrtab, chronology = run.chronology;
    int length = c.length, overlap = c.overlap, count = -7;
    platform::TextOut out;
    const test_support::ScratchFolder folder;
    const std::string path = folder / "runbar_refused.txt";
    if (c.open) out.open(32, path);
    const test_support::Output written = test_support::capture_output([&] {
      EXPECT_THROW(runbar(set.values, run.chronology, set.spans, set.count,
                          std::span(run.segtab).first(c.segtab_size),
                          run.yrtab, count, length, overlap, c.row_capacity, c.span_capacity, out),
                   InvalidCall);
    });
    EXPECT_EQ(written.out, "");
    if (c.open) {
      out.close();
      EXPECT_EQ(test_support::read_whole(path), "");
    }
    EXPECT_EQ(length, c.length);
    EXPECT_EQ(overlap, c.overlap);
    EXPECT_EQ(count, -7);
    EXPECT_EQ(run.yrtab, yrtab);
    EXPECT_EQ(run.chronology, chronology);
  }
}

}  // namespace
}  // namespace series
