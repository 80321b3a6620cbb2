# A file of the same name from an earlier run, to be replaced.
echo "stale picture" > NinoWestDJF.ps
