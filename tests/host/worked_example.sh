#!/usr/bin/env bash
# worked_example.sh KORVA-SCRIPT: the worked example of docs/plant.md, loaded as it stands into a plant as init leaves
# it with the letterhead's SQL, the sample and the price list's setting, and costed through the pre-calculation's
# form on both engines and on the desktop, to the figure that the document states.
set -euo pipefail
script=$(realpath "$1")
docs=$(realpath "$(dirname "$0")/../../docs")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}
source "$(dirname "$0")/document_blocks.bash"
# block FIRST-LINE: the fenced block of plant.md that begins with that line.
block() { block_of plant.md "$1"; }
{
    block "UPDATE VQEntity SET Description = 'Bayline Films Ltd' WHERE EntityID = 'MAIN';"
    cat "$docs/sample-data.sql"
    block "INSERT INTO VQConfig (Name, Kind, Scope, Value) VALUES ('MF_PriceID', 'G', 'G', 'BUY');"
    block "INSERT INTO VQXRate (XRPeriod, Ccy1, Ccy2, Rate) VALUES (1, 'EUR', 'USD', 1.25);"
} >"$work/example.sql"
grep -q MF_RoutingDtlMch "$work/example.sql" || { echo "plant.md has no worked example" >&2; exit 1; }
total=$(grep -o 'its Total Cost is \*\*[0-9,.]*\*\*' "$docs/plant.md" | grep -o '[0-9][0-9,.]*')
[[ -n $total ]] || { echo "plant.md states no total" >&2; exit 1; }

cat >"$work/example.ks" <<KS
init
login QC1 2
login QC2 2
include example.sql
login ADMIN
# as signing in sets them, from VQSetup
global Ccy1 EUR
global Ccy2 EUR
open TCostPreCalc
press Insert
choose "Transaction Type" "Cost pre-calculation"
type "Item ID" FG
type "Inventory Quantity" 100
press Apply
press "Simulate Cost"
expect field "Total Cost" $total
expect sql "SELECT MatCost, LabCost FROM INCostPreCalc" 530 186
KS
KORVA_TEST_ENGINE=sqlite "$script" "$work/example.ks"
KORVA_TEST_ENGINE=postgresql "$script" "$work/example.ks"
KORVA_TEST_ENGINE=sqlite "$script" --desktop --shots "$work" "$work/example.ks"
