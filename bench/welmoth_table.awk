# Writes a synthetic series table for Welmoth: a header of names, then one
# record per year with the year and one value per series; a few values at
# the ends and inside the series are the missing value flag -999.
#   awk -v years=2500 -v series=500 -f bench/welmoth_table.awk > table.txt
BEGIN {
  if (years == "") years = 2500
  if (series == "") series = 500
  srand(12345)
  line = "year"
  for (s = 1; s <= series; s++) line = line " synthetic_" s
  print line
  for (y = 1; y <= years; y++) {
    line = (1000 + y)
    for (s = 1; s <= series; s++) {
      if ((s % 5 == 0 && y <= s % 17) || (s % 7 == 0 && y > years - s % 11) || (y * s) % 997 == 0)
        v = "-999"
      else
        v = sprintf("%.3f", 10 * sin(y / (20 + s % 30)) + 4 * (rand() - 0.5) + s % 9)
      line = line " " v
    }
    print line
  }
}
