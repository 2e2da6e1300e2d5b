#!/usr/bin/env bash
# Prints the program through a real CUPS queue: starts a private cupsd with three cups-pdf
# queues (the default one, a second one and one that refuses jobs), lets the test program
# choose the second one and then the refusing one in the print dialog, and checks that
# exactly one one-page PDF arrives, in the second queue. The page is rendered to PNG in the
# output folder for a person to look at. Exits 77 (skipped) with the reason when this
# machine cannot run a print system.
#   cups_print_test.sh TEST_PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
output=$2

skip() { echo "SKIPPED: $*"; exit 77; }
[ -x /usr/sbin/cupsd ] || skip "cupsd is not installed (package cups)"
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "the cups-pdf backend is not installed (package printer-driver-cups-pdf)"
for tool in lpadmin lpstat cupsreject pdfinfo pdftoppm; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
# cups-pdf reads its settings only from the system's CUPS folder and runs as root.
[ "$(id -u)" -eq 0 ] || skip "a private cupsd with the cups-pdf backend needs root"
[ -w /etc/cups ] || skip "/etc/cups is not writable"

work=$(mktemp -d /tmp/dvx-cups.XXXXXX)
chmod 755 "$work"
mkdir -p "$work"/{root,spool,cache,state,log,out-a,out-b} "$output"
mkdir -m 1777 "$work/tmp"
instance_a="dvx09-$$-a"
instance_b="dvx09-$$-b"
queue_a="DVX09-Kancelar-$$"
queue_b="DVX09-Tisk-$$"
queue_r="DVX09-Odmita-$$"
cupsd_pid=""

cleanup() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  rm -f "/etc/cups/cups-pdf-$instance_a.conf" "/etc/cups/cups-pdf-$instance_b.conf"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "FAILED at line $LINENO: $BASH_COMMAND"; tail -n 20 "$work/log/error_log" 2>/dev/null' ERR

cat >"$work/root/cups-files.conf" <<CONF
ServerRoot $work/root
RequestRoot $work/spool
TempDir $work/tmp
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
SystemGroup root
CONF
cat >"$work/root/cupsd.conf" <<CONF
Listen $work/cups.sock
LogLevel info
Browsing Off
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
for pair in "$instance_a:$work/out-a" "$instance_b:$work/out-b"; do
  printf 'Out %s\nAnonDirName %s\nLabel 0\nUserUMask 0022\nAnonUMask 0022\n' \
    "${pair#*:}" "${pair#*:}" >"/etc/cups/cups-pdf-${pair%%:*}.conf"
done

export CUPS_SERVER="$work/cups.sock"
/usr/sbin/cupsd -f -c "$work/root/cupsd.conf" -s "$work/root/cups-files.conf" \
  >"$work/log/cupsd.out" 2>&1 &
cupsd_pid=$!

# Polls a condition for up to $1 seconds: the print system works on its own time.
wait_for() {
  local seconds=$1
  shift
  for ((i = 0; i < seconds * 5; i++)); do
    "$@" && return 0
    kill -0 "$cupsd_pid" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}
# lpstat succeeds even while the scheduler is not up yet; only its answer tells.
scheduler_up() { [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]; }
if ! wait_for 30 scheduler_up; then
  skip "cupsd did not start: $(tail -n 3 "$work/log/cupsd.out" "$work/log/error_log" 2>/dev/null | tr '\n' ' ')"
fi

ppd=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
lpadmin -p "$queue_a" -E -v "cups-pdf:/$instance_a" -m "$ppd"
lpadmin -p "$queue_b" -E -v "cups-pdf:/$instance_b" -m "$ppd"
lpadmin -p "$queue_r" -E -v "cups-pdf:/$instance_a" -m "$ppd"
cupsreject "$queue_r"
lpadmin -d "$queue_a"

DVX_CUPS_QUEUE="$queue_b" DVX_CUPS_DEFAULT="$queue_a" DVX_CUPS_REJECTING="$queue_r" \
  QT_QPA_PLATFORM=offscreen "$program"

# Done when the scheduler answers that no job is left and the PDF is there.
jobs_done() {
  local pending
  pending=$(lpstat -o 2>/dev/null) || return 1
  [ -z "$pending" ] && compgen -G "$work/out-b/*.pdf" >/dev/null
}
if ! wait_for 120 jobs_done; then
  echo "FAILED: no PDF arrived in $queue_b"
  lpstat -W all -o || true
  tail -n 30 "$work/log/error_log" || true
  exit 1
fi

pdfs=("$work"/out-b/*.pdf)
others=$(find "$work/out-a" -name '*.pdf' | wc -l)
[ "${#pdfs[@]}" -eq 1 ] || { echo "FAILED: ${#pdfs[@]} PDFs arrived, expected one"; exit 1; }
[ "$others" -eq 0 ] || { echo "FAILED: $queue_a or $queue_r printed too"; exit 1; }
pages=$(pdfinfo "${pdfs[0]}" | awk '/^Pages:/ {print $2}')
[ "$pages" = 1 ] || { echo "FAILED: the PDF has $pages pages, expected 1"; exit 1; }

cp "${pdfs[0]}" "$output/cups-program.pdf"
pdftoppm -q -r 100 -png -singlefile "${pdfs[0]}" "$output/cups-program"
echo "Printed through $queue_b: one page, rendered to $output/cups-program.png"
