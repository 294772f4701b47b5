#pragma once

#include "playthrough/player.h"

/// Plays at random, and throws when the game fails, gets stuck or loses its save.
class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed) : player(player), random(seed) {}

    void play(long long frames);
    /// The last things it did, oldest first.
    std::string recentActions() const;
    /// Taps, answers and goes back at random until the room waits for the player again.
    void findTheRoom();

private:
    void act();
    void tapSomething();
    void answerKeyboard();
    void leave();
    void restart();
    Vec2 anywhere();
    bool chance(int percent) { return random.range(0, 100) < percent; }
    void note(const std::string& action);

    Player& player;
    RandomSource random;
    long long framesPlayed = 0;
    std::deque<std::string> actions;
};
