#!/usr/bin/env bash
# The speed table in one run, from the release build (scripts/install.sh builds it):
#  - start-up to the main window's first paint: empty database against a bare Qt window,
#    32 767 products, the first start of a day (with compaction), peak memory;
#  - the product tree query through unixODBC and our driver against SQLCipher directly;
#  - ÜrünListesiYükle (load and reload) and ÜrünListesiTıkla against the raw fetch.
# Every figure is a median of alternated runs. Usage: bench/hiz_olcumu.sh [runs]
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BENCH="$ROOT/build/release/bench"
RUNS=${1:-11}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for b in startup/bench_baslangic driver/bench_surucu mainwindow/bench_ana_form driver/bench_anahtar; do
  if [ ! -x "$BENCH/$b" ]; then
    echo "hiz_olcumu: $BENCH/$b is missing; build the release first (scripts/install.sh)" >&2
    exit 1
  fi
done
echo "== start-up"
"$BENCH/startup/bench_baslangic" "$RUNS" 2>/dev/null | tail -n 9
echo "== key derivation"
"$BENCH/driver/bench_anahtar" "$RUNS"
echo "== product tree query (statement 3) and one day's movements (statement 10)"
"$BENCH/driver/bench_surucu" "$RUNS" 2>/dev/null | grep -v '^  [0-9]* ms, dosya'
echo "== main window"
"$BENCH/mainwindow/bench_ana_form" "$RUNS" 2>/dev/null | grep -v '^This plugin\|^QStandardPaths'
