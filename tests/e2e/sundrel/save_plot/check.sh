# Both plots were saved under the same name: the file holds the second
# (standard deviation) plot, which replaced the first.
f='ExtractedSSTRegion:Saved_AVG.txt.ps'
[ -f "$f" ] || { echo "no plot save file $f"; exit 1; }
grep -q '(Extracted SST Region:    Saved_AVG.txt) show' "$f" || { echo "no title"; exit 1; }
grep -q '( DFJ Nino3.4 SST Std Dev) show' "$f" || { echo "not the second plot"; exit 1; }
grep -q '(   Spline in Yrs:   5) show' "$f" || { echo "no spline legend"; exit 1; }
! grep -q 'Region Mean DJF' "$f" || { echo "first plot not replaced"; exit 1; }
