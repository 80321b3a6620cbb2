# The results file of an earlier run: letters at the start column end the
# run before its first result, so that file stays as it was.
printf 'results of an earlier run\n' > results.txt
