# Refused before the first question: no file made.
ls -A | diff ../files_before - || { echo "files were made"; exit 1; }
