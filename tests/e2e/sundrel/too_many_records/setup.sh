# No grid points, so every record is its year alone: one record more than
# the 2500 years a run can hold.
: > grid.txt
{ echo "Synthetic reconstruction header"; for ((y = 1; y <= 2501; y++)); do echo "$y"; done; } > recon.txt
