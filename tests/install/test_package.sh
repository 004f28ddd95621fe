#!/usr/bin/env bash
# Makes the Debian package from the build tree, lists it, installs it into a throw-away root, runs
# what it installed there and removes it again: nothing may stay behind.
#   test_package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null) || fail "cpack"
deb=$(ls "$work"/out/lexorin_*.deb)
listing=$(dpkg-deb -c "$deb")
for path in ./usr/bin/lexorin ./usr/bin/lexorin-cli ./usr/share/applications/lexorin.desktop \
    ./usr/share/mime/packages/lexorin.xml ./usr/share/icons/hicolor/scalable/apps/lexorin.svg \
    ./usr/share/lexorin/Routes/ ./usr/share/lexorin/Shapes/ ./usr/share/lexorin/Buttons/ \
    ./usr/share/lexorin/samples/ ./usr/share/man/man1/lexorin-cli.1; do
    grep -q " $path" <<<"$listing" || fail "the package lacks $path"
done
dpkg-deb -f "$deb" Depends | grep -q "libqt6widgets6" || fail "the package does not depend on Qt"

root=$work/root
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
touch "$root/var/lib/dpkg/status"
force=(--force-depends --force-script-chrootless --force-not-root)
dpkg --root="$root" --log=/dev/null "${force[@]}" -i "$deb" >/dev/null 2>&1 || fail "dpkg -i"
"$root/usr/bin/lexorin-cli" --version | grep -q '^lexorin-cli ' || fail "the packaged lexorin-cli"
"$root/usr/bin/lexorin" --version | grep -q '^lexorin ' || fail "the packaged lexorin"
sample=$(ls "$root/usr/share/lexorin/samples/de/"*.txm | head -n 1)
env -u LEXORIN_DATA_DIR "$root/usr/bin/lexorin-cli" render "$sample" -o "$work/maze.pdf" || fail "render a sample"

dpkg --root="$root" --log=/dev/null "${force[@]}" -r lexorin >/dev/null 2>&1 || fail "dpkg -r"
left=$(cd "$root" && find . -path ./var/lib/dpkg -prune -o \( -type f -o -type l \) -print)
[ -z "$left" ] || fail "removal left $left"
echo "package: $(basename "$deb") installs, runs and removes cleanly"
