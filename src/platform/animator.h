#pragma once

#include "platform/script_type.h"

/// One property of one node over a state's time.
struct AnimationTrack {
    enum class Property { x, y, rot, scale, scaleX, scaleY, alpha, active, sprite };
    struct Key {
        /// 0 to 1.
        float time = 0;
        float value = 0;
        SpriteRef sprite;
    };

    NodeRef node;
    Property prop = Property::x;
    List<Key> keys;
    bool ease = true;
    /// What an x or y track has added to its node's position so far.
    float appliedOffset = 0;

    void apply(float time);
    void removeOffset();
    void retarget(const CloneMap& copies) { retargetField(node, copies); }
};

struct AnimationState {
    std::string name;
    /// Seconds.
    float time = 1;
    bool loop = false;
    /// The state that follows one that does not loop; without one it holds its last keys.
    std::string next;
    List<AnimationTrack> tracks;

    void retarget(const CloneMap& copies) { retargetField(tracks, copies); }
};

void readField(List<AnimationState>& states, const Value& value, const TemplateNodes& nodes);

/// Plays named states of key frames in scaled time. It starts its first state over whenever shown.
class Animator final : public NodeScript {
public:
    List<AnimationState> states;
    /// The state it starts in ("play" in a template); the first one when empty.
    std::string firstState;
    /// Starts a loop part of the way through, so that a room of dogs does not breathe in step.
    bool randomStart = false;
    float speed = 1;

    /// From its start. An unknown name throws.
    void play(std::string_view state);
    bool hasState(std::string_view state) const;
    bool isPlaying(std::string_view state) const;
    /// 1 at the end of the state's first run; it goes on counting.
    float normalizedTime() const { return progress; }

    void onShown() override;
    void lateTick() override;

private:
    void pose();
    int current = -1;
    float progress = 0;
};
