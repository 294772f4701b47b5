#!/usr/bin/env bash
# Kills the real game at random moments while it loads and saves. Before each kill the game is given a sum of money
# that no earlier round had, and saved; after it that sum must be there, so an older game coming back fails the round.
#   tools/kill_test.sh [ROUNDS [BUILD_FOLDER]]
set -euo pipefail
rounds=${1:-200} build=${2:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work XDG_CONFIG_HOME=$work SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# Plays the game in the data folder: checks the money it holds, if given, and leaves it with new money, saved.
play() {
    {
        echo talk
        echo expect idle
        [[ -n $1 ]] && echo "expect money == $1"
        echo "set money $2"
        echo quit
    } >"$work/step.play"
    "$build/playthrough" --data "$work/fenwol" "$work/step.play" >/dev/null
}

cat <(echo "include $PWD/tests/playthroughs/common/free_play.play") <(echo quit) >"$work/new.play"
"$build/playthrough" --data "$work/fenwol" "$work/new.play" >/dev/null
money=1000
play "" "$money"

for ((round = 1; round <= rounds; ++round)); do
    "$build/fenwol" &
    sleep "$((2 + RANDOM % 4)).$((RANDOM % 1000))"
    # A polite signal makes it save, so every other kill follows one within a few milliseconds.
    if ((round % 2)); then kill -TERM $! && sleep "0.0$((RANDOM % 3))$((RANDOM % 10))"; fi
    kill -KILL $! 2>/dev/null || true
    wait $! 2>/dev/null || true

    play "$money" "$((money + 1))" || { echo "round $round lost the game, or brought back an older one"; exit 1; }
    money=$((money + 1))
done
echo "$rounds kills, and the latest game after each"
