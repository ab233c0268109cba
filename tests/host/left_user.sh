#!/usr/bin/env bash
# left_user.sh KORVA: a user whose password hash is made blank, as docs/plant.md keeps one who has left from signing in,
# is refused at the real sign-in window with the password that was theirs, until `korva user password` gives one again.
set -euo pipefail
korva=$1
docs=$(realpath "$(dirname "$0")/../../docs")
source "$(dirname "$0")/real_keys.bash"
plant=$work/plant.db

"$korva" --database "$plant" init <<<'long secret' >/dev/null
"$korva" --database "$plant" user add QC1 --level 2 <<<'first secret' >/dev/null
left=$(grep -m 1 -x "UPDATE VQUser SET PasswordHash = '' WHERE LoginID = 'QC1';" "$docs/plant.md") ||
    { echo 'plant.md no longer keeps QC1 from signing in' >&2; exit 1; }
sqlite3 "$plant" "$left"

on_own_display
start --database "$plant"
text QC1 && keys Tab && text 'first secret' && keys Return
in_front 'Sign-in refused'
keys Return
in_front 'Sign in to KORVA'

"$korva" --database "$plant" user password QC1 <<<'second secret' >/dev/null
text 'second secret' && keys Return
in_front KORVA
main=$(front_window)
leave
