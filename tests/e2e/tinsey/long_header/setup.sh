# The shared monthly file with a 128-character header line, and its last
# record without a line feed.
shared="$(dirname "$0")/../monthly.txt"
{
  echo "HHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHH synthetic header longer than eighty characters XXXXXXXXXXXXXXXXXXXX"
  tail -n +2 "$shared"
} > HadISST_NINO1+2.txt
truncate -s -1 HadISST_NINO1+2.txt
