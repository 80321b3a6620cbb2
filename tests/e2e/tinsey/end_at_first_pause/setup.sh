# The shared monthly file, and a table file from an earlier run: the table
# file is already emptied when the first pause meets the end of input.
cp "$(dirname "$0")/../monthly.txt" HadISST_NINO1+2.txt
printf 'an earlier run'"'"'s table\n1870  1.000\n' > HadISST_NINO1+2.txt1
