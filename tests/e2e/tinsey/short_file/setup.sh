# The shared monthly file cut after its 1000th monthly record.
shared="$(dirname "$0")/../monthly.txt"
sed -e '1s/.*/short/' -e '1001q' "$shared" > HadISST_NINO1+2.txt
