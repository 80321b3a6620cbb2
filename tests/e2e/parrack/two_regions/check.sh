# The first plot of Spain was saved under its title without blanks.
head -c 4 'ExtractedSSTRegion:Spain_AVG.txt.ps' | grep -qx '%!PS' || exit 1
# The plots, drawing by drawing, against the region average files. From the
# answers: Spain's median at period 5 (4 is refused), saved, then at 7 (3 is
# refused), the period its file was smoothed with; North Sea at 10.
bash "$(dirname "${BASH_SOURCE[0]}")/../../region_plot_calls.sh" parrack "$(dirname "${BASH_SOURCE[0]}")" <<'PLAN'
Spain_AVG.txt|1|5|n|screen
Spain_AVG.txt|1|5|n|save
Spain_AVG.txt|1|7|n|screen
Spain_AVG.txt|2|7|n|screen
North Sea_AVG.txt|1|10|n|screen
North Sea_AVG.txt|2|10|n|screen
PLAN
