// xwd_rows FILE: where the parts of a series plot lie in a screenshot of its
// window (X window dump format, as xwd writes it without borders). Writes one
// line: "frame F legend A B title T U", rows counted from the top:
//   F     the box's top edge: the first row with a black run over a quarter
//         of the width (no text has one);
//   A B   the topmost band of consecutive rows holding red pixels: the second
//         legend line, drawn in colour 1 (the smooth curve, also red, lies
//         lower, inside the box);
//   T U   the rows holding black pixels above A: the title.
// -1 stands for a part that is not there. Exit status 2: not a dump we read.
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::vector<unsigned char> dump;

std::uint32_t header(int i) {
  const std::size_t k = 4 * static_cast<std::size_t>(i);
  return std::uint32_t{dump[k]} << 24 | std::uint32_t{dump[k + 1]} << 16 | std::uint32_t{dump[k + 2]} << 8 |
         dump[k + 3];
}

std::uint32_t channel(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) return 0;
  while ((mask & 1) == 0) {
    mask >>= 1;
    pixel >>= 1;
  }
  return pixel & mask;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::ifstream in(argv[1], std::ios::binary);
  dump.assign(std::istreambuf_iterator<char>(in), {});
  if (dump.size() < 100) return 2;
  const std::uint32_t header_size = header(0), format = header(2), width = header(4), height = header(5),
                      byte_order = header(7), bits_per_pixel = header(11), bytes_per_line = header(12),
                      red_mask = header(14), green_mask = header(15), blue_mask = header(16),
                      colours = header(19);
  const std::size_t start = header_size + 12 * std::size_t{colours};
  // Only true-colour pictures of whole bytes per pixel, in Z format (2).
  if (format != 2 || (bits_per_pixel != 24 && bits_per_pixel != 32) || red_mask == 0) return 2;
  if (dump.size() < start + std::size_t{bytes_per_line} * height) return 2;
  const std::uint32_t bytes = bits_per_pixel / 8;

  const auto rgb = [&](std::uint32_t x, std::uint32_t y) {
    const unsigned char* p = &dump[start + std::size_t{y} * bytes_per_line + std::size_t{x} * bytes];
    std::uint32_t v = 0;
    for (std::uint32_t k = 0; k < bytes; ++k) {
      v = byte_order == 0 ? v | std::uint32_t{p[k]} << (8 * k) : v << 8 | p[k];
    }
    const std::uint32_t r = channel(v, red_mask) * 255 / channel(red_mask, red_mask);
    const std::uint32_t g = channel(v, green_mask) * 255 / channel(green_mask, green_mask);
    const std::uint32_t b = channel(v, blue_mask) * 255 / channel(blue_mask, blue_mask);
    return std::array<std::uint32_t, 3>{r, g, b};
  };

  std::vector<bool> red_row(height), black_row(height);
  int frame = -1;
  for (std::uint32_t y = 0; y < height; ++y) {
    std::uint32_t run = 0, longest = 0;
    for (std::uint32_t x = 0; x < width; ++x) {
      const auto [r, g, b] = rgb(x, y);
      const bool black = r < 80 && g < 80 && b < 80;
      if (r > 200 && g < 80 && b < 80) red_row[y] = true;
      if (black) {
        black_row[y] = true;
        if (++run > longest) longest = run;
      } else {
        run = 0;
      }
    }
    if (frame < 0 && longest > width / 4) frame = static_cast<int>(y);
  }
  int legend_top = -1, legend_bottom = -1;
  for (std::uint32_t y = 0; y < height; ++y) {
    if (red_row[y]) {
      if (legend_top < 0) legend_top = static_cast<int>(y);
      legend_bottom = static_cast<int>(y);
    } else if (legend_top >= 0) {
      break;
    }
  }
  int title_top = -1, title_bottom = -1;
  for (int y = 0; y < legend_top; ++y) {
    if (black_row[static_cast<std::size_t>(y)]) {
      if (title_top < 0) title_top = y;
      title_bottom = y;
    }
  }
  std::printf("frame %d legend %d %d title %d %d\n", frame, legend_top, legend_bottom, title_top, title_bottom);
  return 0;
}
