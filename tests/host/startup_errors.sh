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

# tells DATABASE REASON [DETAIL]: the box comes up and says the reason, and the engine's own words as its detail, if
# there are any; once it is answered, the program stops with the same words on standard error. Ctrl+C copies the box.
tells() {
    local status=0
    "$korva" --database "$1" 2>"$work/said" &
    in_front 'KORVA cannot start'
    keys ctrl+c
    local expected=$2
    [[ -z ${3-} ]] || expected+=$'\n\n'$3
    eventually "$expected" xclip -selection clipboard -out
    keys Return
    wait $! || status=$?
    local said
    said=$(<"$work/said")
    ((status == 1)) || fail "status $status"
    [[ $said == "korva: ${2%%: *}"* && $said == *"${3:-$2}"* ]] || fail "expected \"korva: $2\", saw \"$said\""
}

on_own_display

# What a box tells to run makes the plant where the program looked for it.
tells "$work/none.db" "There is no plant at $work/none.db. Create one there with \"korva --database $work/none.db init\", \
or try \"korva --demo\"."
"$korva" --database "$work/none.db" init <<<'long secret' >/dev/null
sqlite3 "$work/empty.db" 'CREATE TABLE t (a); DROP TABLE t'
tells "$work/empty.db" "The database $work/empty.db has no tables yet. Create them with \"korva --database \
$work/empty.db init\"."
"$korva" --database "$work/empty.db" init <<<'long secret' >/dev/null
echo 'not a plant' >"$work/junk.db"
tells "$work/junk.db" "The database $work/junk.db cannot be opened: it is not a KORVA plant, and not a database at \
all. It has not been changed."

psql_as --command 'CREATE DATABASE korva_blank' "$server"
blank=$(in_database korva_blank)
tells "$blank" "The database $blank has no tables yet. Create them with \"korva --database '$blank' init\"."
"$korva" --database "$blank" init <<<'long secret' >/dev/null
absent=$(in_database korva_absent)
socket=${server#*host=}
tells "$absent" "The database $absent cannot be opened: database \"korva_absent\" does not exist." \
    "connection to server on socket \"${socket%%&*}/.s.PGSQL.5432\" failed: FATAL:  database \"korva_absent\" \
does not exist"
