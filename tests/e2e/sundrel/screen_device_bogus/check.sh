# Refused before the first question: no file made.
ls -A | diff ../files_before - || { echo "files were made"; exit 1; }
# The report names the setting and why it is refused; the usable devices
# are those of the PLplot drivers installed.
bash "$(dirname "${BASH_SOURCE[0]}")/../../refused_screen_device.sh" 'SCREEN_PLOT_DEVICE="bogus" is not a PLplot device'
