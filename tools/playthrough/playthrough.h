#pragma once

#include "playthrough/player.h"

#include <any>

class Playthrough;

/// One line of a playthrough file.
struct Step {
    std::string where;
    /// Split at spaces; a quoted text is one word and keeps its quotes.
    List<std::string> words;
    /// The indented lines below it.
    List<Step> body;

    /// A word without its quotes, in the game's language when it has both.
    std::string text(int index) const;
    /// The words from `first` on.
    List<std::string> from(int first) const;
};

/// Adds a kind of step. Each folder keeps its own in steps_<folder>.cpp:
///     const StepKind giveItem("give_item", [](Playthrough& play, const Step& step) { ... });
struct StepKind {
    using Action = std::function<void(Playthrough&, const Step&)>;
    /// Most steps start the game when it is not running; those that prepare its start do not.
    enum Needs { RunningGame, Nothing };
    StepKind(const std::string& name, Action action, Needs needs = RunningGame);
};

/// Adds a number that steps can test and set, written `name` or `name(index)`.
struct GameValue {
    GameValue(const std::string& name, std::function<int(int index)> get,
              std::function<void(int index, int value)> set);
    /// For a plain field.
    template <class Field>
    requires std::is_lvalue_reference_v<std::invoke_result_t<Field, int>> GameValue(const std::string& name,
                                                                                    Field field)
        : GameValue(
              name, [field](int index) { return static_cast<int>(field(index)); },
              [field](int index, int value) {
                  field(index) = static_cast<std::remove_reference_t<decltype(field(index))>>(value);
              }) {}
};

/// Runs playthrough files; docs/playthroughs.md describes them.
class Playthrough {
public:
    Playthrough(const TestDeviceOptions& options, std::filesystem::path shotFolder);

    /// Throws with the file and line of the step that failed.
    void runFile(const std::filesystem::path& file);
    void run(const List<Step>& steps);

    /// A sum such as `$before - 100` or `item(50)`.
    int evaluate(const List<std::string>& words) const;
    int number(const std::string& word) const { return evaluate({word}); }
    void assign(const std::string& word, int value);
    bool holds(const List<std::string>& condition);
    /// Where the screenshot of that name goes.
    std::filesystem::path shotFile(const std::string& name) const;

    /// What steps keep for later steps and for the length of the run, such as a server.
    std::map<std::string, std::any> kept;
    std::map<std::string, int> remembered;
    Player player;
    /// Screenshots are drawn either way, but are only written when there is a folder for them.
    std::filesystem::path shotFolder;

private:
    void runStep(const Step& step);
    int term(const std::string& word) const;
    bool compares(const List<std::string>& condition, int operatorAt) const;
};

/// Seconds, from a text such as "90s", "5m", "8h", "2d" or "-1h".
std::int64_t parseDuration(const std::string& text);
