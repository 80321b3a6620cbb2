# The plots: their PLplot calls, call by call.
bash "$(dirname "${BASH_SOURCE[0]}")/../plot_calls.sh" "$(dirname "${BASH_SOURCE[0]}")"
