#pragma once

// What a player can see and tap, read from the running game.

#include "platform/platform.h"

/// Something on screen that a step names. See docs/playthroughs.md for the forms.
class Target {
public:
    explicit Target(std::string description);

    /// The active nodes that it names, from the top left.
    List<NodeRef> matches() const;
    bool isVisible() const;
    const std::string& description() const { return spelled; }

private:
    bool names(const SceneNode& node) const;

    std::string spelled;
    /// A text to look for, or else a button id or a node path.
    std::optional<std::string> text;
    std::string name;
    std::optional<int> buttonId, buttonValue;
    /// Which of several matches, from 1; 0 is any.
    int ordinal = 0;
};

/// How a finger can get at a node.
struct Reach {
    enum Kind { Tap, Scroll, Blocked } kind = Blocked;
    /// In the world: where to tap, or where to start the drag that brings it into view.
    Vec2 point;
    Vec2 scrollBy;
    /// The button, or the overlay's node, that takes the tap.
    NodeRef taker;
    std::string obstacle;
};

Reach reachFor(NodeRef node);
/// Everything that would take a tap now, without scrolling.
List<Reach> tappables();
/// A point where a tap presses as little as possible.
Vec2 idlePoint();
/// One line about a button: how a step could name it.
std::string describeTappable(NodeRef taker);

/// The room is up and waits for the player, with no script, talk or fade going on.
bool isRoomIdle();

/// The text of every label on screen, without its tags.
List<std::string> visibleTexts();
/// The rows of the message window, joined.
std::string messageText();
/// The room is up and settled: its loading over and the screen no longer black.
bool isRoomUp();
/// A loading has stopped to say something, or to ask.
bool isLoadingHeld();
/// A character on screen that no font has.
std::optional<std::string> findMissingGlyph();

/// One side of "日本語 | English", or the whole of a text without a bar.
std::string inCurrentLanguage(const std::string& text);
/// Ignores spaces and line breaks, which wrapping moves about.
bool containsText(std::string_view whole, std::string_view part);
