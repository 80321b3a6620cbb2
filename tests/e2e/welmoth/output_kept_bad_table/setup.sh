# A series table whose second year holds a value that is not a number, and
# the results file of an earlier run: the run ends while the table is read,
# before its first result, so that file stays as it was.
printf 'year a b\n1901 0.5 1.5\n1902 0.6 x7\n1903 0.3 1.7\n' > table.txt
printf 'results of an earlier run\n' > results.txt
