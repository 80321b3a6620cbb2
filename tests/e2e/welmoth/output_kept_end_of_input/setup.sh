# The results file of an earlier run: the end of input at the end column
# ends the run before its first result, so that file stays as it was.
printf 'results of an earlier run\n' > results.txt
