// Reading reconstruction records in the fixed layout "(i5,12000f8.3)":
// full-size lines of 96,005 characters, as Parrack loads them.
#include <chrono>
#include <cstdio>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "platform/fixed_read.h"
#include "platform/line_reader.h"

int main() {
  constexpr int kValues = 12000;
  constexpr int kLines = 64;
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> thousandths(-9999, 9999);
  std::vector<std::string> lines;
  for (int l = 0; l < kLines; ++l) {
    // Each line has 5 + 8 × 12000 = 96,005 columns: the year, then twelve thousand 8-column
    // values, all blank until written.
    std::string line(5 + 8 * kValues, ' ');
    // The size of 6 lets snprintf write five digits plus its terminating zero into column 6. The
    // first value's field then overwrites that zero.
    std::snprintf(line.data(), 6, "%5d", 1500 + l);
    for (int k = 0; k < kValues; ++k) {
      char field[16];
      // Every tenth value is the missing value -99.999. The rest are thousandths between -9.999
      // and 9.999, and each fills exactly 8 columns (for example "  -9.999").
      if (k % 10 == 0) {
        std::snprintf(field, sizeof field, "%8.3f", -99.999);
      } else {
        std::snprintf(field, sizeof field, "%8.3f", thousandths(rng) / 1000.0);
      }
      // Copies only the 8 characters and leaves out the zero that snprintf put after them.
      line.replace(5 + 8 * k, 8, field, 8);
    }
    lines.push_back(std::move(line));
  }

  const platform::FixedLayout layout("(i5,12000f8.3)");
  std::vector<float> row(kValues);
  int year = 0;
  double bytes = 0, seconds = 0, checksum = 0;
  int rounds = 0;
  auto start = std::chrono::steady_clock::now();
  while (seconds < 1.0) {
    for (const std::string& line : lines) {
      if (!layout.read(line, {year, std::span<float>(row)})) return 1;
      // The +1 counts a line feed, so this rate compares with the line-reader run below.
      bytes += static_cast<double>(line.size()) + 1;
      // Reads a different value each round, so the parsed results are used.
      checksum += row[rounds % kValues];
    }
    ++rounds;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  std::printf("fixed_read: %d records of %d values, %.1f MB/s [checksum %.3f]\n",
              rounds * kLines, kValues, bytes / seconds / 1e6, checksum);

  // The same records as lines of a text, as the program meets them.
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  bytes = 0, seconds = 0;
  start = std::chrono::steady_clock::now();
  while (seconds < 1.0) {
    // A fresh reader on each pass reads the whole text from its start.
    platform::LineReader in;
    in.open_text(text);
    while (auto line = in.next_line()) {
      if (!layout.read(*line, {year, std::span<float>(row)})) return 1;
    }
    bytes += static_cast<double>(text.size());
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  std::printf("fixed_read with line reader: %.1f MB/s (goal 300)\n", bytes / seconds / 1e6);
  return 0;
}
