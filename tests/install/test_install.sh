#!/usr/bin/env bash
# Installs Lexorin into a temporary prefix and uses it as a teacher's machine would: the installed
# lexorin-cli makes and draws a worksheet, the installed lexorin opens a document named on its command
# line, the menu entry validates, the desktop knows the document types, and the samples are there.
#   test_install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'kill ${app_pid:-} ${xvfb_pid:-} 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share

# The command-line tool, far from the build tree: it finds its data beside itself.
cli=$prefix/bin/lexorin-cli
[ -x "$cli" ] || fail "lexorin-cli is not installed"
"$cli" --version | grep -q '^lexorin-cli ' || fail "lexorin-cli --version"
cd "$work"
printf 'CAT\tIt says miaow\nDOG\tIt barks\nHORSE\tYou can ride it\nMOUSE\tIt likes cheese\n' > words.txt
env -u LEXORIN_DATA_DIR "$cli" make wordsearch --in words.txt -o animals.lxw --shape octagon --columns 12 --seed 2 \
    || fail "installed lexorin-cli make"
env -u LEXORIN_DATA_DIR "$cli" render animals.lxw -o animals.pdf --heading "Animals" || fail "installed render"
pdftotext animals.pdf - | grep -q "Animals" || fail "the worksheet has no heading"
for tool in crossword wordsearch wordscrambler maze code textscrambler; do
    "$cli" make "$tool" --help | grep -q -- "--" || fail "make $tool --help lists no option"
done

# Data, samples, menu entry, document types, icons and manual pages where a desktop looks for them.
for folder in Buttons Shapes Routes samples; do
    [ -d "$share/lexorin/$folder" ] || fail "share/lexorin/$folder is missing"
done
for ext in lxx lxw lxs txm txc txs; do
    for lang in en fr de es it pl pt; do
        ls "$share/lexorin/samples/$lang/"*."$ext" >/dev/null 2>&1 || fail "no .$ext sample in $lang"
    done
done
desktop-file-validate "$share/applications/lexorin.desktop" || fail "desktop-file-validate"
[ -f "$share/icons/hicolor/scalable/apps/lexorin.svg" ] || fail "no scalable icon"
[ -f "$share/icons/hicolor/48x48/apps/lexorin.png" ] || fail "no 48x48 icon"
[ -f "$share/icons/hicolor/scalable/mimetypes/application-x-lexorin-crossword.svg" ] || fail "no document icon"
[ -f "$share/man/man1/lexorin-cli.1" ] || fail "no manual page"

mkdir -p "$work/xdg"
cp -r "$share/mime" "$work/xdg/"
update-mime-database "$work/xdg/mime" >/dev/null
sample_lxw=$(ls "$share/lexorin/samples/fr/"*.lxw | head -n 1)
type=$(XDG_DATA_HOME=$work/xdg XDG_DATA_DIRS=/usr/share XDG_CURRENT_DESKTOP= xdg-mime query filetype "$sample_lxw")
[ "$type" = "application/x-lexorin-wordsearch" ] || fail "xdg-mime says $type for a .lxw"

# The program itself opens a document given on its command line: its window comes up titled with
# the document's name (the first-run language selector and the tip box are already answered).
sample_lxx=$(ls "$share/lexorin/samples/en/"*.lxx | head -n 1)
name=$(basename "$sample_lxx" .lxx)
export LEXORIN_CONFIG_DIR=$work/config
mkdir -p "$LEXORIN_CONFIG_DIR"
printf ' 0 \r\n%s/\r\nVerdana\r\n 11 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n' "$work" > "$LEXORIN_CONFIG_DIR/winlxx.dat"
# A display of its own: Xvfb picks a free number itself, so tests running side by side never share one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$work/display")
QT_QPA_PLATFORM=xcb env -u LEXORIN_DATA_DIR "$prefix/bin/lexorin" "$sample_lxx" >"$work/lexorin.log" 2>&1 &
app_pid=$!
opened=no
for _ in $(seq 1 600); do
    if xwininfo -root -tree | grep -q "\"Lexorin - Crossword Maker - $name\""; then opened=yes; break; fi
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
[ $opened = yes ] || fail "lexorin did not open $sample_lxx: $(cat "$work/lexorin.log")"
echo "install: all checks passed"
