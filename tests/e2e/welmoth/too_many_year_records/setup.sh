awk 'BEGIN { print "year a"; for (y = 1; y <= 2501; y++) print y, y % 7 }' > big.txt
