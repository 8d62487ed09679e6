#!/usr/bin/env bash
# The speed table in one run, from the release build (scripts/install.sh builds it). Each
# benchmark alternates the program with its yardstick, run for run, and prints its figures;
# every ratio is the median of the ratios of the pairs. The yardsticks read the data the way
# the program does (bound columns where the program binds), and SQLCipher's direct reader runs
# in a process of its own. The table at the end gathers the rows each benchmark marks with
# "TABLO <key> <figure> <target>".
#  - start-up to the main window's first paint against a bare Qt window with one label, on a
#    private X display (Xvfb, started here on a free display number and stopped at the end)
#    and offscreen; 32 767 products against an empty database;
#  - the product tree query through unixODBC and our driver against SQLCipher directly;
#  - the tree load, the product with 2 000 rows and the material window against their fetches;
#  - the slowest clicks at 32 767 products and 200 000 movements.
# Usage: bench/hiz_olcumu.sh [runs]   (default 11)
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BENCH="$ROOT/build/release/bench"
RUNS=${1:-11}
export QT_QPA_PLATFORM=offscreen
for b in startup/bench_baslangic driver/bench_surucu mainwindow/bench_ana_form \
  catalogue/bench_katalog catalogue/bench_tiklamalar driver/bench_anahtar; do
  if [ ! -x "$BENCH/$b" ]; then
    echo "hiz_olcumu: $BENCH/$b is missing; build the release first (scripts/install.sh)" >&2
    exit 1
  fi
done

WORK=$(mktemp -d "${TMPDIR:-/tmp}/hiz_olcumu.XXXXXX")
XVFB_PID=
stop() {
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  rm -rf "$WORK"
}
trap stop EXIT
TABLE="$WORK/table"
: >"$TABLE"

# Runs a benchmark, shows its output without the toolkit's chatter and keeps its table rows.
run() {
  "$@" 2>/dev/null | grep -v '^This plugin\|^QStandardPaths' | tee -a "$TABLE" | grep -v '^TABLO '
}

echo "== start-up on an X display (Xvfb)"
if command -v Xvfb >/dev/null; then
  # Xvfb chooses a free display itself and writes its number to the descriptor given.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.05
  done
  if [ -s "$WORK/display" ]; then
    DISPLAY=":$(head -n1 "$WORK/display")" run "$BENCH/startup/bench_baslangic" "$RUNS" x11
  else
    echo "hiz_olcumu: Xvfb did not start (see below); the X figure is not measured" >&2
    cat "$WORK/xvfb.log" >&2
  fi
  kill "$XVFB_PID" 2>/dev/null || true
  wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=
else
  echo "hiz_olcumu: Xvfb is not installed (Debian package xvfb); the X figure is not measured" >&2
fi
echo "== start-up offscreen"
run "$BENCH/startup/bench_baslangic" "$RUNS" | tail -n 10
echo "== key derivation"
run "$BENCH/driver/bench_anahtar" "$RUNS"
echo "== product tree query (statement 3) and one day's movements (statement 10)"
run "$BENCH/driver/bench_surucu" "$RUNS" | grep -v '^  [0-9]* ms, dosya'
echo "== main window"
run "$BENCH/mainwindow/bench_ana_form" "$RUNS"
echo "== catalogue windows"
run "$BENCH/catalogue/bench_katalog" "$RUNS"
echo "== slowest clicks"
run "$BENCH/catalogue/bench_tiklamalar" "$RUNS"

# The table: one row per figure, the measured value beside its target.
row() { # key, figure, target text, unit ("x" for a ratio, "ms")
  local v
  v=$(awk -v k="$1" '$1 == "TABLO" && $2 == k { print $3 }' "$TABLE" | tail -n1)
  [ -n "$v" ] || v="-"
  if [ "$4" = ms ]; then
    printf '| %-96s | %8s ms | %-8s |\n' "$2" "$v" "$3"
  else
    printf '| %-96s | %9s× | %-8s |\n' "$2" "$v" "$3"
  fi
}
echo
echo "== the speed table ($RUNS alternated pairs each; ratios are medians of the pairs' ratios)"
printf '| %-96s | %11s | %-8s |\n' "Figure" "Measured" "Target"
row baslangic-x11 "start, empty database, to the main window's first paint, on X (Xvfb) / a bare window, one label" "<= 1.5x" x
row baslangic-offscreen "the same offscreen" "<= 3x" x
row baslangic-buyuk "start with 32,767 products / empty start (offscreen)" "<= 1.3x" x
row agac-bagli "product tree query through ODBC, bound columns / SQLCipher read directly in its own process" "<= 1.3x" x
row agac-verial "the same with one SQLGetData per value" "<= 1.6x" x
row agac-yukleme "tree load in the window, 32,767 products / the same fetch with bound columns" "<= 1.5x" x
row malzeme-penceresi "material window on 10,000 materials / the names fetched with bound columns" "<= 2x" x
row agir-urun "a product with 2,000 rows / its bound fetch" "<= 1.3x" x
row tiklama-fiyat "slowest clicks (32,767 products, 200,000 movements): re-pricing a material on 32,767 rows" "< 50 ms" ms
row tiklama-ad "renaming a 1,500-product group" "< 50 ms" ms
row tiklama-sil "deleting it" "< 50 ms" ms
