# Shared by ./run, ./test and ./bench: installs what is missing and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
  local wanted missing=() package
  mapfile -t wanted < <(grep -vE '^(#|$)' "$root/packages.txt")

  if ! command -v apt-get >/dev/null; then
    [ -f "$root/build/release/build.ninja" ] || cmake -S "$root" --preset release >/dev/null 2>&1 && return
    echo "This system has no apt. Install its equivalents of these Debian packages and try again:" >&2
    echo "  ${wanted[*]}" >&2
    exit 1
  fi

  local installed
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  for package in "${wanted[@]}"; do
    grep -qxF "$package" <<<"$installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return

  echo "Installing: ${missing[*]}" >&2
  local as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" >&2
  cmake --build "$root/build/$preset" ${1:+--target "$@"} >&2
}
