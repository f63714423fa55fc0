# shellcheck shell=bash
# What ./run, ./check, ./fuzz and .ci/run share. Sourcing it moves to the project's root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

say() { printf '==> %s\n' "$*"; }
fail() {
    printf '%s\n' "$@" >&2
    exit 1
}

# Prints the comment at the top of the calling script.
show_usage() { sed -n '2,/^[^#]/s/^# \?//p' "$(basename "$0")"; }

missing_packages() {
    # shellcheck disable=SC2016
    comm -23 <(sed 's/#.*//; /^\s*$/d' packages.txt | sort -u) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
}

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is not Debian: taking it that the counterparts of packages.txt are installed"
        return
    fi
    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "That needs root, and there is no sudo. As root, run:" \
            "  apt-get update && apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -q || say "Some package lists could not be refreshed; trying with those at hand"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -q -y --no-install-recommends "${missing[@]}"
}

# One job a core, but no more than the memory carries: a compiler takes up to a gigabyte.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) }' /proc/meminfo)
    echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

folder_of() { if [[ $1 == default ]]; then echo build; else echo "build/$1"; fi; }

# build PRESET [TARGET...]: two commands that build in one folder at once, as CI's stages that share the sanitized
# build may, take turns, rather than have two packers write the same content.
build() {
    local preset=$1 folder
    shift
    folder=$(folder_of "$preset")
    say "Building in $folder"
    mkdir -p "$folder"
    (
        flock 9
        if [[ ! $folder/build.ninja -nt CMakePresets.json ]]; then
            cmake --preset "$preset" --log-level=WARNING >/dev/null
        fi
        ninja -C "$folder" -j "$(job_count)" "$@"
    ) 9>"$folder/.building"
}

# run_tests PRESET [CTEST OPTION...]: needs neither a display nor a sound card. ctest starts the costliest tests first
# (cmake/Tests.cmake).
run_tests() {
    local folder
    folder=$(folder_of "$1")
    shift
    say "Testing in $folder"
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
        ctest --test-dir "$folder" -j "$(job_count)" --output-on-failure --no-tests=error "$@" |
        tee "$folder/tests.log" | { grep --line-buffered -vE '^ +Start +[0-9]+: | Passed +[0-9.]+ sec$' || true; }
}

# count_tests PRESET: prints how many tests of its last run passed, and how many did not. Skipped ones are neither.
count_tests() {
    awk '/^ *[0-9]+\/[0-9]+ Test +#/ { if (/ Passed +[0-9.]+ sec$/) passed++; else if (!/Skipped|Disabled/) failed++ }
         END { print passed + 0, failed + 0 }' "$(folder_of "$1")/tests.log"
}
