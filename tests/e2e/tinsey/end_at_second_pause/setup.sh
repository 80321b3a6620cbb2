# The shared monthly file; one line of input, for the first pause only.
cp "$(dirname "$0")/../monthly.txt" HadISST_NINO1+2.txt
