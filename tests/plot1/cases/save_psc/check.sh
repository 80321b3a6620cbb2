# The plot save file: colour PostScript holding the title, labels and legend
# lines as text, written once over the stale file (two saves, one picture).
set -eu
f=NinoWestDJF.ps
[ "$(head -c 4 "$f")" = '%!PS' ]
for text in '(Year)' '(DJF SSTs)' '(  Nino West DJF)' '( Mean of 12 grid points)' '( Spline of 5 years)'; do
  grep -qF "$text" "$f" || { echo "missing $text"; exit 1; }
done
! grep -q 'stale' "$f"
[ "$(grep -c '^%%EOF' "$f")" = 1 ]
# An all-blank title saves as ".ps".
[ "$(head -c 4 .ps)" = '%!PS' ]
