# What the folder holds before the run: the run must add nothing to it.
ls -A > ../files_before
