#!/usr/bin/env bash
# hostile_reports.sh KORVA-SCRIPT: report files of a few hundred kilobytes at most that would take the workstation
# down, printed from a list on both engines and on the desktop: each ends in a box that names it and its file, and the
# window goes on to print the shipped report.
set -euo pipefail
script=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
reports=$XDG_CONFIG_HOME/korva/reports
mkdir -p "$reports"

# 20,000 sections, each inside the one before and each shown: far deeper than the stack of the renderer goes.
printf '{{#Title}}%.0s' {1..20000} >"$reports/deep.html"
printf '{{/Title}}%.0s' {1..20000} >>"$reports/deep.html"
# Four files of 400 bytes, each with forty of the next: 64,000 of the last.
for pair in w:x x:y y:z; do
    printf '%-400s' "$(printf "{{> ${pair#*:}}}%.0s" {1..40})" >"$reports/${pair%:*}.html"
done
printf 'word %.0s' {1..80} >"$reports/z.html"

cat >"$work/hostile.ks" <<'KS'
demo
open TINItemSpec
row FG-BREAD
sql UPDATE VQ_PrintButtonReportFile SET ReportFile = 'deep.html' WHERE ReportID = '8001301'
press Print
message "Report 8001301 (deep.html): its sections nest more than 32 deep"
expect no report
sql UPDATE VQ_PrintButtonReportFile SET ReportFile = 'w.html' WHERE ReportID = '8001301'
press Print
message "Report 8001301 (w.html): with what it includes, it comes to more than 1 MB"
expect no report
expect stderr "Report 8001301 (deep.html): its sections" "Report 8001301 (w.html): with what it includes"
sql UPDATE VQ_PrintButtonReportFile SET ReportFile = 'item_specification.html' WHERE ReportID = '8001301'
press Print
expect report FG-BREAD
KS
KORVA_TEST_ENGINE=sqlite "$script" "$work/hostile.ks"
KORVA_TEST_ENGINE=postgresql "$script" "$work/hostile.ks"
KORVA_TEST_ENGINE=sqlite "$script" --desktop "$work/hostile.ks"
