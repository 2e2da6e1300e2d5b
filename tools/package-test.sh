#!/usr/bin/env bash
# Builds the Debian package in a Release build of its own (build-deb/), checks it as
# Debian's tools do, unpacks it into a scratch root and runs the unpacked program there as
# an operator would run the installed one: without write access to its folder, with a
# home of its own. It must start, load its printing module from the package's library
# folder, keep its configuration in the per-user folder and read it back at the next start.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

fail() { echo "package-test: $*" >&2; exit 1; }

# Debian's hardening flags, as a package built by Debian's own tools gets them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags() { dpkg-buildflags --get "$1"; }
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DDVX_BUILD_TESTS=OFF -DDVX_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" \
  -DCMAKE_MODULE_LINKER_FLAGS="$(flags LDFLAGS)" >/dev/null
rm -f build-deb/vovidaridid-dvx09_*.deb
cmake --build build-deb -j "$(nproc)" --target package >/dev/null
arch=$(dpkg --print-architecture)
deb=build-deb/vovidaridid-dvx09_2.0.0_${arch}.deb
[ -f "$deb" ] || fail "no package $deb"
echo "Built $deb"

# --- The package's fields and files ---
info=$(dpkg-deb --info "$deb")
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = vovidaridid-dvx09 ] || fail "wrong package name"
[ "$(field Version)" = 2.0.0 ] || fail "wrong version"
[ "$(field Architecture)" = "$arch" ] || fail "wrong architecture"
field Depends | grep -q 'libqt6core6' || fail "Depends lacks the libraries: $(field Depends)"
field Depends | grep -q 'libcups2' || fail "Depends lacks the printing module's libraries"
field Recommends | grep -qw cups || fail "Recommends lacks cups"
field Depends | grep -q 'libqt6multimedia6' || fail "Depends lacks the media module's libraries"
for p in gstreamer1.0-plugins-base gstreamer1.0-plugins-good; do
  field Recommends | grep -qw "$p" || fail "Recommends lacks $p (the rehearsal's OGG and MP3 music)"
done
field Maintainer | grep -q 'Vovidaridid DVX09' || fail "the maintainer does not name the project"
echo "$info" | grep -q 'Programátor odpalovacího zařízení' || fail "no Czech description"
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
app=org.example.VovidarididDVX09
for f in ./usr/bin/vovidaridid-dvx09 ./usr/bin/dvx09-simulator ./usr/bin/dvx09 \
  "./usr/lib/$multiarch/vovidaridid-dvx09/libdvx_tisk.so" \
  "./usr/lib/$multiarch/vovidaridid-dvx09/libdvx09_pdf.so" \
  "./usr/lib/$multiarch/vovidaridid-dvx09/libdvx_hudba.so" \
  "./usr/share/applications/$app.desktop" "./usr/share/metainfo/$app.metainfo.xml" \
  "./usr/share/mime/packages/$app.xml" \
  "./usr/share/icons/hicolor/scalable/apps/$app.svg" \
  "./usr/share/icons/hicolor/48x48/apps/$app.png" \
  "./usr/share/icons/hicolor/128x128/apps/$app.png" \
  "./usr/share/icons/hicolor/256x256/apps/$app.png" \
  ./usr/share/man/man1/vovidaridid-dvx09.1.gz ./usr/share/man/man1/dvx09-simulator.1.gz \
  ./usr/share/man/man1/dvx09.1.gz \
  ./usr/share/doc/vovidaridid-dvx09/copyright ./usr/share/doc/vovidaridid-dvx09/changelog.gz; do
  grep -qxF "$f" <<<"$contents" || fail "the package lacks $f"
done

lintian_out=$(lintian --fail-on error "$deb" 2>&1) || { echo "$lintian_out" >&2; fail "lintian reports errors"; }
grep -v 'running with root privileges' <<<"$lintian_out" || true
grep -q 'maintscript-calls-ldconfig' <<<"$lintian_out" &&
  fail "a maintainer script calls ldconfig (the private modules need none)"

# --- Unpacked into a scratch root and run from there ---
work=$(mktemp -d)
xvfb=""
program=""
installed=""
cleanup() {
  [ -n "$installed" ] && dpkg --purge vovidaridid-dvx09 >/dev/null 2>&1
  [ -n "$program" ] && kill "$program" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
root=$work/root
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$app.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml" >/dev/null ||
  appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml"

# The operator may not write the program's folder; root runs the program as "nobody".
chmod 755 "$work"
chmod a-w "$root/usr/bin"
home=$work/home
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
as_operator=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$home" "$work/runtime"
  as_operator=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
config_dir=$home/.config/vovidaridid-dvx09
config=$config_dir/"Vovidaridid DVX09.cfg"

Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
until [ -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=:$(cat "$work/display")
# The tests before this run offscreen; the unpacked program must show on this display to be clicked.
unset QT_QPA_PLATFORM

start_program() {  # [file to open]
  "${as_operator[@]}" env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$work/runtime" \
    "$root/usr/bin/vovidaridid-dvx09" "$@" >>"$work/program.log" 2>&1 &
  program=$!
  # A message box at start-up (a configuration file not read back) would keep the main
  # window from showing.
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Vovidaridid DVX09 - verze") ||
    { cat "$work/program.log" >&2; fail "the unpacked program did not show its window"; }
  sleep 0.5
  read -r menu < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ {split($2, g, "x"); print g[2] - 489}')
}
click() {  # click x y in the main window's client area below the menu bar
  xdotool mousemove --window "$window" "$1" $((menu + $2)) click 1
  sleep 0.5
}
end_program() {  # the button "Konec programu"
  click 604 352
  for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$program" 2>/dev/null && fail "the program did not end on \"Konec programu\" (a window left open?)"
  wait "$program" || fail "the program ended with an error"
  program=""
}
# The value of configuration entry $1 (0 to 12): line 27 + $1, every character shifted
# up by the amount whose digits, units first, open the second line.
config_entry() {
  config_line $((27 + $1))
}
# Whether the stored program has the firing $1 (number and time, "03010205") in some row.
config_holds_firing() {
  local l
  for l in $(seq 3 26); do [ "$(config_line "$l")" = "$1" ] && return 0; done
  return 1
}
# The plain text of configuration line $1 (3 to 39: the 24 rows of firings as displayed,
# number and time, then the entries).
config_line() {
  local LC_ALL=C shift line
  shift=$(sed -n 2p "$config" | cut -c1-2 | rev)
  line=$(sed -n "$1p" "$config" | tr -d '\r')
  od -An -tu1 -v <<<"$line" | tr -s ' ' '\n' | grep -v '^$' | head -n "${#line}" |
    while read -r byte; do printf "\\$(printf %03o $((byte - 10#$shift)))"; done
}

start_program
[ -f "$config" ] || fail "no configuration file in the per-user folder $config_dir"
[ -e "$root/usr/bin/Vovidaridid DVX09.cfg" ] && fail "a configuration file beside the installed program"
# The media stack waits for the rehearsal's music; start-up does not load it.
grep -q 'libQt6Multimedia' "/proc/$program/maps" && fail "the program loaded Qt Multimedia at start-up"
# The printing module is loaded when the operator asks to print.
click 604 296
grep -q "$root/usr/lib/$multiarch/vovidaridid-dvx09/libdvx_tisk.so" "/proc/$program/maps" ||
  { cat "$work/program.log" >&2; fail "the unpacked program did not load its printing module"; }
xdotool key Escape  # the print dialog, or the notice that no printer is installed
sleep 0.5
click $((216 + 8 + 10)) $((384 + 48 + 8))  # "Třídit dle času": sort mode 2
end_program
[ "$(config_entry 7)" = 2 ] || fail "the sort mode was not kept at exit"

# The second start reads the file back (a default start would store sort mode 1).
start_program
end_program
[ "$(config_entry 7)" = 2 ] || fail "the configuration was not read back at the second start"

# Started with a program file, as the file manager starts it, the program opens the file;
# a damaged one is reported (No to the retry, then the notice) and leaves the program of
# the configuration file.
printf '00:00:30:00\r\n' >"$home/otevreny.d09"
for k in $(seq -w 1 24); do
  if [ "$k" = 03 ]; then printf '03:01:02:05\r\n'; else printf '%s:--:--:--\r\n' "$k"; fi
done >>"$home/otevreny.d09"
sed 's/^05:--:--:--/5:--:--:--/' "$home/otevreny.d09" >"$home/vadny.d09"
[ "$(id -u)" -eq 0 ] && chown nobody "$home/otevreny.d09" "$home/vadny.d09"
start_program "$home/otevreny.d09"
end_program
config_holds_firing 03010205 || fail "the program did not open the file it was started with"
"${as_operator[@]}" env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$work/runtime" \
  "$root/usr/bin/vovidaridid-dvx09" "$home/vadny.d09" >>"$work/program.log" 2>&1 &
program=$!
box=$(timeout 30 xdotool search --sync --onlyvisible --name "^Vovidaridid DVX09 - chyba při načítání souboru$") ||
  { cat "$work/program.log" >&2; fail "a damaged file given at start was not reported"; }
# Without a window manager the keys go to the window under the pointer.
xdotool mousemove --window "$box" 10 10 click 1 sleep 0.3 key Escape  # No: not again
notice=$(timeout 30 xdotool search --sync --onlyvisible --name "^Vovidaridid DVX09 - program nebyl načten$") ||
  fail "no notice that the program was not loaded"
xdotool mousemove --window "$notice" 10 10 click 1 sleep 0.3 key Return
window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Vovidaridid DVX09 - verze")
read -r menu < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ {split($2, g, "x"); print g[2] - 489}')
end_program
config_holds_firing 03010205 || fail "a damaged file given at start changed the program"
# dvx09 from its unpacked place: it shows a program and prints it with its print-out module
# from the package's library folder, and leaves the per-user folder as it was.
dvx09() {
  "${as_operator[@]}" env HOME="$home" XDG_CONFIG_HOME="$home/.config" "$root/usr/bin/dvx09" "$@"
}
printf '00:00:30:00\r\n' >"$home/program.d09"
for k in $(seq -w 1 24); do printf '%s:--:--:--\r\n' "$k" >>"$home/program.d09"; done
[ "$(id -u)" -eq 0 ] && chown nobody "$home/program.d09"
before=$(ls -la "$config_dir")
dvx09 show "$home/program.d09" | grep -q '^Kontrolní součet: [0-9A-F]\{4\}$' || fail "dvx09 show failed"
dvx09 print "$home/program.d09" -o "$home/program.pdf" || fail "dvx09 print failed"
pdftotext "$home/program.pdf" - | grep -q 'PROGRAM ODPALOVACÍHO ZAŘÍZENÍ' || fail "dvx09 printed no sheet"
[ "$(ls -la "$config_dir")" = "$before" ] || fail "dvx09 changed the per-user folder"

# Installed, the package makes *.d09 files its own type, which the desktop entry opens.
if [ "$(id -u)" -eq 0 ] && ! dpkg-query -W vovidaridid-dvx09 >/dev/null 2>&1; then
  installed=1
  dpkg -i "$deb" >/dev/null || fail "the package does not install"
  [ "$(xdg-mime query filetype "$home/otevreny.d09")" = application/x-dvx09-program ] ||
    fail "a *.d09 file is of type $(xdg-mime query filetype "$home/otevreny.d09")"
  [ "$(xdg-mime query default application/x-dvx09-program)" = "$app.desktop" ] ||
    fail "the desktop entry does not open *.d09 files"
  dpkg --purge vovidaridid-dvx09 >/dev/null || fail "the package does not remove"
  installed=""
  echo "Installed, it opens *.d09 files of its own type."
else
  echo "Not installed (not root, or installed already): the type of *.d09 files is not checked."
fi
echo "The package installs, starts from its unpacked place, prints and keeps its settings per user;"
echo "it opens the program file it is started with; its dvx09 shows and prints a program."
