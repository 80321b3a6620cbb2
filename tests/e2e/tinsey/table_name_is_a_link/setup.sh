# The input of the normal case, and the table file's name a symbolic link to
# another file: deleting the table file removes the link, and the file it
# pointed to keeps its content.
cp "$(dirname "$0")/../normal/input/HadISST_NINO1+2.txt" .
printf 'another file, behind the link\n' > linked.txt
ln -s linked.txt HadISST_NINO1+2.txt1
