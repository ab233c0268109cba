# Sourced by the tests that play what the documents in docs/ tell an administrator to do. Needs $docs and fail.

# block_of DOCUMENT FIRST-LINE: the fenced block of the document that begins with that line, as it stands.
block_of() {
    local found
    found=$(awk -v first="$2" '
        /^```/ { if (taking) exit; open = !open; fresh = 1; next }
        open && fresh { fresh = 0; if ($0 == first) taking = 1 }
        taking { print }' "$docs/$1")
    [[ -n $found ]] || fail "$1 has no block that begins with \"$2\""
    printf '%s\n' "$found"
}

# pdf_says FILE TEXT: the PDF's text holds TEXT. Read whole before matching: under pipefail a grep -q that stops at
# the first match leaves its writer to die of a broken pipe, which fails the pipe at random.
pdf_says() {
    local text
    text=$(pdftotext "$1" -)
    [[ $text == *"$2"* ]]
}
