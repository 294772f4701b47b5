/*
 * Turns indented text into a tree of steps and runs it against one Player. StepKind and GameValue
 * objects fill two maps; parseFile builds the tree, and runStep finds a step's action by its first
 * word. Actions call back into run for their bodies, evaluate for sums and holds for conditions,
 * so blocks can nest. Problems are thrown as plain exceptions, and run adds the file and line once
 * on their way out.
 */
#include "playthrough/playthrough.h"

#include <fstream>
#include <sstream>

namespace {

struct StepEntry {
    StepKind::Action action;
    StepKind::Needs needs;
};
struct ValueEntry {
    std::function<int(int)> get;
    std::function<void(int, int)> set;
};

// Built on the first call, because StepKind objects in other source files register during static
// initialization, whose order between files is not fixed.
std::map<std::string, StepEntry>& stepKinds() {
    static std::map<std::string, StepEntry> kinds;
    return kinds;
}

std::map<std::string, ValueEntry>& gameValues() {
    static std::map<std::string, ValueEntry> values;
    return values;
}

/// A failure that already names its line.
struct StepFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A `#` starts a comment only where a word would begin, so `tap "OK"#2 # again` gives `tap` and
// `"OK"#2`. Spaces inside quotes do not end a word.
List<std::string> splitWords(const std::string& line) {
    List<std::string> words;
    bool isQuoted = false, isInWord = false;
    for (const char c : line) {
        if (c == '#' && !isInWord) break;
        if (c == '"') isQuoted = !isQuoted;
        if (c == ' ' && !isQuoted) {
            isInWord = false;
            continue;
        }
        if (!std::exchange(isInWord, true)) words.emplace_back();
        words.back() += c;
    }
    return words;
}

List<Step> parseFile(const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input) throw std::runtime_error("cannot read " + file.string());

    List<Step> steps;
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        Step step{fmt::format("{}:{}", file.string(), number), splitWords(line)};
        if (step.words.empty()) continue;
        List<Step>* block = &steps;
        // Four leading spaces are one level, and each level leads into the body of the last step
        // so far. With 8 spaces the step joins the body of the last child of the last top-level
        // step; indentation deeper than the existing blocks stops at the deepest one. Lines
        // without words are skipped above, so there is a character to find here.
        for (std::size_t depth = line.find_first_not_of(' ') / 4; depth > 0 && !block->empty(); --depth)
            block = &block->back().body;
        block->push_back(std::move(step));
    }
    return steps;
}

// Reads the name and number pairs afresh at each call; a missing resource, or a pair that does not
// parse, ends the search without a result.
std::optional<int> flagNumber(const std::string& name) {
    std::istringstream lines(resources::text("Events/flags.txt").value_or(""));
    std::string known;
    for (int number = 0; lines >> known >> number;)
        if (known == name) return number;
    return std::nullopt;
}

/// Splits "name(index)".
std::pair<std::string, std::string> splitCall(const std::string& word) {
    const std::size_t open = word.find('(');
    if (open == word.npos || !word.ends_with(')')) return {word, "0"};
    return {word.substr(0, open), word.substr(open + 1, word.size() - open - 2)};
}

} // namespace

std::string Step::text(int index) const {
    if (!words.has(index)) throw std::runtime_error("the step is missing something");
    const std::string& word = words[index];
    return word.starts_with('"') ? inCurrentLanguage(word.substr(1, word.size() - 2)) : word;
}

List<std::string> Step::from(int first) const {
    // The clamp turns a start past the end into an empty list.
    return {words.begin() + std::min(first, words.count()), words.end()};
}

StepKind::StepKind(const std::string& name, Action action, Needs needs) {
    // The first definition stays and a second is only logged; an exception during static
    // initialization would end the program.
    if (!stepKinds().try_emplace(name, StepEntry{std::move(action), needs}).second)
        logging::write("The step " + name + " is defined twice");
}

GameValue::GameValue(const std::string& name, std::function<int(int)> get, std::function<void(int, int)> set) {
    if (!gameValues().try_emplace(name, ValueEntry{std::move(get), std::move(set)}).second)
        logging::write("The value " + name + " is defined twice");
}

// stoll stops at the unit letter and accepts a sign, so `2d` is 2 * 86400 = 172800 and `-1h` is
// -3600.
std::int64_t parseDuration(const std::string& text) {
    constexpr std::pair<char, int> UNITS[] = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    for (const auto& [letter, seconds] : UNITS)
        if (text.ends_with(letter)) return std::stoll(text) * seconds;
    throw std::runtime_error(text + " is not a time such as 90s, 5m, 8h or 2d");
}

Playthrough::Playthrough(const TestDeviceOptions& options, std::filesystem::path folder)
    : player(options), shotFolder(std::move(folder)) {}

void Playthrough::runFile(const std::filesystem::path& file) {
    run(parseFile(file));
}

void Playthrough::run(const List<Step>& steps) {
    for (const Step& step : steps) {
        try {
            runStep(step);
        } catch (const StepFailure&) {
            // Without this, a failure inside a `repeat` or an `include` would also gain the
            // location of each enclosing step.
            throw;
        } catch (const std::exception& error) {
            throw StepFailure(step.where + ": " + error.what());
        }
    }
}

void Playthrough::runStep(const Step& step) {
    // parseFile drops lines without words, so words[0] exists; a list of steps built in another
    // way must keep to that.
    const auto kind = stepKinds().find(step.words[0]);
    if (kind == stepKinds().end()) throw std::runtime_error("unknown step " + step.words[0]);
    if (kind->second.needs == StepKind::RunningGame && !player.isRunning()) player.start();
    kind->second.action(*this, step);
}

// Tries a remembered number, a literal, a registered value and a flag name in that order, so a
// value hides a flag of the same name.
int Playthrough::term(const std::string& word) const {
    if (word.starts_with('$')) {
        const auto found = remembered.find(word.substr(1));
        if (found == remembered.end()) throw std::runtime_error(word + " has not been remembered");
        return found->second;
    }
    if (std::isdigit(static_cast<unsigned char>(word.back())) && word.find_first_not_of("-0123456789") == word.npos)
        return std::stoi(word);
    const auto [name, index] = splitCall(word);
    // The index is itself a term, which lets `item($id)` work. A plain name comes with index 0, a
    // literal, where the recursion ends.
    if (const auto value = gameValues().find(name); value != gameValues().end()) return value->second.get(term(index));
    // A bare flag name stands for its number, not its state; `flag(NAME)` relies on this to find
    // its index.
    if (const std::optional<int> flag = flagNumber(word)) return *flag;
    throw std::runtime_error("unknown value " + word);
}

// Terms sit at even positions and operators at odd ones, so a valid sum has an odd count and an
// empty list is refused. With 250 remembered as `before`, `$before - 100` gives 150.
int Playthrough::evaluate(const List<std::string>& words) const {
    if (words.count() % 2 == 0) throw std::runtime_error("expected a number or a sum");
    int sum = term(words[0]);
    for (int i = 1; i < words.count(); i += 2) {
        if (words[i] != "+" && words[i] != "-") throw std::runtime_error("expected + or -, not " + words[i]);
        sum += words[i] == "+" ? term(words[i + 1]) : -term(words[i + 1]);
    }
    return sum;
}

void Playthrough::assign(const std::string& word, int number) {
    const auto [name, index] = splitCall(word);
    const auto value = gameValues().find(name);
    // An empty setter marks a value as read-only.
    if (value == gameValues().end() || !value->second.set) throw std::runtime_error(word + " cannot be set");
    value->second.set(term(index), number);
}

bool Playthrough::compares(const List<std::string>& condition, int operatorAt) const {
    const auto at = condition.begin() + operatorAt;
    const int left = evaluate({condition.begin(), at}), right = evaluate({at + 1, condition.end()});
    // Has to come first: `!=` also ends with `=` and would otherwise hold for equal numbers.
    if (*at == "!=") return left != right;
    return (left == right && at->ends_with('=')) || (left < right && at->starts_with('<')) ||
           (left > right && at->starts_with('>'));
}

bool Playthrough::holds(const List<std::string>& condition) {
    if (condition.empty()) throw std::runtime_error("expected a condition");
    const Step words{"", condition};
    const std::string& first = condition[0];
    // Negates all that follows, so it must precede the search for a comparison; otherwise `not
    // money > 5` would pass `not` to evaluate as part of a sum.
    if (first == "not") return !holds(words.from(1));
    // Starting at 1 leaves at least one word for the left side. A comparison wins over the
    // keywords below, so `idle == 0` compares numbers, while a quoted `"<"` still has its quotes
    // and does not match.
    for (int i = 1; i < condition.count(); ++i)
        for (const char* comparison : {"==", "!=", "<", "<=", ">", ">="})
            if (condition[i] == comparison) return compares(condition, i);

    if (first == "flag") return evaluate({"flag(" + words.text(1) + ")"}) != 0;
    if (first == "tappable") return player.canTap(Target(condition[1]));
    if (first == "heard") return containsText(player.heard, words.text(1));
    if (first == "music") return player.device().audio.music == words.text(1);
    if (first == "sound")
        return std::ranges::count(player.device().audio.effects, words.text(1), &RecordingAudio::Effect::clip) > 0;
    if (first == "file") {
        // No file that the game keeps there is longer than a photo can be.
        const std::optional<Bytes> bytes = readFile(player.device().dataFolder / words.text(1), Image::MOST_PNG_BYTES);
        return bytes && (!condition.has(2) || bytes->count() == number(condition[2]));
    }
    if (condition.count() > 1) throw std::runtime_error("unknown condition " + first);
    if (first == "keyboard") return engine().keyboard.visible();
    if (first == "running") return player.isRunning();
    if (first == "idle") return term("idle") != 0;
    // Any other single word is read as a target, so a plain node path or a quoted text is a
    // condition by itself.
    return Target(first).isVisible();
}

std::filesystem::path Playthrough::shotFile(const std::string& name) const {
    // The language suffix keeps shots of one name from overwriting each other when a playthrough
    // is run in both languages.
    return shotFolder / fmt::format("{}_{}.png", name, Text{"ja", "en"}.str());
}
