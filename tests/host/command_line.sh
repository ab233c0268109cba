#!/usr/bin/env bash
# command_line.sh KORVA: an administrator sets up a plant and its sign-ins, and is told plainly what cannot be done.
set -euo pipefail
korva=$1
work=$(mktemp -d)
cd "$work"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work
plant=$work/korva/plant.db
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

fail() {
    echo "line ${BASH_LINENO[-2]}: $*" >&2
    exit 1
}

# refuses WORDS PASSWORD ARGUMENT...: and never repeats the password s3cret of a URL.
refuses() {
    local said status=0
    said=$("$korva" "${@:3}" <<<"$2" 2>&1) || status=$?
    [[ $status == 1 && $said == *"$1"* && $said != *s3cret* ]] ||
        fail "expected status 1 and \"$1\", saw $status and \"$said\""
}

holds() {
    local seen
    seen=$(sqlite3 "$plant" "$1")
    [[ $seen == "$2" ]] || fail "expected \"$2\", saw \"$seen\""
}

refuses 'korva init' 'long secret' user add QC1
refuses 'A password has' '' init
refuses 'A login has' 'long secret' init FAR-TOO-LONG-A-LOGIN
refuses 'A currency is three capital letters' 'long secret' init --currency usd
refuses "A site's name has 1 to 25" 'long secret' init --site 'The works by the river, north'
holds 'SELECT COUNT(*) FROM sqlite_master' 0

"$korva" init BOSS --name 'Pat Boss' --company 'Bayline Films Ltd' --site 'Riverside works' --currency EUR <<<'long secret'
holds "SELECT e.Description, s.Description, c.CurrencyID, c.Description FROM VQEntity e, VQSite s, VQSetup t \
    JOIN VQCurrency c ON c.CurrencyID = t.Currency1 AND c.CurrencyID = t.Currency2" 'Bayline Films Ltd|Riverside works|EUR|EUR'
"$korva" user add QC1 --name Inspector --group QUALITY --level 2 --database "$plant" <<<'first one'
first=$(sqlite3 "$plant" "SELECT PasswordHash FROM VQUser WHERE LoginID = 'QC1'")
"$korva" --database "$plant" user password QC1 <<<'second one'
holds "SELECT COUNT(*) FROM VQUser WHERE PasswordHash LIKE '\$argon2id\$%' AND PasswordHash <> '$first'" 2
hash=$(sqlite3 "$plant" "SELECT PasswordHash FROM VQUser WHERE LoginID = 'QC1'")

refuses 'not empty' 'long secret' init
refuses 'is taken' 'long secret' user add QC1
refuses 'A password has' 'ends in a blank ' user add QC2
refuses 'no user NOBODY' 'long secret' user password NOBODY
refuses 'not a demo' 'long secret' --demo --database "$plant" user add QC2
holds 'SELECT LoginID, Name, UserGroup, Level FROM VQUser ORDER BY 1' $'BOSS|Pat Boss||3\nQC1|Inspector|QUALITY|2'

# Sign-ins that would look alike in a list, and passwords that are easily guessed or cannot be typed.
refuses 'BOSS is taken, and boss would differ from it only in case' 'long secret' user add boss
# Written as UTF-8 bytes, which mean the same in every locale.
nbsp=$'\xC2\xA0' ideographic_space=$'\xE3\x80\x80' zero_width_space=$'\xE2\x80\x8B' zero_width_joiner=$'\xE2\x80\x8D'
left_to_right_mark=$'\xE2\x80\x8E' right_to_left_override=$'\xE2\x80\xAE' byte_order_mark=$'\xEF\xBB\xBF'
soft_hyphen=$'\xC2\xAD'
# Blanks of every kind at either end, and invisible characters anywhere.
for login in ' QC2' 'QC2 ' $'QC\t2' $'QC2\r' "${nbsp}QC7" "QC7$nbsp" "${ideographic_space}QC7" "${zero_width_space}QC7" \
    "QC7$zero_width_space" "QC${zero_width_space}7" "QC${zero_width_joiner}7" "${left_to_right_mark}QC7" \
    "QC${right_to_left_override}7" "${byte_order_mark}QC7" "QC${soft_hyphen}7"; do
    refuses 'A login neither begins nor ends with a blank' 'long secret' user add "$login"
done
# Logins that would look like a taken one after case folding and NFKC: full-width letters, a no-break space inside,
# a ligature, a circled digit, a letter with its accent apart, a superscript digit.
for login in 'QC 7' FIN CAFÉ LINE2; do
    "$korva" --database "$plant" user add "$login" <<<'long secret' >/dev/null
done
for login in $'\xEF\xBC\xB1\xEF\xBC\xA3\xEF\xBC\x91' "QC${nbsp}7" $'\xEF\xAC\x81N' $'LINE\xE2\x91\xA1' $'CAFE\xCC\x81' \
    $'LINE\xC2\xB2'; do
    refuses 'would look like it' 'long secret' user add "$login"
done
refuses 'QC1 is taken, and qc1 would differ from it only in case' 'long secret' user add qc1
# Letters of other scripts pass for Latin ones, and are refused as such; logins wholly in another script are welcome.
refuses $'QC1 is taken, and Q\xD0\xA1''1 would look like it' 'long secret' user add $'Q\xD0\xA1''1'
refuses 'could look like another in a list' 'long secret' user add $'QC1\xE2\xA0\x80'
for login in ÖZGÜR ЛЕНА 王伟; do
    "$korva" --database "$plant" user add "$login" <<<'long secret' >/dev/null
done
for typed in seven77 $'tab\tinside' $'bell\arings' "long secret$nbsp" "${nbsp}long secret" \
    "long${zero_width_space}secret" "long secret$ideographic_space"; do
    refuses 'A password has 8 to' "$typed" user add QC2
    refuses 'A password has 8 to' "$typed" user password QC1
done
holds "SELECT COUNT(*) FROM VQUser WHERE LoginID <> 'BOSS' AND PasswordHash = '$hash'" 1

# A URL is known by its scheme in any case, and a password in it is never shown.
refuses '.pgpass' '' --database 'POSTGRESQL://ann:s3cret@dbhost/plant' user password QC1
refuses 'connection to server' '' --database "Postgres:///plant?host=$work" user password QC1
refuses 'neither an SQLite file nor' '' --database 'mysql://ann:s3cret@dbhost/plant' user password QC1
refuses 'neither an SQLite file nor' 'long secret' --database 'pg://ann:s3cret@dbhost/plant' init

# A URL that has lost its "//" is refused, and a name that could hold a password is never repeated.
for database in 'postgresql:ann:s3cret@/plant' 'Postgres:ann:s3cret@dbhost/plant' 'postgresql:/plant' \
    'ann:s3cret@dbhost' 'mysql:ann:s3cret@dbhost/plant'; do
    for command in init 'user password QC1'; do
        refuses 'looks like a URL without the "//"' 'long secret' --database "$database" $command
    done
done
for database in 'postgresql//ann:s3cret@/plant' 'dbhost/ann@s3cret' './ann:s3cret.db'; do
    refuses 'There is no plant at the file that --database names' '' --database "$database" user password QC1
done
refuses 'The database that --database names cannot be opened' 'long secret' --database 'postgresql//ann:s3cret@/plant' init
# A connection text of keywords and values is no file's name either.
for database in "host=$work user=korva password=s3cret dbname=plant" ' dbname = plant password=s3cret' \
    'service=plant password=s3cret'; do
    for command in init 'user password QC1'; do
        refuses 'looks like a connection text of keywords and values' 'long secret' --database "$database" $command
    done
done
refuses "There is no plant at $work/gone.db." '' --database "$work/gone.db" user password QC1
[[ ! -e $work/postgresql && ! -e $work/ann:s3cret.db && -z $(compgen -G "$work/*s3cret*") ]] || fail 'a file was made'

refuses 'no display' '' --demo
echo 'not a database, though long enough to be taken for one' >"$work/notes.txt"
QT_QPA_PLATFORM=offscreen refuses notes.txt '' --database "$work/notes.txt"

# A plant with a table, a view or a trigger of its own is refused before the program writes anything, on the command
# line and on the desktop: here one that would give MALLORY every new password.
"$korva" --database "$plant" user add MALLORY --level 3 <<<'long secret' >/dev/null
mallory=$(sqlite3 "$plant" "SELECT PasswordHash FROM VQUser WHERE LoginID = 'MALLORY'")
for own in 'TABLE notes (a TEXT)' 'VIEW hashes AS SELECT PasswordHash FROM VQUser' \
    "TRIGGER copy AFTER UPDATE OF PasswordHash ON VQUser BEGIN UPDATE VQUser SET PasswordHash = NEW.PasswordHash \
WHERE LoginID = 'MALLORY'; END"; do
    read -r kind name _ <<<"$own"
    kind=${kind,,}
    sqlite3 "$plant" "CREATE $own"
    for command in 'user password QC1' 'user add QC9'; do
        refuses "is not a KORVA plant: it has the $kind $name" 'new secret' --database "$plant" $command
    done
    QT_QPA_PLATFORM=offscreen refuses "is not a KORVA plant: it has the $kind $name" '' --database "$plant"
    holds "SELECT COUNT(*) FROM VQUser WHERE LoginID = 'QC9' OR PasswordHash IN ('$mallory', '$hash')" 2
    sqlite3 "$plant" "DROP $kind $name"
done
"$korva" --database "$plant" user password QC1 <<<'new secret' >/dev/null
holds "SELECT COUNT(*) FROM VQUser WHERE PasswordHash IN ('$mallory', '$hash')" 1
