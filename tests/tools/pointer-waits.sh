#!/usr/bin/env bash
# The waits that the pointer's walks share, played without a desktop: the taps and the screen's settling do nothing,
# and the condition comes to hold at a given check. A wait ends well however late the condition holds within its
# time, and one that it never meets stops the walk with a word that names what it waited for. A window that cannot be
# read is not taken for a dimmed one, a journal not written yet counts nothing, a screen that never stands still
# stops the walk rather than letting it tap on, and a virtual desktop that ends before it answers makes way for another.
#
#   tests/tools/pointer-waits.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
# The walks' helpers skip, as the tests' "skipped", where the desktop's programs are missing.
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "Xvfb or xdotool is not installed"
    exit 77
fi

programs=$(mktemp -d)
trap 'rm -rf "$programs"' EXIT
for program in zandrel zandrel-service zandrel-still; do
    printf '#!/bin/sh\nexit 0\n' >"$programs/$program"
    chmod +x "$programs/$program"
done

# walk WAIT HOLDS_AT: a walk that waits, by WAIT, for a condition that holds from its HOLDS_AT-th check on (never
# when 0, and then for a second only, but for a desktop); it prints "returned" if the wait returned.
walk() {
    local patience=60
    # A desktop's wait ends once its server has ended, so it needs no short patience to stop; a second of it may be
    # over at once, as the shell counts whole seconds.
    [[ $1 == desktop ]] || (($2 > 0)) || patience=1
    WAIT_SECONDS=$patience bash -c '
        set -euo pipefail
        source scripts/pointer.sh "$1"
        mkdir -p "$home" && : >"$home/host.log"
        eval "real_$(declare -f settle)"
        tap() { :; }; settle() { :; }; back() { :; }
        # still EXIT_CODE: a window whose settling ends so, 1 for one that never stands still.
        still() {
            mkdir -p "$work/still" && printf "#!/bin/sh\nexit %s\n" "$1" >"$work/still/zandrel-still"
            chmod +x "$work/still/zandrel-still"
            bin=$work/still window=1 scale=1 WIDTH=1080 HEIGHT=1920
        }
        checks=$work/checks
        holds() { echo >>"$checks"; (($2 > 0 && $(wc -l <"$checks") >= $2)); }
        case $3 in
        taps) taps_until "the pack" "holds x $2" 10 20 ;;
        two-points) taps_until "the pack" "holds x $2" 10 20 30 40 ;;
        from-lobby) from_lobby_taps_until "the pack" "holds x $2" 10 20 ;;
        backs) backs_until "the lobby" "holds x $2" ;;
        unread-window) lightness() { return 2; }; until_so "the sheet" sheet_shown ;;
        no-journal) rm "$home/host.log"; (($(event open_book_cover) == 0)) ;;
        settled) still 0; real_settle 10 20 30 40 ;;
        unsettled) still 1; real_settle 10 20 30 40 ;;
        # A desktop whose server ends at once, as one that lost its display to another, until the given try.
        desktop)
            unset POINTER_DISPLAY
            at=$2
            Xvfb() { holds x "$at" || exit 1; echo 99 >&3; exec sleep 30; }
            xdotool() { :; }
            start_desktop
            [[ $DISPLAY == :99 ]] ;;
        esac
        echo returned' walk "$programs" "$2" "$1" 2>&1
}

failures=0
# wait, the check at which the condition holds, and what the walk says.
while read -r wait holds_at expected; do
    said=$(walk "$wait" "$holds_at") || true
    if [[ $said != *"$expected"* ]]; then
        echo "$wait, holding at check $holds_at: expected \"$expected\", the walk said:"$'\n'"$said"
        failures=$((failures + 1))
    fi
done <<'CASES'
taps 1 returned
taps 2 returned
taps 3 returned
taps 4 returned
two-points 3 returned
two-points 4 returned
from-lobby 3 returned
backs 1 returned
backs 5 returned
taps 0 tapped for 1 s in vain for the pack
from-lobby 0 tapped for 1 s in vain for the pack
backs 0 pressed the back key for 1 s in vain for the lobby
unread-window 0 waited 1 s in vain for the sheet
no-journal 1 returned
settled 1 returned
unsettled 0 the screen at (10 20 30 40) in the phone's units kept changing for 1 s
desktop 1 returned
desktop 3 returned
desktop 0 the virtual desktop ended before it answered, 3 times
CASES
((failures == 0)) || exit 1
echo "Every wait returned once its condition held, and stopped the walk naming it when it never did"
