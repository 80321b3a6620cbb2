# The yearly statistics that do not depend on the spline: one row per record,
# with the year each record carries (none moved up a row).
expected=' Mean latitude and longitude of region:  Signs   20.00  110.00
 year   ncnt    mean   sigma   sderr   5yrmn   5yrsg   5yrse
 2000      3  49.200  87.305  50.406
 2001      2   1.500   1.414   1.000
 2002      3   2.000   1.000   0.577'
got=$(head -2 Signs_AVG.txt; tail -n +3 Signs_AVG.txt | cut -c1-36)
[ "$got" = "$expected" ] || { echo "Signs_AVG.txt:"; echo "$got"; exit 1; }
