# The shared monthly file with a monthly record (month 31) whose value does
# not read.
shared="$(dirname "$0")/../monthly.txt"
sed -e '1s/.*/bad/' -e '32s/.*/1872.5 abc/' "$shared" > HadISST_NINO1+2.txt
