# The table file is a file of its own now, holding the normal case's table.
normal="$(dirname "${BASH_SOURCE[0]}")/../normal"
[ ! -L HadISST_NINO1+2.txt1 ] || { echo "--- the table file is still the link"; exit 1; }
cmp -s "$normal/expected/files/HadISST_NINO1+2.txt1" HadISST_NINO1+2.txt1 ||
  { echo "--- the table differs from the normal case's"; exit 1; }
