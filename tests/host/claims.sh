#!/usr/bin/env bash
# claims.sh KORVA: the plant's owner lists the documents being changed, and ends a claim whose holder is away. A claim
# whose process has ended is put back as soon as the plant is opened.
set -euo pipefail
korva=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
plant=$work/plant.db
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

fail() {
    echo "line ${BASH_LINENO[-2]}: $*" >&2
    exit 1
}

holds() {
    local seen
    seen=$(sqlite3 "$plant" "$1")
    [[ $seen == "$2" ]] || fail "expected \"$2\", saw \"$seen\""
}

"$korva" --database "$plant" init <<<'long secret' >/dev/null

# Two certificates, each changed by a form before OK: one on a machine that cannot be asked, one whose process is gone.
sqlite3 "$plant" "
    INSERT INTO INItemCaHdr (CaNo, TrNo, Remark) VALUES (1, 'CA001', 'as saved'), (2, 'CA002', 'as saved');
    INSERT INTO INItemCaDtl (CaNo, Seq, Result_) VALUES (1, 1, '340.2'), (2, 1, '9');
    INSERT INTO MF_DocumentClaim (ClaimID, Kind, DocKey, Number, IsNew, LoginID, Workstation, Since, Holder, Form)
        VALUES (7, 1, '1', 'CA001', 0, 'QC1', 'bench-2', '2024-03-15 14:05:00', 'process far-away 1 1', 'a'),
               (8, 1, '2', 'CA002', 0, 'QC2', 'bench-3', '2024-03-15 14:06:00', 'process $(hostname) 999999999 1', 'b');
    INSERT INTO MF_ClaimKeptCaHdr SELECT 7, * FROM INItemCaHdr WHERE CaNo = 1;
    INSERT INTO MF_ClaimKeptCaHdr SELECT 8, * FROM INItemCaHdr WHERE CaNo = 2;
    INSERT INTO MF_ClaimKeptCaDtl SELECT 7, * FROM INItemCaDtl WHERE CaNo = 1;
    INSERT INTO MF_ClaimKeptCaDtl SELECT 8, * FROM INItemCaDtl WHERE CaNo = 2;
    UPDATE INItemCaHdr SET Remark = 'half changed';
    UPDATE INItemCaDtl SET Result_ = '999';"

listed=$("$korva" --database "$plant" claims)
[[ $listed == *"7  CA001"*"Certificate"*"QC1"*"bench-2"*"2024-03-15 14:05:00"* && $listed != *CA002* ]] ||
    fail "expected claim 7 alone, saw: $listed"
holds "SELECT Remark, Result_ FROM INItemCaHdr JOIN INItemCaDtl USING (CaNo) ORDER BY CaNo" $'half changed|999\nas saved|9'
holds "SELECT COUNT(*) FROM MF_ClaimKeptCaDtl" 1

status=0
said=$("$korva" --database "$plant" claims end 9 2>&1) || status=$?
[[ $status == 1 && $said == *"There is no claim 9"* ]] || fail "expected no claim 9, saw $status and \"$said\""

USER=owner "$korva" --database "$plant" claims end 7 >/dev/null
holds "SELECT Remark, Result_ FROM INItemCaHdr JOIN INItemCaDtl USING (CaNo) ORDER BY CaNo" $'as saved|340.2\nas saved|9'
holds "SELECT COUNT(*) FROM MF_DocumentClaim UNION ALL SELECT COUNT(*) FROM MF_ClaimKeptCaHdr" $'0\n0'
holds "SELECT EventStr, Submenu FROM VQExceptionLog" \
    'Supervisor (owner) ended the change by QC1 of transaction no CA001|Certificate of Analysis'
[[ $("$korva" --database "$plant" claims) == "No document is being changed." ]] || fail "claims are left"
