#!/usr/bin/env bash
# server_init.sh KORVA: "korva init" on a PostgreSQL server says what is wrong with the database before it starts.
set -euo pipefail
korva=$1
server=${KORVA_TEST_POSTGRESQL:?runs beside the PostgreSQL of ./check}
work=$(mktemp -d)
cd "$work"
# admin URL SQL...
admin() {
    local url=$1 statement
    for statement in "${@:2}"; do psql --no-psqlrc --quiet --set ON_ERROR_STOP=1 --command "$statement" "$url"; done
}
in_database() { sed "s|/[^/?]*?|/$1?|" <<<"$server"; }
as_role() { sed "s|//[^@]*@|//$1@|" <<<"$2"; }
cleanup() {
    admin "$server" 'DROP DATABASE IF EXISTS korva_latin' 'DROP DATABASE IF EXISTS korva_locked' \
        'DROP OWNED BY korva_clerk' 'DROP ROLE IF EXISTS korva_clerk'
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "line ${BASH_LINENO[-2]}: $*" >&2
    exit 1
}

admin "$server" "CREATE DATABASE korva_latin ENCODING 'LATIN1' LC_COLLATE 'C' LC_CTYPE 'C' TEMPLATE template0" \
    'CREATE ROLE korva_clerk LOGIN' 'CREATE DATABASE korva_locked'
latin=$(in_database korva_latin)
locked=$(as_role korva_clerk "$(in_database korva_locked)")

# The role may not create tables: nothing is asked, and it is told what to grant.
said=$("$korva" --database "$locked" init <<<'long secret' 2>&1) && fail "init succeeded: $said"
[[ $said == *'The role korva_clerk may not create tables in the schema public of the database korva_locked.'* &&
    $said == *'ALTER DATABASE korva_locked OWNER TO korva_clerk'* &&
    $said == *'GRANT CREATE ON SCHEMA public TO korva_clerk'* ]] || fail "unclear: $said"

# Once granted, it works.
admin "$(in_database korva_locked)" 'GRANT CREATE ON SCHEMA public TO korva_clerk'
"$korva" --database "$locked" init <<<'long secret' >/dev/null
[[ $(psql --no-psqlrc --tuples-only --no-align --command 'SELECT count(*) FROM VQUser' "$locked") == 1 ]] || fail 'no tables'


# Another encoding is taken, with a warning.
said=$("$korva" --database "$latin" init <<<'long secret' 2>&1) || fail "init failed: $said"
[[ $said == *'Warning: the database korva_latin has the encoding LATIN1'*'--encoding UTF8 --template template0'* &&
    $said == *'The plant is ready'* ]] || fail "no warning: $said"
