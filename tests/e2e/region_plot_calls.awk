# Checks the PLplot calls of a Sundrel or Parrack run (the input, one call a
# line, as the recorder writes them) drawing by drawing against a plan and
# the region average files the run wrote.
#
#   awk -v plan=PLAN -v files=FOLDER -f region_plot_calls.awk CALLS
#
# PLAN holds one line a drawing, in the order they are drawn, fields
# separated by "|": the region average file (in FOLDER), the plot (1: the
# first statistic and its smooth curve, 2: the second), the spline period
# its legend shows, the normalise answer ("n" for Parrack, which has none),
# and where it goes: "screen", or "save" for the plot save file.
#
# Every drawing must make the series plot's calls in their order, with:
#   - the series and the smooth curve those columns of the average file
#     (columns 1 and 4 for the first plot, 2 and 5 for the second) at their
#     printed precision, against the file's own years; a drawing at a period
#     other than the one the file was smoothed with (an earlier pass of the
#     first plot) has no column to compare its smooth curve with;
#   - the mean line the series' mean at every year;
#   - the x range the first and last year, the y range the extremes of the
#     series and smooth curve with the whole-number tenth of their spread as
#     margin;
#   - the title, legend lines and labels the dialogue gives;
# and a save must draw the same picture as the drawing before it.

function fail(msg) {
  printf("drawing %d (%s, plot %s, spline %s, %s): %s\n", d, avg, plot, period, target, msg)
  bad = 1
}

function expect(line) {
  ++pos
  if (L[pos] != line) fail("call " pos ": expected " line "\n    got " L[pos])
}

function trim(s) { sub(/ +$/, "", s); sub(/^ +/, "", s); return s }

# Reads an average file once: its spline period (the digits before "yrmn",
# "yrmd"), its years and its six statistics columns as printed.
function load(name,   path, line, k, r, h) {
  if (name in loaded) return
  loaded[name] = 1
  path = files "/" name
  if ((getline h < path) <= 0) { fail("no file " path); return }
  getline h < path
  file_period[name] = substr(h, 38, 3) + 0
  r = 0
  while ((getline line < path) > 0) {
    ++r
    year[name, r] = trim(substr(line, 1, 5))
    for (k = 1; k <= 6; ++k) col[name, k, r] = trim(substr(line, 13 + 8 * (k - 1), 8))
  }
  close(path)
  rows[name] = r
}

function is_nan(t) { return t ~ /nan/ }

# A recorded value against its f8.3 field.
function printed_as(v, field,   s) {
  if (field == "NaN") return is_nan(v)
  if (is_nan(v)) return 0
  if (field == "Infinity") return v == "inf"
  if (field == "-Infinity") return v == "-inf"
  s = sprintf("%.3f", v + 0)
  if (field ~ /^\*+$/) return length(s) > 8
  return s == field
}

function close_to(a, b) { return a - b <= 1e-6 * (1 + (b < 0 ? -b : b)) && b - a <= 1e-6 * (1 + (b < 0 ? -b : b)) }

# Parses the next call, a plline, into X[] and V[]; returns its count.
function next_line(what,   s, parts, m, k, xs, vs) {
  ++pos
  s = L[pos]
  if (s !~ /^plline\([0-9]+, \[[^]]*\], \[[^]]*\]\)$/) { fail("call " pos ": expected the " what " line, got " s); return -1 }
  sub(/^plline\(/, "", s)
  sub(/\]\)$/, "", s)
  split(s, parts, /, \[|\], \[/)
  m = split(parts[2], xs, " ")
  if (split(parts[3], vs, " ") != m || m != parts[1] + 0) fail("call " pos ": counts differ in " L[pos])
  for (k = 1; k <= m; ++k) { X[k] = xs[k]; V[k] = vs[k] }
  return parts[1] + 0
}

# The years of a line and its values against column c of the file.
function check_line(what, n, c, with_values,   k) {
  if (n != rows[avg]) { fail("the " what " has " n " points, the file " rows[avg] " rows"); return }
  for (k = 1; k <= n; ++k) {
    if (X[k] != year[avg, k]) { fail("the " what " puts point " k " at " X[k] ", the file's year is " year[avg, k]); return }
    if (with_values && !printed_as(V[k], col[avg, c, k])) {
      fail("the " what " has " V[k] " in " year[avg, k] ", column " c " of the file " col[avg, c, k])
      return
    }
  }
}

function check_drawing(   first_legend, ylabel, title, name, body, n, k, sum, sumabs, nan, series, smooth, mean,
                        lo, hi, margin, e, envline, c_series, c_smooth) {
  load(avg)
  c_series = plot == 1 ? 1 : 2
  c_smooth = c_series + 3
  first_legend = norm == "n" ? "  Region Mean DJF SSTs" : norm == "y" ? " Mean DJF SST Z-Scores" : ""
  if (plot == 2) first_legend = " DFJ Nino3.4 SST Std Dev"
  ylabel = norm == "n" ? "SST Degrees C" : norm == "y" ? "Z-Scores" : ""
  title = trim(sprintf("%-25s%s", "Extracted SST Region: ", substr(avg, 1, 35)))

  if (target == "screen") {
    expect("plsdev(\"null\")")
    expect("plsdidev(-42, 1.3333333333333333, -42, -42)")
  } else {
    name = title
    gsub(/ /, "", name)
    expect("plsdev(\"psc\")")
    expect("plsfnam(\"" name ".ps\")")
  }
  body = pos + 1
  expect("plscol0(0, 255, 255, 255)")
  expect("plscol0(15, 0, 0, 0)")
  expect("plscolbg(255, 255, 255)")
  expect("plinit()")
  expect("plssub(1, 1)")
  expect("plcol0(15)")
  envline = ++pos
  expect("plcol0(15)")
  expect("plfont(1)")
  expect("plwidth(1)")
  expect("pllab(\"Years\", \"" ylabel "\", \"\")")
  expect("plmtex(\"b\", -35.5, 0.5, 0.5, \"" title "\")")
  expect("pllsty(1)")
  expect("plcol0(15)")
  expect("plwidth(1)")
  n = next_line("series")
  check_line("series", n, c_series, 1)
  for (k = 1; k <= n; ++k) series[k] = V[k]
  expect("plwidth(1)")
  if (substr(first_legend, 1, 5) != "     ") expect("plmtex(\"b\", -33.75, 0.06, 0, \"" first_legend "\")")
  expect("plcol0(15)")
  expect("plwidth(1)")
  n = next_line("mean line")
  check_line("mean line", n, 0, 0)
  for (k = 1; k <= n; ++k) mean[k] = V[k]
  expect("plcol0(1)")
  expect("plwidth(2)")
  n = next_line("smooth curve")
  check_line("smooth curve", n, c_smooth, period == file_period[avg])
  for (k = 1; k <= n; ++k) smooth[k] = V[k]
  expect("plwidth(1)")
  expect("plmtex(\"b\", -33.75, 0.55, 0, \"   Spline in Yrs:" (period < 10000 ? sprintf("%4d", period) : "****") "\")")
  expect("plend()")

  # The mean line: the series' mean (a value that is not a number makes it
  # one too), the same at every year.
  sum = 0; sumabs = 0; nan = 0
  for (k = 1; k <= n; ++k) {
    if (is_nan(series[k])) nan = 1
    else { sum += series[k]; sumabs += series[k] < 0 ? -series[k] : series[k] }
  }
  for (k = 1; k <= n; ++k) {
    if (nan ? !is_nan(mean[k]) : is_nan(mean[k]) || !close_to(mean[k] + 0, sum / n)) {
      fail("mean line " mean[k] " in " year[avg, k] ", the series' mean " (nan ? "nan" : sum / n))
      break
    }
  }

  # The window: extremes of both lines (a value that is not a number is
  # never one), a margin of a tenth of the spread, fraction dropped.
  lo = 100000; hi = -100000
  for (k = 1; k <= n; ++k) {
    if (!is_nan(series[k])) { if (series[k] + 0 > hi) hi = series[k] + 0; if (series[k] + 0 < lo) lo = series[k] + 0 }
    if (!is_nan(smooth[k])) { if (smooth[k] + 0 > hi) hi = smooth[k] + 0; if (smooth[k] + 0 < lo) lo = smooth[k] + 0 }
  }
  margin = int(int(hi - lo) / 10)
  if (split(substr(L[envline], 7, length(L[envline]) - 7), e, ", ") != 6 || L[envline] !~ /^plenv\(/ ||
      e[1] != year[avg, 1] || e[2] != year[avg, rows[avg]] || !close_to(e[3] + 0, lo - margin) ||
      !close_to(e[4] + 0, hi + margin) || e[5] != 0 || e[6] != 0) {
    fail("call " envline ": expected plenv(" year[avg, 1] ", " year[avg, rows[avg]] ", " lo - margin ", " hi + margin \
         ", 0, 0)\n    got " L[envline])
  }

  # A save draws the picture the user just saw.
  if (target == "save") {
    for (k = body; k <= pos; ++k) {
      if (L[k] != L[previous_body + k - body]) { fail("the save differs from the drawing before it at call " k); break }
    }
  }
  previous_body = body
}

{ L[NR] = $0 }

END {
  pos = 0
  while ((getline p < plan) > 0) {
    if (p == "") continue
    ++d
    split(p, f, "|")
    avg = f[1]; plot = f[2] + 0; period = f[3] + 0; norm = f[4]; target = f[5]
    if (pos >= NR) { fail("not drawn: the run made " NR " calls"); continue }
    check_drawing()
  }
  if (d == 0) { print "the plan is empty"; bad = 1 }
  if (pos < NR) { printf("calls after the last drawing expected, from call %d: %s\n", pos + 1, L[pos + 1]); bad = 1 }
  exit bad
}
