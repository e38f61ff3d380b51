#!/usr/bin/env bash
# Runs both executables as a user would with wrong command lines and with --help: a wrong line
# exits with code 2 and one clear line on stderr, and the help names every flag with its default.
#   tests/scripts/FlagsTest.sh PISTI PISTI_SIM
set -uo pipefail
pisti="$1"
sim="$2"
failures=0

# program | arguments | first line of stderr
errors=(
    "$sim|--matches 2 --matches 3|pisti-sim: --matches is given more than once"
    "$sim|--user clever|pisti-sim: --user: expects random or greedy, not 'clever'"
    "$sim|--matches 0|pisti-sim: --matches: expects a positive whole number, not '0'"
    "$sim|--end-score=x|pisti-sim: --end-score: expects a positive whole number, not 'x'"
    "$sim|--seed 1 --seed 1|pisti-sim: --seed is given more than once"
    "$sim|--trace|pisti-sim: --trace needs a value"
    "$sim|--demo|pisti-sim: The following argument was not expected: --demo"
    "$pisti|--size 0x5|pisti: --size: expects WIDTHxHEIGHT from 1 to 8192, not '0x5'"
    "$pisti|--renderer fast|pisti: --renderer: expects software or accelerated, not 'fast'"
    "$pisti|--after -1 --screenshot x.png|pisti: --after: expects a number of seconds, not '-1'"
    "$pisti|--demo --demo|pisti: --demo is given more than once"
    "$pisti|--demo --scene Game|pisti: --demo excludes --scene"
    "$pisti|--after 2|pisti: --after requires --screenshot"
    "$pisti|--popup ConfirmPopup|pisti: --popup requires --scene"
    "$pisti|--scene Start --popup Nothing|pisti: --popup: expects one of GameWonPopup, GameLostPopup, ConfirmPopup, InfoPopup, HiddenCardsPopup, not 'Nothing'"
    "$pisti|--no-such-flag|pisti: The following argument was not expected: --no-such-flag"
)
for entry in "${errors[@]}"; do
    IFS='|' read -r program arguments expected <<<"$entry"
    # shellcheck disable=SC2086 # the arguments are split on purpose
    stderr="$("$program" $arguments 2>&1 >/dev/null)"
    status=$?
    first="${stderr%%$'\n'*}"
    if [ "$status" -ne 2 ] || [ "$first" != "$expected" ]; then
        echo "FAIL: $(basename "$program") $arguments: status $status, first line '$first'; expected 2, '$expected'"
        failures=$((failures + 1))
    fi
done

# Every flag of each executable is in its help, with the default where it has one.
check_help() {
    local program="$1"
    shift
    local help
    help="$("$program" --help)" || { echo "FAIL: $(basename "$program") --help exits with $?"; failures=$((failures + 1)); }
    for flag in "$@"; do
        # The flag's entry: its line and the lines its text wraps onto.
        local line
        line="$(awk -v flag="$flag" '
            $1 == flag || $1 == "-h," flag { found = 1; print; next }
            found && /^ +[^ -]/ { print; next }
            { found = 0 }' <<<"$help")"
        if [ -z "$line" ]; then
            echo "FAIL: $(basename "$program") --help does not list $flag"
            failures=$((failures + 1))
        elif [ "$flag" != --help ] && ! grep -q default <<<"$line"; then
            echo "FAIL: $(basename "$program") --help gives no default for $flag: $line"
            failures=$((failures + 1))
        fi
    done
}
check_help "$pisti" --help --data-dir --resources --seed --demo --scene --popup --screenshot --after --size --renderer \
    --bench-startup
check_help "$sim" --help --data-dir --resources --seed --matches --user --end-score --trace

if ((failures)); then
    echo "$failures case(s) failed"
    exit 1
fi
echo "all ${#errors[@]} wrong lines refused; both helps complete"
