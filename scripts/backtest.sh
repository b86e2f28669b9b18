#!/usr/bin/env bash
# The tables of bench/README: the forecast fitted on 1997-2001 and measured
# on 2002-2003, with every runner priced and as a user typing the five
# shortest odds would, and the factor values fitted on all of 1997-2003
# (PROGNOS's built-in defaults).
#   scripts/backtest.sh FURLEX_BACKTEST HISTORY.csv WORK_DIR
set -euo pipefail
backtest=$1
history=$2
fitted=$3/backtest-factors-1997-2001

echo "== Factor values fitted on 1997-2001"
"$backtest" "$history" --fit 1997-01-01 2001-12-31 >"$fitted"
tr -d '\r' <"$fitted"
echo
echo "== Measured on 2002-2003 (forecast: the values above)"
"$backtest" "$history" --measure 2002-01-01 2003-12-31 --factors "$fitted"
echo
echo "== Measured on 2002-2003, priced as typed: the 5 shortest odds"
"$backtest" "$history" --measure 2002-01-01 2003-12-31 --factors "$fitted" --typed 5
echo "(the defaults rows: PROGNOS's built-in values, fitted on 1997-2003, these"
echo " years included; they are no measure)"
echo
echo "== Factor values fitted on all of 1997-2003 (PROGNOS's built-in defaults)"
"$backtest" "$history" --fit 1997-01-01 2003-12-31 | tr -d '\r'
