#!/usr/bin/env bash
# marked_plant.sh KORVA: a row that marks a real plant as the demo does not open it without a password: the real
# sign-in window still asks for one.
set -euo pipefail
korva=$1
source "$(dirname "$0")/real_keys.bash"
plant=$work/plant.db

"$korva" --database "$plant" init <<<'long secret' >/dev/null
sqlite3 "$plant" "INSERT INTO VQConfig (Name, Kind, Scope, Value) VALUES ('KORVA_DemoPlant', 'G', 'G', '1');"

on_own_display
start --database "$plant"
text ADMIN && keys Tab && text 'long secret' && keys Return
in_front KORVA
main=$(front_window)
leave
