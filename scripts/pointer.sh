# shellcheck shell=bash
# What the walks that play the built game by the pointer share: a virtual desktop, the service and the game in a
# window of it, taps in the phone's units, and ways to wait for what a tap did instead of sleeping on it.
#
#   source scripts/pointer.sh PROGRAM_FOLDER     then: start_desktop, start_service, start_game, tap, ...
# Exits with 77, the tests' "skipped", without Xvfb and xdotool or the programs.

readonly SKIPPED=77 WAIT_SECONDS=${WAIT_SECONDS:-60} SCREEN_WIDTH=1080 SCREEN_HEIGHT=1920
bin=$(realpath "${1:?the folder of the built programs}")
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "Xvfb or xdotool is not installed"
    exit $SKIPPED
fi
for program in zandrel zandrel-service zandrel-still; do
    [[ -x $bin/$program ]] || { echo "$program is not built in $bin"; exit $SKIPPED; }
done

work=$(mktemp -d)
home=$work/home
started=()
# Where the walk is: its last step, and what it is waiting or tapping for now, for the word on a stop.
last_step="the start, before the first step"
doing=""
reported=0
# A command that fails where the walk does not test it ends the walk by `set -e`, in a function or a command's
# substitution as much as in the walk itself; it is noted here, for the word that the exit then gives. Where a function
# failed, the last command is one run inside it, so the word names the line and the calls that led there too.
failed_command=""
set -o errtrace
trap 'note_failed $? "$BASH_COMMAND" $LINENO' ERR
note_failed() {
    local i calls="" in source_file
    for ((i = 1; i < ${#FUNCNAME[@]}; i++)); do
        in=" of ${FUNCNAME[i]} in"
        [[ ${FUNCNAME[i]} != main ]] || in=" of"
        if ((i == 1)); then calls+=", line $3$in"; else calls+=", called from line ${BASH_LINENO[i - 1]}$in"; fi
        source_file=${BASH_SOURCE[i]-the walk}
        calls+=" ${source_file##*/}"
    done
    failed_command="$2 (code $1$calls)"
}
finish() {
    local code=$?
    trap - ERR
    ((code == 0 || reported)) || stopped "the walk stopped with code $code${failed_command:+ at $failed_command}"
    ((${#started[@]} == 0)) || kill "${started[@]}" 2>/dev/null || true
    wait
    rm -rf "$work"
}
trap finish EXIT
# A walk that is ended from outside says so too.
trap 'failed_command="the signal TERM"; exit 143' TERM
trap 'failed_command="the signal INT"; exit 130' INT

# stopped WHY: tells why and where the walk stops, and the last that the phone and the game wrote.
stopped() {
    reported=1
    {
        echo "$*"
        echo "    after $SECONDS s; the last step: $last_step${doing:+; the last wait: for $doing}"
        [[ -z ${window-} ]] || shoot failure || true
        echo "--- the phone's journal:"
        tail -n 15 "$home/host.log" 2>/dev/null | cut -c1-200 || echo "(none yet)"
        if [[ -s $work/game.log ]]; then
            echo "--- the game's output:"
            tail -n 5 "$work/game.log" | cut -c1-200
        fi
        [[ -z ${desktop_server-} ]] || describe_desktop
    } >&2
}

fail() {
    stopped "$*"
    exit 1
}

# until_so DESCRIPTION COMMAND...: runs the command until it succeeds, for some seconds at most.
until_so() {
    local what=$1 deadline=$((SECONDS + WAIT_SECONDS))
    doing=$what
    shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "waited ${WAIT_SECONDS} s in vain for $what"
        sleep 0.1
    done
}

service() { "$bin/zandrel-service" --home "$home" "$@"; }
# journal PATTERN: how many lines of the phone's journal hold it, none while the phone has written none.
journal() {
    local count
    count=$(grep -c -- "$1" "$home/host.log" 2>/dev/null) || true
    echo "${count:-0}"
}
# event NAME: how many times the game has reported that analytics event.
event() { journal "\"event\":\"$1\""; }
# seen NAME [COUNT]: whether the game has reported that event so many times, once unless told.
seen() { (($(event "$1") >= ${2:-1})); }
# more_than PATTERN COUNT: whether more lines of the journal hold it than that.
more_than() { (($(journal "$1") > $2)); }
# sent_count ID: how many requests of that id the service has been sent.
sent_count() { service log sent "$1" | grep -c . || true; }

# step DESCRIPTION: tells how far the walk has come, and saves a picture of the stage there where POINTER_PICTURES
# names a folder.
stage=0
step() {
    echo "$(printf '%3d' $SECONDS) s: $*"
    last_step=$* doing=""
    ((++stage))
    shoot "$(printf '%02d-%s' $stage "$(printf '%s' "$*" | tr -cs 'a-zA-Z0-9' -)")"
}

# start_desktop: on the display POINTER_DISPLAY names, else on the first free one. The desktop is taken once a client
# of it is answered there; one that ends before, as a server may where another starts beside it at the same moment,
# makes way for a new one, three times at most.
readonly DESKTOP_TRIES=3
start_desktop() {
    if [[ -n ${POINTER_DISPLAY-} ]]; then
        Xvfb ":$POINTER_DISPLAY" -screen 0 1200x2000x24 2>"$work/desktop.log" &
        desktop_server=$!
        started+=($!)
        export DISPLAY=:$POINTER_DISPLAY
        until_so "the virtual desktop" xdotool getdisplaygeometry
    else
        local server try
        for ((try = 1; ; try++)); do
            : >"$work/display"
            # Xvfb writes its display's number once it takes clients.
            Xvfb -displayfd 3 -screen 0 1200x2000x24 3>"$work/display" 2>"$work/desktop.log" &
            server=$!
            desktop_server=$server
            started+=("$server")
            until_so "the virtual desktop" desktop_answers_or_ended "$server"
            ! kill -0 "$server" 2>/dev/null || break
            ((try < DESKTOP_TRIES)) || fail "the virtual desktop ended before it answered, $DESKTOP_TRIES times"
        done
        DISPLAY=:$(tr -dc 0-9 <"$work/display")
    fi
    export DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
}

# describe_desktop: the desktop's display, whether its server still runs and a client is answered there, and the last
# that the server wrote.
describe_desktop() {
    local display running=ended answered="no client answered"
    display=:$(tr -dc 0-9 <"$work/display" 2>/dev/null) || true
    [[ -z ${POINTER_DISPLAY-} ]] || display=:$POINTER_DISPLAY
    ! kill -0 "$desktop_server" 2>/dev/null || running=running
    ! DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 || answered="a client answered"
    echo "--- the desktop $display: its server $running, $answered"
    if [[ -s $work/desktop.log ]]; then
        echo "--- the desktop's server's output:"
        tail -n 5 "$work/desktop.log" | cut -c1-200
    fi
}

# desktop_answers_or_ended SERVER: whether that desktop's server has ended, or has written its number and a client is
# answered on that display.
desktop_answers_or_ended() {
    kill -0 "$1" 2>/dev/null || return 0
    grep -q '[0-9]' "$work/display" && DISPLAY=:$(tr -dc 0-9 <"$work/display") xdotool getdisplaygeometry
}

start_service() {
    "$bin/zandrel-service" --home "$home" --port 0 >"$work/service.log" 2>&1 &
    started+=($!)
    until_so "the service" test -s "$home/settings.json"
}

start_game() {
    local game
    "$bin/zandrel" --home "$home" --settings "$home/settings.json" >"$work/game.log" 2>&1 &
    game=$!
    started+=("$game")
    until_so "the game's window" window_shown_or_ended "$game"
    kill -0 "$game" 2>/dev/null || fail "the game ended before it showed its window"
    # The game draws the phone's screen as large as the window allows, in its middle.
    scale=$(awk -v w="$WIDTH" -v h="$HEIGHT" -v sw=$SCREEN_WIDTH -v sh=$SCREEN_HEIGHT \
        'BEGIN { s = w / sw < h / sh ? w / sw : h / sh; print s }')
}

# window_shown_or_ended GAME: whether the game has ended, or shown its window.
window_shown_or_ended() { ! kill -0 "$1" 2>/dev/null || game_window; }

# game_window: whether the game's window is there, and if so its id and size in window, WIDTH and HEIGHT. The window
# is found and measured in one go, as a second search may miss one that the game has only just shown.
game_window() {
    local found geometry
    found=$(xdotool search --name '^Zandrel Vask$') && [[ -n $found ]] || return 1
    geometry=$(xdotool getwindowgeometry --shell "${found%%$'\n'*}") || return 1
    window=${found%%$'\n'*}
    eval "$geometry"
}

# tap X Y: clicks the point of the phone's screen, counted from its top left corner in its units.
tap() {
    local x y
    x=$(awk -v x="$1" -v s="$scale" -v w="$WIDTH" -v sw=$SCREEN_WIDTH 'BEGIN { print int((w - sw * s) / 2 + x * s) }')
    y=$(awk -v y="$2" -v s="$scale" -v h="$HEIGHT" -v sh=$SCREEN_HEIGHT 'BEGIN { print int((h - sh * s) / 2 + y * s) }')
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

back() { xdotool key --window "$window" Escape; }

# window_area X Y WIDTH HEIGHT: that part of the phone's screen, in its units, as pixels of the window.
window_area() {
    awk -v x="$1" -v y="$2" -v width="$3" -v height="$4" -v s="$scale" -v w="$WIDTH" -v h="$HEIGHT" \
        -v sw=$SCREEN_WIDTH -v sh=$SCREEN_HEIGHT \
        'BEGIN { print int((w - sw * s) / 2 + x * s), int((h - sh * s) / 2 + y * s), int(width * s), int(height * s) }'
}

# settle [X Y WIDTH HEIGHT]: waits until the screen, or that part of it in the phone's units, has stood still but for
# specks (zandrel-still), so that an opening, a slide or a line's typing has ended before the next tap. One that goes
# on changing stops the walk: the part to watch is then one where nothing moves for ever.
settle() {
    local area=() where=""
    if (($# == 4)); then
        read -ra area <<<"$(window_area "$@")"
        where=" at ($*) in the phone's units"
    fi
    "$bin/zandrel-still" "$window" 0.3 "$WAIT_SECONDS" "${area[@]}" 2>/dev/null ||
        fail "the screen$where kept changing for $WAIT_SECONDS s"
}

# picture X Y WIDTH HEIGHT: a digest of that part of the screen as it is now, to tell whether it has changed where
# neither the service nor the phone's journal tells it.
picture() {
    local area
    read -ra area <<<"$(window_area "$@")"
    "$bin/zandrel-still" --digest "$window" "${area[@]}"
}

# shoot NAME: saves the window as NAME.png in the folder that POINTER_PICTURES names, if it names one.
shoot() {
    [[ -z ${POINTER_PICTURES-} ]] || "$bin/zandrel-still" --picture "$window" "$POINTER_PICTURES/$1.png"
}

# lightness X Y WIDTH HEIGHT: the mean lightness, from 0 to 255, of that part of the screen as it is now.
lightness() {
    local area
    read -ra area <<<"$(window_area "$@")"
    "$bin/zandrel-still" --lightness "$window" "${area[@]}"
}

# The middle of the Claim button of the congratulations that shows a grant, around its word, and how light it is
# once it has faded in: the screen behind the window is dimmed far below that.
readonly CLAIM_AREA=(340 1600 400 40) CLAIM_LIT=140
claim_lit() { (($(lightness "${CLAIM_AREA[@]}") >= CLAIM_LIT)); }

# claim_congratulations DESCRIPTION: waits for the congratulations that shows a grant to stand with its Claim faded
# in, since a tap during its entrance is let pass, and taps the Claim until the window has gone.
claim_congratulations() {
    local shown
    until_so "$1's congratulations" claim_lit
    settle "${CLAIM_AREA[@]}"
    shown=$(picture "${CLAIM_AREA[@]}")
    taps_until "$1's congratulations claimed" "[[ \$(picture ${CLAIM_AREA[*]}) != $shown ]]" 540 1620
}

# backs_until DESCRIPTION CONDITION: the back key, again only if the condition does not hold once the screen has
# settled after it: a press that lands before the screen takes it changes nothing. The journal is written within
# milliseconds of what it tells, far within the settling's quiet time.
backs_until() {
    local what=$1 condition=$2 deadline=$((SECONDS + WAIT_SECONDS))
    doing=$what
    until eval "$condition" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "pressed the back key for ${WAIT_SECONDS} s in vain for $what"
        back
        settle
    done
}

# The part of the screen that settle watches in taps_until; all of it unless set, as where sparks drift for ever.
settle_area=()

# taps_until DESCRIPTION CONDITION X Y [X Y...]: taps the points in turn, letting the screen settle after each, until
# the condition (a command) holds; for taps that may land before the screen takes them and do no harm when repeated.
# It gives up after WAIT_SECONDS, or as many as the caller's tap_patience says, for a way of many taps.
taps_until() {
    local what=$1 condition=$2 patience=${tap_patience:-$WAIT_SECONDS}
    local deadline=$((SECONDS + patience))
    doing=$what
    shift 2
    local points=("$@") i
    until eval "$condition" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "tapped for $patience s in vain for $what"
        for ((i = 0; i < ${#points[@]}; i += 2)); do
            tap "${points[i]}" "${points[i + 1]}"
            settle "${settle_area[@]}"
            eval "$condition" >/dev/null 2>&1 && return 0
        done
    done
    # The loop's own status is that of the last check in it, which failed when the condition came to hold only at the
    # check before the next round of taps.
    return 0
}

# from_lobby_taps_until DESCRIPTION CONDITION X Y [X Y...]: taps_until for a way that begins in the lobby. A tap meant
# for a window that the lobby has not opened yet lands on the lobby, where the middle of the screen is a book's cover:
# the book that it opens is left by the back key, pressed until the lobby reports that it shows again, and the way
# begins again from the lobby.
from_lobby_taps_until() {
    local what=$1 condition=$2
    shift 2
    covers_opened=$(event open_book_cover)
    taps_until "$what" "$condition || { left_opened_book; false; }" "$@"
}
left_opened_book() {
    left_opened_book_since "$covers_opened"
    covers_opened=$(event open_book_cover)
}
# left_opened_book_since COVERS: if more covers have been opened since, the back key until the lobby shows again.
left_opened_book_since() {
    (($(event open_book_cover) > $1)) || return 0
    local left
    left=$(event goto_lobby)
    backs_until "the lobby from a book opened by a tap meant for a window" "seen goto_lobby $((left + 1))"
}

# open_mail: the menu at the top left, until the lobby reports its tap, and then its Mail row, until the service is
# asked for the mail. The row is tapped only once the menu has come, so that the tap cannot land on the lobby's banner.
open_mail() {
    local menus asked
    menus=$(journal '"btn_name":"left_panel"') asked=$(sent_count 64)
    taps_until "the menu" "more_than '\"btn_name\":\"left_panel\"' $menus" 76 75
    settle
    taps_until "the mail" "service expect sent 64 count $((asked + 1))" 422 640
}

# play_guide: the guide of a new player, its chats moved on by taps and each question given its first answer and
# then its Continue button, up to the first chapter of the book that it chose.
play_guide() {
    until_so "the guide" service expect sent 177 recordId=909
    taps_until "both questions answered" "service expect sent 177 recordId=911" 540 1600 321 846 540 1794
    until_so "the first book's opening" service expect sent 92
    until_so "the guide's last answer in the first book's opening" service expect sent 92 guideSelectItem.size=1
    until_so "the first chapter" seen chapter_start
}

purchases() { journal '^AN_Purchase'; }

# buy_accepted GRANT: buys the pack of 20 diamonds and accepts it on the phone's sheet, which lies at the bottom with
# cancel on the left and accept on the right; waits until the service holds the grant (a condition of `service
# expect`) and the store has been told, and claims the reward's congratulations.
buy_accepted() {
    buy
    answer_sheet 780 1787
    until_so "the pack's 20 diamonds" service expect "$1"
    until_so "the store to be told that the pack was granted" grep -q '^AN_Consume(zandrel.diamonds20)' "$home/host.log"
    claim_congratulations "the pack"
}

# answer_sheet X Y: once the phone's sheet has dimmed the shop behind it and stands still, taps its answer once, as a
# person does: a second tap would land on what comes after it.
answer_sheet() {
    until_so "the phone's sheet over the shop" sheet_shown
    settle "${SHEET_AREA[@]}"
    tap "$1" "$2"
}

# The left end of the first pack's gold button in the shop, and how light it is there once the shop stands: the
# lobby under that point is a dark banner, and the phone's sheet dims the button far below it.
readonly PACK_AREA=(110 1030 90 40) PACK_LIT=140
pack_lit() { (($(lightness "${PACK_AREA[@]}") >= PACK_LIT)); }
# Whether the pack's button has been read, and found dim: a window that could not be read is neither.
pack_dim() {
    local light
    light=$(lightness "${PACK_AREA[@]}") && ((light < PACK_LIT))
}
# The phone's sheet, at the bottom of the screen; it is shown once the shop behind it is dimmed.
readonly SHEET_AREA=(20 1520 1040 380)
sheet_shown() { pack_dim; }
# Whether a shop that was left has slid away; its pack is lit until then.
shop_gone() { pack_dim; }

# buy: from the lobby, the diamonds' button until the shop shows its first pack, or from the shop at once, and the
# pack tapped, again until the phone is asked. The pack is tapped only once it shows, so that a tap cannot land on the
# lobby's banner.
buy() {
    local before
    before=$(purchases)
    from_lobby_taps_until "the shop's first pack" pack_lit 1020 75
    settle "${PACK_AREA[@]}"
    taps_until "the pack of 20 to reach the phone's store" "((\$(purchases) > $before))" 287 1035
}
