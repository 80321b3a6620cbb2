#!/usr/bin/env bash
# xwin_window.sh DRIVER XWD_ROWS SCRATCH_DIR
# Draws a plot in a real X window on a virtual X server: the window must show
# the picture (a screenshot with more than its background colour), a key
# press and a mouse click must each dismiss a page, and the menu must carry
# the dialogue on to its end. Then, on a 5:4 and a 16:9 screen, the window's
# picture must keep the saved page's proportions: the legend above the box's
# top edge and the title inside the window (measured by XWD_ROWS from a
# screenshot). Exits 77 (skipped) where the X tools are missing.
set -u
for tool in Xvfb xdotool xwd od; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done
driver=$1 xwd_rows=$2 scratch=$3
rm -rf "$scratch" && mkdir -p "$scratch/run" || exit 1
cp "$driver" "$scratch/run/" || exit 1
cd "$scratch" || exit 1
cat > run/plots.txt <<'PLOTS'
6 1950 2 3
Year
DJF SSTs
Nino West
Mean of 12 grid points
Spline of 5 years
1.5 2.5 4 12.25 3 6
1 2 3 4 5 6
PLOTS
printf 'r\nc\n' > answers

xvfb_pid='' driver_pid='' holder_pid=''
stop_server() {
  [ -n "$driver_pid" ] && kill "$driver_pid" 2>/dev/null
  [ -n "$holder_pid" ] && kill "$holder_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  driver_pid='' holder_pid='' xvfb_pid=''
}
trap stop_server EXIT
fail() { echo "FAILED: $*"; echo "--- standard output:"; cat stdout 2>/dev/null; echo "--- standard error:"; head -20 stderr 2>/dev/null; exit 1; }

# A virtual X server with a screen of the given size. The server picks a free
# display itself, so parallel runs do not collide.
start_server() {
  rm -f display
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>display 2>xvfb.log &
  xvfb_pid=$!
  for _ in $(seq 150); do [ -s display ] && break; sleep 0.1; done
  [ -s display ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 display)"
  # A server resets when its last client leaves, and refuses connections
  # meanwhile: the test's own short-lived clients (xdotool, xwd) could leave
  # it so just as the program opens the display. A client of the test's own
  # stays connected for the server's life.
  rm -f holder
  xdotool getdisplaygeometry sleep 600 > holder 2>/dev/null &
  holder_pid=$!
  for _ in $(seq 100); do [ -s holder ] && break; sleep 0.1; done
  [ -s holder ] || fail "no client could connect to Xvfb"
}

start_server 1024x768

SCREEN_PLOT_DEVICE=xwin timeout 90 ./run/plot1_driver < answers > stdout 2> stderr &
driver_pid=$!

# The id of the visible plot window, once there is one.
plot_window() {
  local id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name '^PLplot$' 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$driver_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Number of distinct pixel values in a screenshot of the window.
colours() {
  xwd -silent -id "$1" > shot.xwd 2>/dev/null || { echo 0; return; }
  local h size width height bpl ncolours
  read -r -a h < <(od -An -v -tu1 -N 80 shot.xwd | tr -s ' \n' ' ')
  be() { echo $(( (h[$1] << 24) | (h[$1 + 1] << 16) | (h[$1 + 2] << 8) | h[$1 + 3] )); }
  size=$(be 0) width=$(be 16) height=$(be 20) bpl=$(be 48) ncolours=$(be 76)
  tail -c +$((size + ncolours * 12 + 1)) shot.xwd | head -c $((bpl * height)) |
    od -An -v -tx4 -w4 | sort -u | wc -l
  : "$width"
}

# Waits until the menu prompt has been written `count` times.
menu_shown() {
  for _ in $(seq 200); do
    [ "$(grep -o 'enter option number' stdout | wc -l)" -ge "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

win=$(plot_window) || fail "no plot window appeared"
n=0
for _ in $(seq 100); do
  n=$(colours "$win")
  [ "$n" -ge 3 ] && break
  sleep 0.1
done
[ "$n" -ge 3 ] || fail "the plot window shows $n colours: the picture is not drawn"
echo "first page: $n colours"
xdotool key --window "$win" Return 2>/dev/null
menu_shown 1 || fail "a key press did not dismiss the page"

# "r" draws the same picture again; a click with the right button dismisses it.
win=$(plot_window) || fail "the replot opened no window"
for _ in $(seq 100); do n=$(colours "$win"); [ "$n" -ge 3 ] && break; sleep 0.1; done
[ "$n" -ge 3 ] || fail "the replotted window shows $n colours"
echo "replot: $n colours"
xdotool mousemove --window "$win" 100 100 click 3 2>/dev/null
menu_shown 2 || fail "a mouse click did not dismiss the page"

wait "$driver_pid"
status=$?
driver_pid=''
[ "$status" = 0 ] || fail "exit status $status"
grep -q 'mean line' stdout || fail "the dialogue did not go on after the menu"
stop_server

# The window is three quarters of the screen each way, so its shape is the
# screen's; the texts are placed in character heights, which follow the
# page's width plus height. Drawn in the saved page's 4:3 proportions, the
# legend stays above the box's top edge and the title inside the window.
for screen in 1280x1024 1920x1080; do
  start_server "$screen"
  printf 'c\n' > answers
  SCREEN_PLOT_DEVICE=xwin timeout 90 ./run/plot1_driver < answers > stdout 2> stderr &
  driver_pid=$!
  win=$(plot_window) || fail "$screen: no plot window appeared"
  rows='' previous=''
  # The picture is drawn while we look: measure until two screenshots in a
  # row agree and show every part.
  for _ in $(seq 100); do
    if xwd -silent -nobdrs -id "$win" > shot.xwd 2>/dev/null && rows=$("$xwd_rows" shot.xwd); then
      read -r _ frame _ legend_top legend_bottom _ title_top title_bottom <<< "$rows"
      [ "$rows" = "$previous" ] && [ "$frame" -ge 0 ] && [ "$legend_top" -ge 0 ] && [ "$title_top" -ge 0 ] && break
      previous=$rows
    fi
    sleep 0.1
  done
  echo "$screen: $rows"
  [ -n "$rows" ] || fail "$screen: no screenshot could be read"
  [ "$frame" -ge 0 ] || fail "$screen: no box in the window"
  [ "$legend_top" -ge 0 ] && [ "$legend_bottom" -lt "$frame" ] ||
    fail "$screen: the legend (rows $legend_top to $legend_bottom) is not above the box's top edge (row $frame)"
  # A title cut by the window's top edge would begin on its first row.
  [ "$title_top" -gt 0 ] || fail "$screen: the title (rows $title_top to $title_bottom) is not inside the window"
  xdotool key --window "$win" Return 2>/dev/null
  wait "$driver_pid"
  status=$?
  driver_pid=''
  [ "$status" = 0 ] || fail "$screen: exit status $status"
  stop_server
done
echo "window test passed"
