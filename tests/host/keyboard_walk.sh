#!/usr/bin/env bash
# keyboard_walk.sh KORVA: the README's first tour by keys alone, from the main window to an approved, printed sheet.
set -euo pipefail
korva=$1
source "$(dirname "$0")/real_keys.bash"
sheet="SELECT s.QtyAccepted, s.QtyRejected, group_concat(a.ApproverID || '=' || a.Approved), s.Printed \
    FROM INItemInspectSheet s JOIN INItemInspectSheetApproval a ON a.LaNo = s.LaNo WHERE s.ItemID = 'RM-ADH'"

printed_files() { find "$work" -maxdepth 2 -name 'Inspection Sheet *.pdf' | wc -l; }

sign_in_and_open_sheets() {
    start --demo
    text "$1" && keys Return
    in_front 'KORVA - Demo plant'
    main=$(front_window)
    keys alt+q i
    in_front 'Inspection Sheet'
}

on_own_display

# The inspector: a new sheet for the adhesive of receipt TI 5507.
sign_in_and_open_sheets QC1
keys Insert
in_front 'Record Will Be Added'
keys Tab && text I && keys Tab F4
in_front 'Select Receiving No'
# Sorted by its last column, the manual reference, the list can be searched by it.
keys ctrl+Left alt+s && text 'TI 5507' && keys Return Return
in_front 'Record Will Be Added'
keys Tab F4
in_front 'Select Receiving LineNo'
keys Return
in_front 'Record Will Be Added'
stored "SELECT count(*) FROM INItemInspectSheetDtl d JOIN INItemInspectSheet s ON s.LaNo = d.LaNo WHERE s.ItemID = 'RM-ADH'" 3

# Past the unit and the three dates to the results; Enter opens a line on its first sample.
keys Tab Tab Tab Tab
for result in 9 75 99.5; do
    keys Return
    in_front 'Record Will Be Changed'
    text $result && keys Return
    in_front 'Record Will Be Added'
    keys Down
done
keys Tab ctrl+a && text 40 && keys Tab Return
in_front 'Inspection Sheet'
keys alt+a
stored "$sheet" '40|10|QC1=1,QC2=0|0'
keys alt+x
in_front 'KORVA - Demo plant'
leave

# The manager finds the adhesive's sheet by its item, as the list opens sorted by it, approves it and prints it into a
# PDF file, as there is no printer.
sign_in_and_open_sheets QC2
keys alt+s && text RM-ADH && keys Return alt+a
stored "$sheet" '40|10|QC1=1,QC2=1|0'
keys alt+r
in_front Print
keys Return
stored "$sheet" '40|10|QC1=1,QC2=1|1'
eventually 1 printed_files
# Reprint now stands where Print stood, and answers the same key.
keys alt+r
in_front Print
keys Escape
in_front 'Inspection Sheet'
eventually 1 printed_files
keys alt+x
leave
