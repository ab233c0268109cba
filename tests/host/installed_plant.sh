#!/usr/bin/env bash
# installed_plant.sh BUILD: an administrator installs the program and follows docs/plant.md and docs/reports.md with
# the installed copy, on SQLite and on the PostgreSQL of ./check. The SQL, Python and scripts are taken from the
# documents as they stand; the shell commands are played here as they are written there.
set -euo pipefail
build=$(realpath "$1")
docs=$(realpath "$(dirname "$0")/../../docs")
server=${KORVA_TEST_POSTGRESQL:?runs beside the PostgreSQL of ./check}
work=$(mktemp -d)
cd "$work"
export XDG_DATA_HOME=$work/data

psql_as() { PGOPTIONS=--client-min-messages=warning psql --no-psqlrc --quiet --set ON_ERROR_STOP=1 "$@"; }
in_database() { sed "s|/[^/?]*?|/$1?|" <<<"$server"; }
as_role() { sed "s|//[^@]*@|//$1@|" <<<"$2"; }
cleanup() {
    for database in korva_installed korva_restored; do
        psql_as --command "DROP DATABASE IF EXISTS $database" "$server"
    done
    psql_as --command 'DROP ROLE IF EXISTS korva_owner' "$server"
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "line ${BASH_LINENO[-2]}: $*" >&2
    exit 1
}

source "$(dirname "$0")/document_blocks.bash"
block() { block_of "$@"; }

# line DOCUMENT START: the line of a block that starts so, for the installation in this test.
line() {
    local found
    found=$(grep -m 1 -F -- "$2" "$docs/$1") || fail "$1 has no line \"$2\""
    printf '%s\n' "${found//\/opt\/korva/$opt}"
}

# same EXPECTED COMMAND...
same() {
    local seen
    seen=$("${@:2}")
    [[ $seen == "$1" ]] || fail "expected \"$1\", saw \"$seen\""
}

# The installed tree, which works where it is moved to.
cmake --install "$build" --prefix "$work/installing" >/dev/null
mv "$work/installing" "$work/opt"
opt=$work/opt
for file in bin/korva bin/korva-script lib/libkorva.so lib/libkorva-platform.so share/korva/sample-data.sql \
    share/korva/reports/heading.html share/korva/init/certificate-reports.sql share/korva/demo/00-plant.sql; do
    [[ -f $opt/$file ]] || fail "the installation lacks $file"
done
for program in korva korva-script; do
    libraries=$(ldd "$opt/bin/$program")
    [[ $libraries == *"libkorva.so => $opt/bin/../lib/libkorva.so"* ]] || fail "$program misses its library"
done
korva=$opt/bin/korva

# One plant on each engine, as init leaves it, and then with its own letterhead.
sqlite=$work/plant.db
"$korva" --database "$sqlite" init <<<'long secret' >/dev/null
psql_as --command 'CREATE ROLE korva_owner LOGIN' \
    --command 'CREATE DATABASE korva_installed OWNER korva_owner ENCODING UTF8 TEMPLATE template0' "$server"
postgresql=$(as_role korva_owner "$(in_database korva_installed)")
"$korva" --database "$postgresql" init <<<'long secret' >/dev/null

# on_ENGINE [STATEMENT]: runs the statement, or else those of standard input.
on_sqlite() { sqlite3 -bail -cmd 'PRAGMA foreign_keys = ON' "$sqlite" "$@"; }
on_postgresql() {
    if (($#)); then
        psql_as --tuples-only --no-align --command "$1" "$postgresql"
    else
        psql_as --file - "$postgresql"
    fi
}
letterhead='SELECT e.Description, s.Description, t.Currency1, t.Currency2, c.Description FROM VQEntity e, VQSite s,
    VQSetup t JOIN VQCurrency c ON c.CurrencyID = t.Currency1'
for engine in on_sqlite on_postgresql; do
    same 'Main company|Main site|USD|USD|US dollar' $engine "$letterhead"
    block plant.md "UPDATE VQEntity SET Description = 'Bayline Films Ltd' WHERE EntityID = 'MAIN';" |
        $engine >/dev/null
    same 'Bayline Films Ltd|Riverside works|EUR|EUR|Euro' $engine "$letterhead"
done

# Loading the sample, from where it is installed.
for user in QC1 QC2; do
    "$korva" --database "$sqlite" user add $user --level 2 <<<'long secret' >/dev/null
    "$korva" --database "$postgresql" user add $user --level 2 <<<'long secret' >/dev/null
done
plant=$postgresql
eval "$(line plant.md 'psql $plant')" >/dev/null
(cd "$work" && eval "$(line plant.md 'sqlite3 -bail')")
for engine in on_sqlite on_postgresql; do
    block plant.md "INSERT INTO VQConfig (Name, Kind, Scope, Value) VALUES ('MF_PriceID', 'G', 'G', 'BUY');" |
        $engine >/dev/null
    same 'RESIN|1|BUY' $engine "SELECT i.ItemID, (SELECT count(*) FROM INTransHdr WHERE TrNo = 'GR0001'),
        (SELECT Value FROM VQConfig WHERE Name = 'MF_PriceID') FROM INItem i"
done

# Another program on the SQLite file: Python, with the collation and without it.
block plant.md 'import sqlite3' >loader.py
same 'RESIN 1.45' python3 loader.py
grep -v create_collation loader.py >careless.py
said=$(python3 careless.py 2>&1) && fail "no collation needed: $said"
[[ $said == *'no such collation sequence: decimal'* ]] || fail "another failure: $said"

# Backing up and restoring, on both engines.
sqlite3 plant.db '.backup backup.db'
on_sqlite "DELETE FROM VQConfig WHERE Name = 'MF_PriceID'"
sqlite3 plant.db '.restore backup.db'
same BUY on_sqlite "SELECT Value FROM VQConfig WHERE Name = 'MF_PriceID'"
pg_dump --format custom --file plant.dump "$plant"
psql_as --command 'CREATE DATABASE korva_restored OWNER korva_owner ENCODING UTF8 TEMPLATE template0' "$server"
restored=$(as_role korva_owner "$(in_database korva_restored)")
pg_restore --single-transaction --no-owner --dbname "$restored" plant.dump
"$korva" --database "$restored" user password QC1 <<<'once again' >/dev/null
same 1 psql_as --tuples-only --no-align --command "SELECT count(*) FROM INItem" "$restored"

# A changed report, tried with the installed script driver and then registered in the plants.
block reports.md '# our_certificate.ks' >our_certificate.ks
eval "$(line reports.md 'reports=/opt/korva')"
cp "$reports/certificate.html" "$reports/our_certificate.html"
sed -i 's|<title>{{Title}}|<title>Riverside {{Title}}|' "$reports/our_certificate.html"
eval "$(line reports.md 'korva-script --desktop')" >/dev/null
pdf_says certificate.pdf 'Riverside Certificate Of Analysis' || fail 'the changed report was not printed'
for engine in on_sqlite on_postgresql; do
    block reports.md "UPDATE VQ_PrintButtonReportFile SET ReportFile = 'our_certificate.html' WHERE ReportID = '8001201';" |
        $engine >/dev/null
    same 'our_certificate.html|certificate.html' $engine "SELECT (SELECT ReportFile FROM
        VQ_PrintButtonReportFile WHERE ReportID = '8001201'), (SELECT ReportFile FROM VQ_PrintButtonReportFile
        WHERE ReportID = '8001201R')"
done

# Users: listed, a level changed, and one who left kept from signing in, with the SQL of plant.md.
users=$(block plant.md 'SELECT LoginID, Name, UserGroup, Level FROM VQUser ORDER BY LoginID;')
for engine in on_sqlite on_postgresql; do
    same 'ADMIN|3 QC1|2 QC2|2' eval "$engine \"\$(head -1 <<<\"\$users\")\" | cut -d'|' -f1,4 | paste -sd' '"
    tail -n +2 <<<"$users" | $engine >/dev/null
    same '3|1' $engine "SELECT (SELECT Level FROM VQUser WHERE LoginID = 'QC2'),
        (SELECT count(*) FROM VQUser WHERE LoginID = 'QC1' AND PasswordHash = '')"
done
