#!/usr/bin/env bash
# workstation_role.sh KORVA KORVA-SCRIPT: a role that "korva grant" made a workstation's plays the README's tour, and
# can neither raise a level, set a password, add a user, change or delete a log line, nor make a table or a trigger;
# nor can its reports end another session of it.
set -euo pipefail
korva=$1
script=$2
tour=$(realpath "$(dirname "$0")/readme_tour.ks")
server=${KORVA_TEST_POSTGRESQL:?runs beside the PostgreSQL of ./check}
work=$(mktemp -d)
cd "$work"
export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME/korva/reports"

admin() {
    local url=$1 statement
    for statement in "${@:2}"; do psql --no-psqlrc --quiet --set ON_ERROR_STOP=1 --command "$statement" "$url"; done
}
in_database() { sed "s|/[^/?]*?|/$1?|" <<<"$server"; }
as_role() { sed "s|//[^@]*@|//$1@|" <<<"$2"; }
sleeper=
cleanup() {
    [[ -z $sleeper ]] || kill "$sleeper" 2>/dev/null || true
    admin "$server" 'DROP DATABASE IF EXISTS korva_granted WITH (FORCE)' \
        'DROP DATABASE IF EXISTS korva_granted_tour WITH (FORCE)' 'DROP ROLE IF EXISTS korva_station'
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "line ${BASH_LINENO[-2]}: $*" >&2
    exit 1
}

admin "$server" 'CREATE ROLE korva_station LOGIN' 'CREATE DATABASE korva_granted' 'CREATE DATABASE korva_granted_tour'
owner=$(in_database korva_granted)
station=$(as_role korva_station "$owner")

# The tour, played as the workstation's role in a demo plant that the owner made and granted.
"$script" --database "$(in_database korva_granted_tour)" --workstation korva_station "$tour" ||
    fail 'the tour failed as a workstation'

# A plant of the owner's, granted twice as after an upgrade.
"$korva" --database "$owner" init <<<'long secret' >/dev/null
"$korva" --database "$owner" grant korva_station >/dev/null
said=$("$korva" --database "$owner" grant korva_station) || fail "granted once only: $said"
[[ $said == 'The role korva_station may now work at a workstation, and its reports read as korva_report.' ]] ||
    fail "grant said: $said"

# What the program writes, the role writes too; an added log line is kept.
as_station() { PGOPTIONS=--client-min-messages=warning psql --no-psqlrc --quiet --set ON_ERROR_STOP=1 \
    --tuples-only --no-align --command "$1" "$station" 2>&1; }
as_station "INSERT INTO VQUserRights (LoginID, SecurityName, Mask) VALUES ('ADMIN', 'TCalendar', 1);
    UPDATE VQUserRights SET Mask = 3; DELETE FROM VQUserRights;
    INSERT INTO VQExceptionLog (Sys, EventStr) VALUES (1, 'Approved GR0001')" >/dev/null || fail 'a write was refused'

# What it may not do, each refused by the server.
while IFS= read -r statement; do
    said=$(as_station "$statement") && fail "allowed: $statement"
    [[ $said == *'permission denied'* ]] || fail "$statement: $said"
done <<'SQL'
UPDATE VQUser SET Level = 3 WHERE LoginID = 'ADMIN'
UPDATE VQUser SET PasswordHash = (SELECT PasswordHash FROM VQUser WHERE LoginID = 'ADMIN')
INSERT INTO VQUser (LoginID, Name, Level) VALUES ('EVIL', 'Evil', 3)
DELETE FROM VQUser
UPDATE VQExceptionLog SET EventStr = 'nothing happened'
DELETE FROM VQExceptionLog
TRUNCATE VQExceptionLog
CREATE TABLE kept (x INTEGER)
CREATE TEMPORARY TABLE kept (x INTEGER)
CREATE SCHEMA own
CREATE FUNCTION kept() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN RETURN NULL; END'
CREATE TRIGGER kept AFTER INSERT ON VQConfig FOR EACH STATEMENT EXECUTE FUNCTION suppress_redundant_updates_trigger()
SQL
[[ $(as_station 'SELECT count(*) FROM VQExceptionLog') == 1 ]] || fail 'the log line is not kept'

# Nor through the program; each refusal names who may.
for command in 'user add EVIL --level 3' 'user password ADMIN'; do
    # shellcheck disable=SC2086
    said=$("$korva" --database "$station" $command <<<'long secret' 2>&1) && fail "korva $command: $said"
    [[ $said == *'Only the role korva, which owns the plant'*'the role korva_station may only read the users'* ]] ||
        fail "korva $command: $said"
done
said=$("$korva" --database "$station" init <<<'long secret' 2>&1) && fail "init as the station: $said"
[[ $said == *'is not empty, so it is left as it is'* ]] || fail "init as the station: $said"
said=$("$korva" --database "$station" grant korva_station 2>&1) && fail "granted by itself: $said"
[[ $said == *'Only the role korva, which owns the plant'*'may grant'* ]] || fail "grant as the station: $said"
said=$("$korva" --database plant.db grant korva_station 2>&1) && fail "granted on SQLite: $said"
[[ $said == *'An SQLite plant has no roles to grant'* ]] || fail "grant on SQLite: $said"
[[ $(as_station "SELECT count(*) FROM VQUser WHERE Level = 3") == 1 ]] || fail 'a user was added or raised'

# A report that would end every other session of the role is refused by the server, and the session lives on.
PGAPPNAME=korva_other psql --no-psqlrc --quiet --command 'SELECT pg_sleep(600)' "$station" >/dev/null 2>&1 &
sleeper=$!
others="FROM pg_stat_activity WHERE usename = session_user AND application_name = 'korva_other'"
for _ in $(seq 100); do
    [[ $(as_station "SELECT count(*) $others") == 0 ]] || break
    sleep 0.1
done
cat >"$XDG_CONFIG_HOME/korva/reports/ending.html" <<HTML
<query name="ended">
SELECT pg_terminate_backend(pid) AS Ended $others
</query>
<title>Ended</title>
{{#ended}}{{Ended}}{{/ended}}
HTML
"$script" --database "$(in_database korva_granted_tour)" --workstation korva_station - <<'KS' ||
demo
sql UPDATE VQ_PrintButtonReportFile SET ReportFile = 'ending.html' WHERE ReportID = '8001301'
open TINItemSpec
press Print
message "Report 8001301 (ending.html), query \"ended\": must be a member of the role whose process is being terminated ..."
KS
    fail 'the report was not refused'
kill -0 "$sleeper" 2>/dev/null || fail 'the report ended the other session'
# The role itself could have ended it.
[[ $(as_station "SELECT pg_terminate_backend(pid) $others") == t ]] || fail 'the role cannot end its own session'
wait "$sleeper" && fail 'the other session was not ended'
sleeper=
