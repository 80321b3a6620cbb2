awk 'BEGIN { print "year a"; for (y = 1; y <= 2501; y++) print y, y % 7 }' > big.txt
printf 'results of an earlier run\n' > results.txt   # an earlier run's file: the run ends before its first result, so it stays
