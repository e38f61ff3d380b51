#!/usr/bin/env bash
# Runs both executables as a user would with wrong command lines and with --help: a wrong line
# exits with code 2 and one clear line on stderr, and the help names every flag with its default.
#   tests/scripts/FlagsTest.sh PISTI PISTI_SIM
set -uo pipefail
pisti="$1"
sim="$2"
failures=0
scratch="$(mktemp -d)"
trap 'chmod -R u+rwx "$scratch"; rm -rf "$scratch"' EXIT
touch "$scratch/file"

# program | arguments | first line of stderr
errors=(
    "$sim|--matches 2 --matches 3|pisti-sim: --matches is given more than once"
    "$sim|--user clever|pisti-sim: --user: expects random or greedy, not 'clever'"
    "$sim|--matches 0|pisti-sim: --matches: expects a positive whole number, not '0'"
    "$sim|--end-score=x|pisti-sim: --end-score: expects a positive whole number, not 'x'"
    "$sim|--seed 1 --seed 1|pisti-sim: --seed is given more than once"
    "$sim|--trace|pisti-sim: --trace needs a value"
    "$sim|--demo|pisti-sim: The following argument was not expected: --demo"
    "$sim|--monkey 0|pisti-sim: --monkey: expects a positive whole number, not '0'"
    "$sim|--monkey 5 --matches 2|pisti-sim: --matches excludes --monkey"
    "$sim|--from-start --monkey 5|pisti-sim: --from-start excludes --monkey"
    "$pisti|--size 0x5|pisti: --size: expects WIDTHxHEIGHT from 1 to 8192, not '0x5'"
    "$pisti|--renderer fast|pisti: --renderer: expects software or accelerated, not 'fast'"
    "$pisti|--after -1 --screenshot x.png|pisti: --after: expects a number of seconds, not '-1'"
    "$pisti|--demo --demo|pisti: --demo is given more than once"
    "$pisti|--demo --scene Game|pisti: --demo excludes --scene"
    "$pisti|--after 2|pisti: --after requires --screenshot"
    "$pisti|--popup ConfirmPopup|pisti: --popup requires --scene"
    "$pisti|--scene Start --popup Nothing|pisti: --popup: expects one of GameWonPopup, GameLostPopup, ConfirmPopup, InfoPopup, HiddenCardsPopup, ShopPopup, AvatarSelectPopup, SettingsPopup, not 'Nothing'"
    "$pisti|--no-such-flag|pisti: The following argument was not expected: --no-such-flag"
    # Valid numbers that would run for ever.
    "$sim|--end-score 2147483647|pisti-sim: --end-score expects a number from 1 to 10000, not 2147483647"
    "$sim|--end-score 99999999999|pisti-sim: --end-score expects a number from 1 to 10000, not 99999999999"
    "$pisti|--screenshot x.png --after 1e308|pisti: --after expects seconds from 0 to 3600, not 1e+308"
    "$pisti|--screenshot x.png --after 9223372036854775808|pisti: --after expects seconds from 0 to 3600, not 9.223372036854776e+18"
    # The simulator's saves are its results: it refuses a data folder that cannot hold them.
    "$sim|--data-dir $scratch/file|pisti-sim: --data-dir: '$scratch/file' is not a folder"
    "$sim|--data-dir $scratch/file/below|pisti-sim: --data-dir: cannot use the folder '$scratch/file/below': Not a directory"
)
# Permissions do not hold root back, so these folders are only unusable for another user.
if [ "$(id -u)" -ne 0 ]; then
    mkdir "$scratch/read-only" "$scratch/closed"
    chmod 555 "$scratch/read-only"
    chmod 000 "$scratch/closed"
    errors+=(
        "$sim|--data-dir $scratch/read-only|pisti-sim: --data-dir: cannot read and write the folder '$scratch/read-only': Permission denied"
        "$sim|--data-dir $scratch/closed|pisti-sim: --data-dir: cannot read and write the folder '$scratch/closed': Permission denied"
    )
fi
# The environment's resources folder is checked as --resources is.
stderr="$(PISTI_RESOURCES="$scratch/missing" "$sim" --matches 1 2>&1 >/dev/null)"
status=$?
if [ "$status" -ne 2 ] || [ "${stderr%%$'\n'*}" != "pisti-sim: \$PISTI_RESOURCES: '$scratch/missing' is not a folder" ]; then
    echo "FAIL: PISTI_RESOURCES naming a missing folder: status $status, '$stderr'"
    failures=$((failures + 1))
fi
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
check_help "$pisti" --help --data-dir --resources --seed --verbose --demo --scene --popup --screenshot --after --size --renderer \
    --bench-startup
check_help "$sim" --help --data-dir --resources --seed --verbose --matches --user --end-score --trace --from-start \
    --monkey

if ((failures)); then
    echo "$failures case(s) failed"
    exit 1
fi
echo "all ${#errors[@]} wrong lines refused; both helps complete"
