// Writing full-width "(i5,12000f8.3)" records and reading them back free-form:
// prints MB/s for each. Run: build/bench/records_bench [records]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "platform/format.h"
#include "platform/free_read.h"
#include "platform/line_reader.h"

int main(int argc, char** argv) {
  const int records = argc > 1 ? std::atoi(argv[1]) : 200;
  std::vector<float> row(12000);
  for (std::size_t k = 0; k < row.size(); ++k) {
    // Every 97th value is missing. The others are (k·7919 mod 20001 − 10000)/1000, so k = 1 gives
    // (7919 − 10000)/1000 = -2.081.
    row[k] = (k % 97 == 0) ? -99.999f : static_cast<float>((static_cast<int>(k * 7919 % 20001) - 10000)) / 1000.0f;
  }
  const platform::Format& f = platform::format("(i5,12000f8.3)");
  std::string text;
  // Reserves 96,010 bytes a record, more than its 96,005 field columns, so the timed writes are
  // not slowed by growing the text.
  text.reserve(static_cast<std::size_t>(records) * 96010);
  auto t0 = std::chrono::steady_clock::now();
  for (int r = 0; r < records; ++r) f.write(text, {1850 + r, std::span<const float>(row)});
  auto t1 = std::chrono::steady_clock::now();
  // Taken before text is moved into the reader, and used as the size for both rates.
  const double mb = static_cast<double>(text.size()) / 1e6;
  std::printf("write (i5,12000f8.3): %.1f MB in %.3f s: %.0f MB/s\n", mb,
              std::chrono::duration<double>(t1 - t0).count(), mb / std::chrono::duration<double>(t1 - t0).count());

  platform::LineReader in;
  in.open_text(std::move(text));
  int year = 0;
  std::vector<float> back(12000);
  t0 = std::chrono::steady_clock::now();
  int n = 0;
  while (platform::read_free(in, {year, std::span<float>(back)}) == platform::ReadStatus::ok) ++n;
  t1 = std::chrono::steady_clock::now();
  std::printf("free-form read:       %d records in %.3f s: %.0f MB/s\n", n,
              std::chrono::duration<double>(t1 - t0).count(), mb / std::chrono::duration<double>(t1 - t0).count());
  // Exits 0 only when the last value read back equals the one written.
  return back[11999] == row[11999] ? 0 : 1;
}
