# One coordinate pair more than the 12000 a run can hold.
for ((i = 0; i <= 12000; i++)); do echo "$((i % 90)) $((i % 360))"; done > grid.txt
