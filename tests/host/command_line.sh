#!/usr/bin/env bash
# command_line.sh KORVA: an administrator sets up a plant and its sign-ins, and is told plainly what cannot be done.
set -euo pipefail
korva=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work
plant=$work/korva/plant.db
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

fail() {
    echo "line ${BASH_LINENO[-2]}: $*" >&2
    exit 1
}

# refuses WORDS PASSWORD ARGUMENT...
refuses() {
    local said status=0
    said=$("$korva" "${@:3}" <<<"$2" 2>&1) || status=$?
    [[ $status == 1 && $said == *"$1"* ]] || fail "expected status 1 and \"$1\", saw $status and \"$said\""
}

holds() {
    local seen
    seen=$(sqlite3 "$plant" "$1")
    [[ $seen == "$2" ]] || fail "expected \"$2\", saw \"$seen\""
}

refuses 'korva init' secret user add QC1
refuses 'A password has' '' init
refuses 'A login has' secret init FAR-TOO-LONG-A-LOGIN
refuses 'A currency is three capital letters' secret init --currency usd
refuses "A site's name has 1 to 25" secret init --site 'The works by the river, north'
holds 'SELECT COUNT(*) FROM sqlite_master' 0

"$korva" init BOSS --name 'Pat Boss' --company 'Bayline Films Ltd' --site 'Riverside works' --currency EUR <<<secret
holds "SELECT e.Description, s.Description, c.CurrencyID, c.Description FROM VQEntity e, VQSite s, VQSetup t \
    JOIN VQCurrency c ON c.CurrencyID = t.Currency1 AND c.CurrencyID = t.Currency2" 'Bayline Films Ltd|Riverside works|EUR|EUR'
"$korva" user add QC1 --name Inspector --group QUALITY --level 2 --database "$plant" <<<first
hash=$(sqlite3 "$plant" "SELECT PasswordHash FROM VQUser WHERE LoginID = 'QC1'")
"$korva" --database "$plant" user password QC1 <<<second
holds "SELECT COUNT(*) FROM VQUser WHERE PasswordHash LIKE '\$argon2id\$%' AND PasswordHash <> '$hash'" 2

refuses 'not empty' secret init
refuses 'is taken' secret user add QC1
refuses 'A password has' 'ends in a blank ' user add QC2
refuses 'no user NOBODY' secret user password NOBODY
refuses 'not a demo' secret --demo --database "$plant" user add QC2
holds 'SELECT LoginID, Name, UserGroup, Level FROM VQUser ORDER BY 1' $'BOSS|Pat Boss||3\nQC1|Inspector|QUALITY|2'

refuses 'no display' '' --demo
echo 'not a database, though long enough to be taken for one' >"$work/notes.txt"
QT_QPA_PLATFORM=offscreen refuses notes.txt '' --database "$work/notes.txt"
