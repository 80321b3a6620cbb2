# The first plot of Spain was saved under its title without blanks.
head -c 4 'ExtractedSSTRegion:Spain_AVG.txt.ps' | grep -qx '%!PS'
