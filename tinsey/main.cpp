// Tinsey: turns the monthly index file into a table of one row of twelve
// monthly values per year, from 1870 on. It asks nothing; it only waits
// twice for the Return key.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/error_report.h"
#include "platform/free_read.h"
#include "platform/line_reader.h"
#include "platform/run.h"
#include "platform/text_out.h"

namespace {

constexpr int kFirstYear = 1870;
constexpr const char* kMonthlyFile = "HadISST_NINO1+2.txt";
constexpr const char* kTableFile = "HadISST_NINO1+2.txt1";

// Tinsey's own blank: the first 80 characters, whatever the length.
void blank(std::string& text) {
  if (text.size() < 80) text.resize(80);
  text.replace(0, 80, 80, ' ');
}

std::array<float, 5000> monthly;  // room for 5000 months; 1824 are used

void tinsey_program() {
  platform::LineReader series;
  series.open(10, kMonthlyFile);

  // The table file starts empty whatever it held: open, delete, open again.
  // Whatever it is: a FIFO by that name is deleted without waiting for a
  // reader, and the table is then written as a file.
  platform::TextOut table;
  table.open(11, kTableFile, platform::OpenFor::deleting);
  table.close(/*remove=*/true);
  table.open(11, kTableFile);

  const int years = 152;
  const int months = 1824;
  platform::say("(1x,2i12)", {years, months});
  platform::pause(" ");

  // The header line is blank-filled, then record 1 is read over it: its
  // first 80 characters, a shorter record leaving the blanks after it.
  std::string header;
  blank(header);
  const auto first = series.next_line();
  if (!first) throw platform::ErrorReport("End of file", "READ", "10");
  const std::string_view record = first->substr(0, 80);
  header.replace(0, record.size(), record);
  table.write("(1x,a)", {header});
  platform::say("(1x,a)", {header});

  platform::say("(1x,2i12)", {years, months});

  float time = 0.0f;
  int shown = 0;
  for (int i = 1; i <= months; ++i) {
    platform::read_free_or_fail(series, {time, monthly[i - 1]});
    if ((i - 1) % 12 == 0) {
      ++shown;
      platform::say("(i5,f7.3)", {shown, monthly[i - 1]});
    }
  }

  std::array<float, 12> row{};
  for (int i = 1; i <= years; ++i) {
    for (int j = 0; j < 12; ++j) row[j] = monthly[12 * (i - 1) + j];
    table.write("(i4,12f7.3)", {kFirstYear - 1 + i, std::span<const float>(row)});
  }

  series.close();
  table.close();
  platform::pause(" ");
  platform::stop();
}

}  // namespace

int main(int, char** argv) { return platform::run_program(argv[0], tinsey_program); }
