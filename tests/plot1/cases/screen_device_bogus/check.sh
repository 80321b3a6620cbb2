# The report names the setting and why it is refused; the usable devices
# are those of the PLplot drivers installed.
bash "$(dirname "${BASH_SOURCE[0]}")/../../../e2e/refused_screen_device.sh" 'SCREEN_PLOT_DEVICE="bogus" is not a PLplot device'
