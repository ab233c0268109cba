#!/usr/bin/env bash
# real_keys.sh KORVA: a person works the real program by keyboard alone, typing faster than it can answer.
set -euo pipefail
korva=$1
source "$(dirname "$0")/real_keys.bash"

open_reasons() {
    turn_to "$main"
    keys alt+s r
    in_front 'Reason Of Reject'
}

on_own_display

start --demo
keys Return
in_front 'KORVA - Demo plant'
main=$(front_window)
open_reasons
first=$(front_window)
open_reasons
second=$(front_window)

# Add two reasons without waiting for either form.
keys Insert && text 71 && keys Tab && text 'Gels in the film' && keys Tab Return
keys Insert && text 72 && keys Tab && text 'Zigzag edge' && keys Tab Return
stored 'SELECT ReasonID, Description FROM VQReason WHERE ReasonID > 70 ORDER BY 1' $'71|Gels in the film\n72|Zigzag edge'
eventually "$second" front_window

# A form that is open in one list does not hold up the other, which has caught up on coming to the front.
keys Insert
in_front 'Record Will Be Added'
turn_to "$first"
keys End Up Return Tab ctrl+a && text 'Gels and specks' && keys Tab Return
stored 'SELECT Description FROM VQReason WHERE ReasonID = 71' 'Gels and specks'
eventually "$first" front_window

# Sort by description, downwards: the first row is the one with Z.
keys alt+s Tab Down Tab space space alt+s Down Home Return Tab ctrl+a && text 'Zigzag seam' && keys Tab Return
stored 'SELECT Description FROM VQReason WHERE ReasonID = 72' 'Zigzag seam'
eventually "$first" front_window

# Search, and delete what was found.
keys alt+s && text SPECKS && keys Return Delete
in_front 'Update the VQReason File'
keys Return
stored 'SELECT ReasonID FROM VQReason WHERE ReasonID > 70' 72
eventually "$first" front_window
leave # with both lists and a form still open

# A real plant asks for the password.
"$korva" init <<<'open sesame'
start
text ADMIN && keys Tab && text 'open says me' && keys Return
in_front 'Sign-in refused'
keys Return && text 'open sesame' && keys Return
in_front KORVA
main=$(front_window)
leave
