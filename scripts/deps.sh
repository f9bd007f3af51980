#!/usr/bin/env bash
# Makes sure the Debian packages that a job needs are installed, and installs the
# missing ones. The one list of what the project needs from the system:
#
#   scripts/deps.sh build   the plug-ins, the host tools and the benchmarks
#   scripts/deps.sh test    all of that, and the test frameworks
#   scripts/deps.sh list [build|test]   print the package names and stop
#
# When everything is there it only asks dpkg (a few milliseconds) and installs
# nothing. Otherwise it runs apt-get (as root, or through sudo), and when that is
# not possible or fails it prints one line naming the missing packages and exits 1.
set -euo pipefail

# package            job that needs it
readonly PACKAGES="
cmake                build
make                 build
g++                  build
pkg-config           build
libstb-dev           build
libsndfile1-dev      build
libbenchmark-dev     build
libgtest-dev         test
libgmock-dev         test
locales              test
"

me="scripts/deps.sh"

# The packages of a job: "build" needs its own, "test" needs every one.
packages_for() {
  local job=$1
  awk -v job="$job" 'NF == 2 && (job == "test" || $2 == job) { print $1 }' <<<"$PACKAGES"
}

# Of the given packages, those dpkg does not report as installed, in list order.
missing_of() {
  { printf 'want %s\n' "$@"
    dpkg-query -W -f='have ${Package} ${db:Status-Abbrev}\n' "$@" 2>/dev/null || true
  } | awk '$1 == "have" && $3 == "ii" { have[$2] = 1 }
           $1 == "want" { want[++n] = $2 }
           END { for (i = 1; i <= n; i++) if (!(want[i] in have)) print want[i] }'
}

fail() {
  echo "$me: $*" >&2
  exit 1
}

mode=${1:-test}
case "$mode" in
  list)
    packages_for "${2:-test}" | tr '\n' ' ' | sed 's/ $/\n/'
    exit 0
    ;;
  build | test) ;;
  *) fail "unknown job '$mode' (build, test or list)" ;;
esac

mapfile -t wanted < <(packages_for "$mode")

if ! command -v dpkg-query >/dev/null 2>&1; then
  fail "no dpkg here to check or install packages; this needs the Debian packages: ${wanted[*]}"
fi

mapfile -t missing < <(missing_of "${wanted[@]}")
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  fail "missing packages: ${missing[*]}; not root and no sudo to install them (apt-get install ${missing[*]})"
fi
command -v apt-get >/dev/null 2>&1 ||
  fail "missing packages: ${missing[*]}; no apt-get here to install them"

echo "$me: installing ${missing[*]}" >&2
log=$(mktemp "${TMPDIR:-/tmp}/ostrival-apt.XXXXXX")
if ! { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update &&
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"; } \
  >"$log" 2>&1; then
  fail "missing packages: ${missing[*]}; apt-get could not install them (no network or no package lists?), its output is in $log"
fi

mapfile -t still < <(missing_of "${wanted[@]}")
[ ${#still[@]} -eq 0 ] || fail "missing packages: ${still[*]}; apt-get ran but they are still not installed, its output is in $log"
rm -f "$log"
