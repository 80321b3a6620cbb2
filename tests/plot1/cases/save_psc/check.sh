# The plot save file: colour PostScript holding the title, labels and legend
# lines as text (and no blank text), written once over the stale file (two saves, one picture).
set -eu
f=NinoWestDJF.ps
[ "$(head -c 4 "$f")" = '%!PS' ]
for text in '(Year)' '(DJF SSTs)' '(  Nino West DJF)' '( Mean of 12 grid points)' '( Spline of 5 years)'; do
  grep -qF "$text" "$f" || { echo "missing $text"; exit 1; }
done
# (A "! command" never ends a "set -e" script: each refusal exits itself.)
if grep -q 'stale' "$f"; then echo "the stale file is still there"; exit 1; fi
# No text made of blanks alone: the title above the box is left empty.
if grep -q '^( *) show' "$f"; then echo "blank text drawn"; exit 1; fi
[ "$(grep -c '^%%EOF' "$f")" = 1 ]
# An all-blank title saves as ".ps".
[ "$(head -c 4 .ps)" = '%!PS' ]
