#!/usr/bin/env bash
# startup_errors.sh KORVA: a program that cannot open its plant says why in a box, as well as on standard error.
set -euo pipefail
korva=$1
server=${KORVA_TEST_POSTGRESQL:?runs beside the PostgreSQL of ./check}
source "$(dirname "$0")/real_keys.bash"
in_database() { sed "s|/[^/?]*?|/$1?|" <<<"$server"; }
psql_as() { PGOPTIONS=--client-min-messages=warning psql --no-psqlrc --quiet --set ON_ERROR_STOP=1 "$@"; }
trap 'psql_as --command "DROP DATABASE IF EXISTS korva_blank" "$server"; kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT

fail() {
    echo "line ${BASH_LINENO[-2]}: $*" >&2
    exit 1
}

# tells DATABASE WORDS...: the box comes up, and once it is answered the program stops with the same words.
tells() {
    local status=0
    "$korva" --database "$1" 2>"$work/said" &
    in_front 'KORVA cannot start'
    keys Return
    wait $! || status=$?
    local said
    said=$(<"$work/said")
    ((status == 1)) || fail "status $status"
    for words in "${@:2}"; do
        [[ $said == *"$words"* ]] || fail "expected \"$words\", saw \"$said\""
    done
}

on_own_display

sqlite3 "$work/empty.db" 'CREATE TABLE t (a); DROP TABLE t'
psql_as --command 'CREATE DATABASE korva_blank' "$server"
tells "$work/empty.db" 'korva: ' empty.db 'korva init'
tells "$(in_database korva_blank)" 'korva: ' korva_blank 'korva init'
tells "$(in_database korva_absent)" 'korva: ' 'database "korva_absent" does not exist'
