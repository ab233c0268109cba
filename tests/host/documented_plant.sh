#!/usr/bin/env bash
# documented_plant.sh BUILD: every command and SQL block of docs/plant.md, docs/reports.md and docs/rights.md, taken
# from the documents as they stand and played with an installed copy that has been moved, on a PostgreSQL server of
# its own (so that its roles may be named as the documents name them) and on SQLite. A block that is not played here
# fails the test, and so does a line of a shell block that is neither played nor set aside below with its reason.
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$(dirname "$0")/../..")
docs=$source/docs
documents=(plant.md reports.md rights.md)
work=$(mktemp -d /tmp/korva-documented.XXXXXX) # short enough for a socket's path
cd "$work"
export HOME=$work XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_CONFIG_DIRS=$work/xdg
unset PGHOST PGPORT PGUSER PGDATABASE PGPASSWORD PGSERVICE
socket=$work/socket
mkdir -p "$socket" "$XDG_CONFIG_DIRS"

fail() {
    echo "line ${BASH_LINENO[-2]}: $*" >&2
    exit 1
}

# same EXPECTED COMMAND...
same() {
    local seen
    seen=$("${@:2}")
    [[ $seen == "$1" ]] || fail "expected \"$1\", saw \"$seen\""
}

# The server, with the superuser postgres and a password for every other role, as a plant's would have.
programs=$(printf '%s\n' /usr/lib/postgresql/*/bin/initdb | sort --version-sort | tail -n 1)
programs=${programs%/initdb}
as_owner=()
if ((EUID == 0)); then
    chown postgres "$work" "$socket"
    as_owner=(runuser --user postgres --)
fi
server() { "${as_owner[@]}" "$programs/$1" --pgdata "$socket/data" "${@:2}" >/dev/null; }
cleanup() {
    [[ ! -f $socket/data/postmaster.pid ]] || server pg_ctl stop --mode immediate
    rm -rf "$work"
}
trap cleanup EXIT
server initdb --username postgres --auth trust --encoding UTF8 --locale C.UTF-8 --no-sync
printf 'local all postgres trust\nlocal all all scram-sha-256\n' >"$socket/data/pg_hba.conf"
printf "listen_addresses = ''\nunix_socket_directories = '%s'\nfsync = off\n" "$socket" >>"$socket/data/postgresql.conf"
server pg_ctl start --log "$socket/log" || fail "$(cat "$socket/log")"

# What the documents' commands stand for here. The host dbhost is the server's socket, and /etc/xdg the scratch one.
encoded=${socket//\//%2F}
opt=$work/opt
korva() { "$opt/bin/korva" "$@"; }
sudo() {
    if [[ $1 == -u ]]; then
        # Without a terminal, so that a prompt reads standard input.
        PGHOST=$socket PGUSER=$2 setsid --wait "${@:3}"
    else
        "$@"
    fi
}
cmake() {
    case $1 in
    --preset) ;; # the build tree is the one that this test is given
    --build) ninja -C "$build" -n "${@:4}" >/dev/null ;;
    --install)
        [[ $* == "--install build --prefix $opt" ]] || fail "cmake $*"
        command cmake --install "$build" --prefix "$work/installing" >/dev/null
        mv "$work/installing" "$opt"
        ;;
    *) fail "cmake $*" ;;
    esac
}
install_packages() {
    local package
    for package in $("$source/tools/install-packages" "$@" --list); do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package") == installed ]] ||
            fail "tools/install-packages $* names $package, which is not installed"
    done
}
here() {
    sed -e "s|/opt/korva|$opt|g" -e "s|/etc/xdg|$XDG_CONFIG_DIRS|g" -e "s|@dbhost/|@$encoded/|g" \
        -e "s|^dbhost:|$socket:|" -e 's|^tools/install-packages|install_packages|'
}

# Each block, as DOCUMENT<tab>FIRST-LINE; the lines of one.
blocks() {
    awk '/^```/ { if (open) { open = 0; next } open = 1; fresh = 1; next }
         open && fresh { fresh = 0; printf "%s\t%s\n", FILENAME, $0 }' "${documents[@]/#/$docs/}" |
        sed "s|^$docs/||"
}
played=$work/played
: >"$played"
source "$(dirname "$0")/document_blocks.bash"
block() {
    local found
    found=$(block_of "$@")
    printf '%s\t%s\n' "$1" "$2" >>"$played"
    printf '%s\n' "$found"
}

# play ENGINE DOCUMENT FIRST-LINE [INPUT]: each line of a shell block that belongs to the engine, with the input on
# standard input. The function by_hand, if any, is given the comment of each line that has one.
play() {
    local line
    while IFS= read -r line; do
        case $line in
        '' | '#'*) continue ;;
        'korva --database $plant '*'# start work') continue ;; # the desktop, which left_user.sh starts so
        'korva --database '*' grant '*) [[ $1 == postgresql ]] || continue ;; # SQLite has no roles, as told
        'sudo apt-get install '*)
            [[ ${line#sudo apt-get install --no-install-recommends } == "$("$source/tools/install-packages" --runtime \
                --list | paste -sd' ')" ]] || fail "plant.md and tools/install-packages --runtime differ"
            continue
            ;;
        'sudo -u postgres '* | psql* | pg_* | plant=postgresql*) [[ $1 == postgresql ]] || continue ;;
        sqlite3*) [[ $1 == sqlite ]] || continue ;;
        'sudo cmake '* | 'cmake '* | tools/*) [[ $1 == postgresql ]] || continue ;; # once
        esac
        eval "$(here <<<"$line")" <<<"${4-}" >/dev/null || fail "$2: $line"
        # What a person does by hand after a line: "# and change the copy".
        [[ $line != *'#'* || $(type -t by_hand) != function ]] || by_hand "${line##*#}"
    done < <(block "$2" "$3")
}

# on ENGINE [STATEMENT]: runs the statement, or else those of standard input, in the plant.
on() {
    if [[ $1 == sqlite ]]; then
        sqlite3 -bail -cmd 'PRAGMA foreign_keys = ON' "$work/plant.db" "${@:2}"
    elif (($# > 1)); then
        PGOPTIONS=--client-min-messages=warning psql --no-psqlrc --quiet --set ON_ERROR_STOP=1 --tuples-only \
            --no-align --command "$2" "$plant"
    else
        PGOPTIONS=--client-min-messages=warning psql --no-psqlrc --quiet --set ON_ERROR_STOP=1 --file - "$plant" \
            >/dev/null
    fi
}

# Installing, and what the installed copy says of itself.
play postgresql plant.md 'tools/install-packages'
play postgresql plant.md 'sudo apt-get install --no-install-recommends '"$(sed -n \
    's/^sudo apt-get install --no-install-recommends //p' "$docs/plant.md")"
play postgresql reports.md 'tools/install-packages --tests'
# The run-time packages hold every library that the installed copy and the Qt plug-ins that it loads need.
qt=$(ldd "$opt/bin/korva" | awk '/libQt6Gui/ { print $3 }')
plugins=$(dirname "$(realpath "$qt")")/qt6/plugins
needed=$(for file in "$opt"/bin/korva "$opt"/lib/*.so "$plugins"/platforms/libqxcb.so "$plugins"/xcbglintegrations/*.so \
    "$plugins"/iconengines/libqsvgicon.so "$plugins"/imageformats/libqsvg.so "$plugins"/printsupport/*.so; do
    [[ -f $file ]] || fail "there is no $file"
    ldd "$file" | awk '$3 ~ /^\// { print $3 }'
done | grep -v "^$opt/" | sort -u | while read -r library; do
    # Debian's merged /usr: the package may know the file under /lib.
    real=$(realpath "$library")
    dpkg-query --search "$real" 2>/dev/null || dpkg-query --search "${real#/usr}" || fail "no package has $library"
done | cut -d: -f1 | sort -u)
given=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
    --no-enhances $("$source/tools/install-packages" --runtime --list) | grep -v '^ ' | sort -u)
# A build with sanitizers also needs their libraries, which no plant installs.
lacking=$(comm -23 <(echo "$needed") <(echo "$given") | grep -Ev '^lib(asan|ubsan|tsan|lsan)[0-9]*$' || true)
[[ -z $lacking ]] || fail "tools/install-packages --runtime lacks $lacking"
[[ -f $opt/share/doc/korva/docs/plant.md && -f $opt/share/doc/korva/README.md ]] || fail 'the documents are not installed'
help=$(korva --help)
for told in 'Without a subcommand, korva starts the desktop' 'plant.db in $XDG_DATA_HOME/korva' \
    "$opt/share/doc/korva" 'init [LOGIN], ADMIN by default'; do
    [[ $help == *"$told"* ]] || fail "korva --help does not say \"$told\""
done
[[ $(korva user add --help) == *'the group CHANGENO may renumber documents'* ]] || fail 'user add --help: --group'

# A file that is no plant, and one that is damaged, are told apart, each on lines of their own.
echo 'Minutes of the meeting, long enough to be taken for a database.' >notes.txt
said=$(korva --database notes.txt user password ADMIN 2>&1 <<<'long secret') && fail 'notes.txt was taken'
[[ $said == *'notes.txt cannot be opened: it is not a KORVA plant'* ]] || fail "notes.txt: $said"
sqlite3 damaged.db 'CREATE TABLE kept (x); INSERT INTO kept VALUES (1)'
python3 -c 'import sys; f = open(sys.argv[1], "r+b"); f.seek(100); f.write(b"\xff" * 3000)' damaged.db
said=$(korva --database damaged.db user password ADMIN 2>&1 <<<'long secret') && fail 'damaged.db was taken'
[[ $said == *"is damaged"*$'\n'"Nothing more is written"*"$opt/share/doc/korva/docs/plant.md"* && $said != *'|'* ]] ||
    fail "damaged.db: $said"

# Setting up, on each engine: the PostgreSQL server's commands, then those of the plant; a single workstation's file
# is plant.db here.
play postgresql plant.md 'sudo -u postgres createuser --pwprompt korva' $'the password\nthe password'
# Each role has a password of its own, as the workstations' .pgpass has it.
sudo -u postgres psql --quiet --command "ALTER ROLE korva_ws PASSWORD 'the workstations'' password'"
# One person's .pgpass here is both the administrator's and a workstation's.
{ block plant.md '# ~/.pgpass of the administrator' && block plant.md '# ~/.pgpass of each workstation'; } |
    here >"$HOME/.pgpass"
chmod 600 "$HOME/.pgpass"
declare -A plants
for engine in postgresql sqlite; do
    plant=$work/plant.db
    play $engine plant.md 'plant=postgresql://korva@dbhost/plant' 'long secret'
    same 'ADMIN|3 QC1|2 QC2|2' eval "on $engine 'SELECT LoginID, Level FROM VQUser ORDER BY 1' | paste -sd' '"
    same 'Bayline Films Ltd|Riverside works|EUR|EUR' on $engine 'SELECT e.Description, s.Description, t.Currency1,
        t.Currency2 FROM VQEntity e, VQSite s, VQSetup t'
    [[ $engine == sqlite ]] || [[ $plant == postgresql://korva@$encoded/plant ]] || fail "plant is $plant"
    plants[$engine]=$plant
done

# A workstation: its role reads, and is kept from the users and from changing the log; korva user refuses it.
station=$(block plant.md 'korva --database postgresql://korva_ws@dbhost/plant' | here | awk '{ print $3 }')
[[ $station == postgresql://korva_ws@$encoded/plant ]] || fail "the workstation's URL is $station"
said=$(korva --database "$station" user add EVIL --level 3 <<<'long secret' 2>&1) && fail "a workstation added: $said"
[[ $said == *'Only the role korva, which owns the plant'*'korva_ws may only read the users'* ]] || fail "user add: $said"
same 3 psql --tuples-only --no-align --command 'SELECT count(*) FROM VQUser' "$station"
for statement in "UPDATE VQUser SET Level = 3" "DELETE FROM VQExceptionLog" "CREATE TABLE kept (x INTEGER)"; do
    said=$(psql --command "$statement" "$station" 2>&1) && fail "a workstation may: $statement"
    [[ $said == *'permission denied'* ]] || fail "$statement: $said"
done
said=$(korva --database "$work/plant.db" grant korva_ws 2>&1) && fail "granted on SQLite: $said"
[[ $said == *'An SQLite plant has no roles to grant'* ]] || fail "grant on SQLite: $said"

# Users listed, a level changed, and one who has left kept from signing in.
users=$(block plant.md 'SELECT LoginID, Name, UserGroup, Level FROM VQUser ORDER BY LoginID;')
for engine in postgresql sqlite; do
    plant=${plants[$engine]}
    same $'ADMIN|Administrator||3\nQC1|Priya Nair||2\nQC2|Tomas Berg||2' on $engine "$(head -1 <<<"$users")"
    tail -n +2 <<<"$users" | on $engine >/dev/null
    same '3|1|0' on $engine "SELECT (SELECT Level FROM VQUser WHERE LoginID = 'QC2'), (SELECT count(*) FROM VQUser
        WHERE LoginID = 'QC1' AND PasswordHash = ''), (SELECT count(*) FROM VQUser WHERE PasswordHash = '')
        - (SELECT count(*) FROM VQUser WHERE LoginID = 'QC1')"
    korva --database "$plant" user password QC1 <<<'once again' >/dev/null
done

# The letterhead and the currency changed by SQL, in a plant that init made without them.
letterhead=$(block plant.md "UPDATE VQEntity SET Description = 'Bayline Films Ltd' WHERE EntityID = 'MAIN';")
sudo -u postgres createdb --owner korva --encoding UTF8 --template template0 plain
for plain in "postgresql://korva@$encoded/plain" "$work/plain.db"; do
    korva --database "$plain" init <<<'long secret' >/dev/null
    if [[ $plain == *.db ]]; then
        sqlite3 -bail "$plain" <<<"$letterhead"
        seen=$(sqlite3 "$plain" 'SELECT e.Description, s.Description, t.Currency1, t.Currency2 FROM VQEntity e,
            VQSite s, VQSetup t')
    else
        psql --quiet --set ON_ERROR_STOP=1 --file - "$plain" <<<"$letterhead" >/dev/null
        seen=$(psql --tuples-only --no-align --command 'SELECT e.Description, s.Description, t.Currency1,
            t.Currency2 FROM VQEntity e, VQSite s, VQSetup t' "$plain")
    fi
    [[ $seen == 'Bayline Films Ltd|Riverside works|EUR|EUR' ]] || fail "$plain: $seen"
done

# Loading: the sample from where it is installed, the price list's setting and the worked example.
for engine in postgresql sqlite; do
    plant=${plants[$engine]}
    play $engine plant.md 'psql $plant -v ON_ERROR_STOP=1 -f /opt/korva/share/korva/sample-data.sql'
    block plant.md "INSERT INTO VQConfig (Name, Kind, Scope, Value) VALUES ('MF_PriceID', 'G', 'G', 'BUY');" | on $engine
    block plant.md "INSERT INTO VQXRate (XRPeriod, Ccy1, Ccy2, Rate) VALUES (1, 'EUR', 'USD', 1.25);" | on $engine
    same '1|BUY|3|2' on $engine "SELECT (SELECT count(*) FROM INTransHdr WHERE TrNo = 'GR0001'), (SELECT Value FROM
        VQConfig WHERE Name = 'MF_PriceID'), (SELECT count(*) FROM MF_RoutingDtlMch), (SELECT count(*) FROM
        INPriceList)"
done

# The calendar, loaded on both engines and shown by the program.
calendar=$(block plant.md "INSERT INTO MF_Time (TimeID, Description, Work) VALUES ('EARLY', 'Early shift', 1), ('LATE', 'Late shift', 1);")
for engine in postgresql sqlite; do
    plant=${plants[$engine]}
    on $engine <<<"$calendar"
    same '2|16' on $engine "SELECT count(*), CAST(sum(Hour_) AS INTEGER) FROM MF_CalendarDtl WHERE CalID = 'WORKS'"
done
{
    echo init
    tr '\n' ' ' <<<"$calendar" | sed 's/; */;\n/g' | sed -e '/^ *$/d' -e 's/^/sql /' -e 's/;$//'
    printf '%s\n' 'open TCalendar' 'row WORKS' 'list 2' 'expect rows 2' 'expect column "Start Time" 06:00 14:00' \
        'expect column "Hour Available" 8.00 8.00'
} >calendar.ks
"$opt/bin/korva-script" calendar.ks >/dev/null || fail 'the calendar is not shown'

# The three jobs of rights.md, granted by its SQL to users of those logins.
for engine in postgresql sqlite; do
    plant=${plants[$engine]}
    korva --database "$plant" user add COST1 --name 'Ines Kaur' <<<'long secret' >/dev/null
    block rights.md "DELETE FROM VQUserRights WHERE LoginID IN ('QC1', 'QC2', 'COST1');" | on $engine
    same '1048555' on $engine "SELECT Mask FROM VQUserRights WHERE LoginID = 'COST1' AND SecurityName = 'FCostPreCalc'"
done

# Another program on the SQLite file: Python, with the collation and without it.
block plant.md 'import sqlite3' >loader.py
same $'RM2 1.1\nRM1 1.4\nRESIN 1.45' python3 loader.py
grep -v create_collation loader.py >careless.py
said=$(python3 careless.py 2>&1) && fail "no collation needed: $said"
[[ $said == *'no such collation sequence: decimal'* ]] || fail "another failure: $said"

# Backing up, a loss, and restoring: the SQLite file in place, PostgreSQL into a new database.
for engine in postgresql sqlite; do
    plant=${plants[$engine]}
    play $engine plant.md 'pg_dump --format custom --file plant.dump $plant'
    on $engine "DELETE FROM VQConfig WHERE Name = 'MF_PriceID'"
    play $engine plant.md 'sudo -u postgres createdb --owner korva --encoding UTF8 --template template0 restored'
done
same BUY on sqlite "SELECT Value FROM VQConfig WHERE Name = 'MF_PriceID'"
plant=postgresql://korva@$encoded/restored
same BUY on postgresql "SELECT Value FROM VQConfig WHERE Name = 'MF_PriceID'"
korva --database "$plant" user password QC1 <<<'after the restore' >/dev/null
same BUY psql --tuples-only --no-align --command "SELECT Value FROM VQConfig WHERE Name = 'MF_PriceID'" \
    "postgresql://korva_ws@$encoded/restored"

# A changed report, tried with the installed script driver in the plant's own folder, and registered.
block reports.md '# our_certificate.ks' >our_certificate.ks
by_hand() {
    case $1 in
    *'and change the copy') sed -i 's|<title>{{Title}}|<title>Riverside {{Title}}|' "$ours/our_certificate.html" ;;
    *'add <img src="logo.png"> to the copy') sed -i 's|<span class="company">|<img src="logo.png"> Our letterhead &|' \
        "$ours/heading.html" ;;
    *) ;;
    esac
}
play sqlite reports.md 'reports=/opt/korva/share/korva/reports    # the shipped files'
[[ $ours == "$XDG_CONFIG_DIRS/korva/reports" && ! -e $reports/our_certificate.html ]] || fail "ours is $ours"
pdf_says certificate.pdf 'Riverside Certificate Of Analysis' || fail 'the changed report was not printed'
for engine in postgresql sqlite; do
    plant=${plants[$engine]}
    block reports.md "UPDATE VQ_PrintButtonReportFile SET ReportFile = 'our_certificate.html' WHERE ReportID = '8001201';" |
        on $engine
    same 'our_certificate.html|certificate.html' on $engine "SELECT (SELECT ReportFile FROM VQ_PrintButtonReportFile
        WHERE ReportID = '8001201'), (SELECT ReportFile FROM VQ_PrintButtonReportFile WHERE ReportID = '8001201R')"
done

# The plant's letterhead with its logo, which every report then shows.
python3 - <<'PY'
import struct, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
rows = b"".join(b"\0" + b"\x1f\x3a\x5f" * 24 for _ in range(24))
open("logo.png", "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 24, 24, 8, 2, 0, 0, 0))
                             + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
PY
play sqlite reports.md 'sudo cp $reports/heading.html $ours/heading.html    # add <img src="logo.png"> to the copy'
rm certificate.pdf logo.png # which the working folder would otherwise give
eval "$(grep -m 1 'korva-script --desktop' "$docs/reports.md" | here)" >/dev/null
pdf_says certificate.pdf 'Our letterhead' || fail 'the letterhead was not changed'
# The logo is 24 pixels square; an image that is not found would print as a smaller icon.
[[ $(pdfimages -list certificate.pdf | awk '$3 == "image" && $4 == 24 && $5 == 24') ]] || fail 'the logo was not printed'

# The example of a report file, printed as the item specifications' report.
mkdir -p "$XDG_CONFIG_HOME/korva/reports"
block reports.md '<query name="specification">' >"$XDG_CONFIG_HOME/korva/reports/example.html"
cat >example.ks <<'KS'
demo
sql UPDATE VQ_PrintButtonReportFile SET ReportFile = 'example.html' WHERE ReportID = '8001301'
open TINItemSpec
press Print
pdf example
KS
"$opt/bin/korva-script" --desktop --shots . example.ks >/dev/null
pdf_says example.pdf 'Testing Item' || fail 'the example report was not printed'

# A workstation that several people share: the plant's folder first in $XDG_CONFIG_DIRS, before /etc/xdg.
mkdir -p "$work/plant-share/korva/reports"
sed 's|<h2>Tests</h2>|<h2>Tests of the shared folder</h2>|' "$XDG_CONFIG_HOME/korva/reports/example.html" \
    >"$work/plant-share/korva/reports/example.html"
mv "$XDG_CONFIG_HOME/korva/reports/example.html" "$XDG_CONFIG_DIRS/korva/reports/example.html"
XDG_CONFIG_DIRS=$work/plant-share:$XDG_CONFIG_DIRS "$opt/bin/korva-script" --desktop --shots . example.ks >/dev/null
pdf_says example.pdf 'Tests of the shared folder' || fail 'the shared folder was not searched first'

# Nothing in the documents was left out.
missing=$(blocks | sort -u | comm -23 - <(sort -u "$played"))
[[ -z $missing ]] || fail "blocks that this test does not play: $missing"
