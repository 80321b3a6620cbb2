# Shared by ./run and ./test: install the Debian packages that are missing,
# then configure and build (Release) in build/.
install_missing_packages() {
  local missing=() p
  while IFS= read -r p; do
    p=${p%%#*}; p=${p//[[:space:]]/}
    [ -z "$p" ] && continue
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done < "$ROOT/deps/debian-packages"
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing Debian packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  echo "Installed: ${missing[*]}"
}

build_all() {
  cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$ROOT/build" -j "$(nproc)"
}

# The build for ./run, whose standard output belongs to the program: the
# build's progress goes to standard error, and only when there is something
# to build. A first build (no build/ yet) says so before it starts, since it
# takes about a minute; a later one shows its progress from the first file
# it compiles or links on. Nothing to build, nothing shown. Errors of the
# build tools go to standard error as they come.
build_for_run() {
  local line shown=
  if [ ! -f "$ROOT/build/CMakeCache.txt" ]; then
    echo "Building the programs (first run, about a minute)..." >&2
    build_all >&2
    return
  fi
  build_all | while IFS= read -r line; do
    if [ -z "$shown" ]; then
      case "$line" in
        *"Building "*|*"Linking "*) echo "Building the programs..." >&2; shown=1 ;;
        *) continue ;;
      esac
    fi
    printf '%s\n' "$line" >&2
  done
}
