// Full-width "(i5,12000f8.3)" records written through a TextOut to a file,
// as the region values file gets them: prints MB/s.
// Run: build/bench/text_out_bench [records] [file]
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "platform/format.h"
#include "platform/text_out.h"

int main(int argc, char** argv) {
  const int records = argc > 1 ? std::atoi(argv[1]) : 500;
  const std::string name = argc > 2 ? argv[2] : "text_out_bench.txt";
  std::vector<float> row(12000);
  for (std::size_t k = 0; k < row.size(); ++k) {
    row[k] = static_cast<float>((static_cast<int>(k * 7919 % 20001) - 10000)) / 1000.0f;
  }
  const platform::Format& f = platform::format("(i5,12000f8.3)");
  double best = 0.0;
  for (int pass = 0; pass < 3; ++pass) {
    platform::TextOut out;
    const auto t0 = std::chrono::steady_clock::now();
    out.open(10, name);
    for (int r = 0; r < records; ++r) out.write(f, {1850 + r, std::span<const float>(row)});
    out.close();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double mb = records * 96006.0 / 1e6;
    if (mb / s > best) best = mb / s;
    std::printf("TextOut write (i5,12000f8.3) to %s: %.1f MB in %.3f s: %.0f MB/s\n", name.c_str(), mb, s, mb / s);
  }
  std::printf("best: %.0f MB/s\n", best);
  // Only a regular file is the bench's own to delete (never /dev/null).
  struct stat st {};
  if (::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode)) std::remove(name.c_str());
  return 0;
}
