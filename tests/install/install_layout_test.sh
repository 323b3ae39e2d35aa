#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR, as `make install DESTDIR=...` does, and
# checks that everything the desktop entry names is where it points, that the entry is
# valid, that the XML settings presets are installed, and that the man page reads
# exactly as `tarnvale-cli --help`.
#   install_layout_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=/usr/local
dest=$(mktemp -d)
manifest="$build/install_manifest.txt"
saved=$(mktemp)
had_manifest=0
[ -f "$manifest" ] && { cp "$manifest" "$saved"; had_manifest=1; }
cleanup() {
  rm -rf "$dest"
  # The scratch install must not become what `make uninstall` removes.
  if [ $had_manifest = 1 ]; then cp "$saved" "$manifest"; else rm -f "$manifest"; fi
  rm -f "$saved"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$dest" cmake --install "$build" --prefix "$prefix" > /dev/null
root="$dest$prefix"
entry="$root/share/applications/tarnvale.desktop"
[ -f "$entry" ] || fail "no desktop entry at $entry"
desktop-file-validate "$entry" || fail "desktop entry does not validate"

exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$root/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program in $root/bin"
[ -x "$root/bin/tarnvale-cli" ] || fail "tarnvale-cli not installed"

icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
for size in 16 32 48 64 128 256; do
  png="$root/share/icons/hicolor/${size}x${size}/apps/$icon.png"
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  file "$png" | grep -q "$size x $size" || fail "$png is not $size x $size"
done

# The XML settings presets, where the programs look for them from their own folder.
for preset in tei.xxs bnc.xxs; do
  installed="$root/share/tarnvale/presets/$preset"
  [ -f "$installed" ] || fail "no XML settings preset $preset"
  cmp -s "$installed" "$(dirname "$0")/../../data/presets/$preset" || fail "$preset differs from the shipped one"
done

page="$root/share/man/man1/tarnvale-cli.1"
[ -f "$page" ] || fail "no man page"
# The page as man shows it, from the SYNOPSIS on, without man's indent, footer, section
# headings and empty lines, reads as --help without its headings ("Options:") and empty
# lines; and the sections a user looks for are there.
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=200 MAN_KEEP_FORMATTING= man -l "$page" 2>/dev/null)
for section in SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES EXAMPLES; do
  grep -qx "$section" <<<"$rendered" || fail "man page has no $section section"
done
shown=$(sed -n '/^SYNOPSIS$/,$p' <<<"$rendered" | sed '$d' | grep -v '^[A-Z][A-Z ]*$' \
  | sed 's/^       //' | grep -v '^ *$')
help=$("$root/bin/tarnvale-cli" --help | grep -v '^[A-Z][A-Za-z ]*:$' | grep -v '^ *$')
if [ "$shown" != "$help" ]; then
  diff <(echo "$help") <(echo "$shown") >&2 || true
  fail "man page differs from --help"
fi
version=$("$root/bin/tarnvale-cli" --version)
footer=$(tail -n 1 <<<"$rendered")
[[ "$footer" == "TarnVale ${version#tarnvale-cli }"* ]] || fail "man page footer \"$footer\" is not of $version"
echo "install layout OK"
