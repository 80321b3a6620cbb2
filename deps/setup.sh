# Shared by ./run and ./test: install the Debian packages that are missing,
# then configure and build (Release, Ninja) in a build folder.

# One dpkg-query for the whole list: a query per package costs a few
# milliseconds each, on every ./run. Even the one query costs a tenth of a
# second, so a check that found everything leaves a stamp in build/, and the
# next one is skipped while neither the list nor dpkg's database has changed
# since.
install_missing_packages() {
  local stamp="$ROOT/build/.packages-checked"
  if [ "$stamp" -nt "$ROOT/deps/debian-packages" ] && [ "$stamp" -nt /var/lib/dpkg/status ]; then
    return 0
  fi
  local wanted=() missing=() p name status
  local -A installed=()
  while IFS= read -r p; do
    p=${p%%#*}; p=${p//[[:space:]]/}
    [ -n "$p" ] && wanted+=("$p")
  done < "$ROOT/deps/debian-packages"
  # A package dpkg has never heard of is left out of the answer (and
  # complained about on standard error), so it counts as missing.
  while read -r name status; do
    [ "$status" = "install ok installed" ] && installed[$name]=1
  done < <(dpkg-query -W -f='${Package} ${Status}\n' "${wanted[@]}" 2>/dev/null)
  for p in "${wanted[@]}"; do
    [ -n "${installed[$p]:-}" ] || missing+=("$p")
  done
  if [ ${#missing[@]} -eq 0 ]; then
    mkdir -p "$ROOT/build" && touch "$stamp"
    return 0
  fi
  echo "Installing missing Debian packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  echo "Installed: ${missing[*]}"
}

# Configures the build folder $1 for the compiler $2, with the further CMake
# settings $3... if any. A folder configured with another generator (a
# build/ of the Makefile days) cannot switch in place: CMake's own state is
# cleared so that it configures afresh. Only that: whatever else is in the
# folder, results of runs made there in those days included, stays.
# Without settings (./run), a folder that has its Ninja build system is left
# to the build, which re-runs CMake itself when a CMake file changed. With
# settings (./test), CMake runs on every call, as the folder may have been
# configured without them: a second that ./test can spare and ./run, before
# its first question, could not.
configure_build() {
  local dir=$1 compiler=$2
  shift 2
  if [ -f "$dir/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt"; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  fi
  [ $# -eq 0 ] && [ -f "$dir/build.ninja" ] && return 0
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$compiler" "$@" >/dev/null
}

# Builds every target (programs, tests, benchmarks) in the folder $1, with
# the compiler $2 and the CMake settings $3...
build_all() {
  configure_build "$@" && cmake --build "$1" -j "$(nproc)"
}

# The build for ./run PROGRAM, in build/ with GCC: the program alone and what
# it links. Its standard output belongs to the program, so the build's
# progress goes to standard error, and only when there is something to
# build. A first build (no build system yet) says so before it starts, since
# it takes about a minute; a later one shows its progress from the first
# file it compiles or links on, or from the first failure. Nothing to build,
# nothing shown. Errors of the build tools go to standard error as they come.
build_for_run() {
  local program=$1 dir="$ROOT/build" line shown=
  if [ ! -f "$dir/build.ninja" ]; then
    echo "Building the programs (first run, about a minute)..." >&2
    {
      configure_build "$dir" g++
      cmake --build "$dir" --target "$program"
    } >&2
    return
  fi
  # Ninja itself, not through `cmake --build`: the same build, re-running
  # CMake when a CMake file changed, without a CMake start-up (0.1 s or more
  # on a busy machine) before every question.
  ninja -C "$dir" "$program" | while IFS= read -r line; do
    if [ -z "$shown" ]; then
      case "$line" in
        *"Building "*|*"Linking "*|"FAILED: "*|"ninja: error"*) echo "Building the programs..." >&2; shown=1 ;;
        *) continue ;;
      esac
    fi
    printf '%s\n' "$line" >&2
  done
}
