// Writes a synthetic input for the region extraction programs: an XY
// coordinates file (latitude first) and a reconstruction file of one header
// line and one "(i5,12000f8.3)" record per year, every value at most seven
// characters wide so that both the free-form and the fixed-layout readers
// take it. About one value in fifty is the missing value -99.999.
//
//   region_input_gen FOLDER [GRID_POINTS [YEARS]]     (default 12000 x 2500)
//
// Writes FOLDER/bench_XY.txt and FOLDER/bench_recon.txt.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::uint32_t next(std::uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

// Writes v / 1000 right-aligned in 8 columns with 3 decimals.
char* put_value(char* p, int thousandths) {
  char digits[16];
  const bool negative = thousandths < 0;
  unsigned u = negative ? -thousandths : thousandths;
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + u % 10);
    u /= 10;
    if (n == 3) digits[n++] = '.';
  } while (u != 0 || n < 5);
  if (negative) digits[n++] = '-';
  for (int i = n; i < 8; ++i) *p++ = ' ';
  while (n > 0) *p++ = digits[--n];
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FOLDER [GRID_POINTS [YEARS]]\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  const int points = argc > 2 ? std::atoi(argv[2]) : 12000;
  const int years = argc > 3 ? std::atoi(argv[3]) : 2500;

  std::FILE* xy = std::fopen((folder + "/bench_XY.txt").c_str(), "w");
  std::FILE* rec = std::fopen((folder + "/bench_recon.txt").c_str(), "w");
  if (xy == nullptr || rec == nullptr) {
    std::perror(folder.c_str());
    return 1;
  }
  // A 2-degree grid over the globe, longitudes -180 to 178.
  for (int i = 0; i < points; ++i) {
    const int lat = -89 + 2 * ((i / 180) % 90);
    const int lon = -180 + 2 * (i % 180);
    std::fprintf(xy, "%8.2f %8.2f\n", lat + 0.0, lon + 0.0);
  }
  std::fprintf(rec, "Synthetic reconstruction: %d grid points by %d years\n", points, years);
  std::string line(5 + 8 * static_cast<std::size_t>(points) + 1, ' ');
  std::uint32_t state = 2463534242u;
  for (int y = 0; y < years; ++y) {
    for (int v = 1 + y, at = 4; at >= 0; --at, v /= 10) line[at] = v > 0 ? static_cast<char>('0' + v % 10) : ' ';
    char* p = line.data() + 5;
    for (int i = 0; i < points; ++i) {
      const std::uint32_t r = next(state);
      p = put_value(p, r % 50 == 0 ? -99999 : static_cast<int>(r % 40000) - 5000);
    }
    *p++ = '\n';
    std::fwrite(line.data(), 1, static_cast<std::size_t>(p - line.data()), rec);
  }
  std::fclose(xy);
  std::fclose(rec);
  return 0;
}
