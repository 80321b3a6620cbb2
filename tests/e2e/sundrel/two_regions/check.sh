# The plots, drawing by drawing, against the region average files. From the
# answers: Central Europe (normalise n) at period 5; Iberia (normalise y)
# first at 10, then at 6, the period its file was smoothed with.
bash "$(dirname "${BASH_SOURCE[0]}")/../../region_plot_calls.sh" sundrel "$(dirname "${BASH_SOURCE[0]}")" <<'PLAN'
Central Europe_AVG.txt|1|5|n|screen
Central Europe_AVG.txt|2|5|n|screen
Iberia_AVG.txt|1|10|y|screen
Iberia_AVG.txt|1|6|y|screen
Iberia_AVG.txt|2|6|y|screen
PLAN
