#!/usr/bin/env bash
# Kills the real game at random moments while it loads and saves; each time a whole game must be left.
#   tools/kill_test.sh [ROUNDS [BUILD_FOLDER]]
set -euo pipefail
rounds=${1:-200} build=${2:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work XDG_CONFIG_HOME=$work SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

printf 'set money 4321\nquit\n' >"$work/start.play"
printf 'talk\nexpect idle\nexpect money == 4321\n' >"$work/verify.play"
cat <(echo "include $PWD/tests/playthroughs/common/free_play.play") "$work/start.play" >"$work/new.play"
"$build/playthrough" --data "$work/fenwol" "$work/new.play" >/dev/null

for ((round = 1; round <= rounds; ++round)); do
    "$build/fenwol" &
    sleep "$((2 + RANDOM % 4)).$((RANDOM % 1000))"
    # A polite signal makes it save, so every other kill follows one within a few milliseconds.
    if ((round % 2)); then kill -TERM $! && sleep "0.0$((RANDOM % 3))$((RANDOM % 10))"; fi
    kill -KILL $! 2>/dev/null || true
    wait $! 2>/dev/null || true

    rm -rf "$work/copy" && cp -r "$work/fenwol" "$work/copy"
    "$build/playthrough" --data "$work/copy" "$work/verify.play" >/dev/null || { echo "round $round lost the game"; exit 1; }
done
echo "$rounds kills, and a whole game after each"
