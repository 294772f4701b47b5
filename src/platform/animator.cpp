/*
 * Reads named states of key-frame tracks and poses scene nodes by them. play chooses a state and
 * poses it at once; lateTick then advances progress, a fraction of the state's time, and poses
 * again or moves on to the next state. Tracks for x and y add to the node's position, so play
 * takes their offsets back before it switches. The other properties are simply overwritten.
 */
#include "platform/animator.h"

#include "platform/engine.h"
#include "platform/renderers.h"

namespace {

using Property = AnimationTrack::Property;

/// Looks take no draws from the game's random source, so that they cannot change its course.
struct LooksRandom {
    RandomSource source;
};

AnimationTrack::Key readKey(const Value& pair, const TemplateNodes& nodes) {
    AnimationTrack::Key key{pair.items()[0].asFloat()};
    const Value& value = pair.items()[1];
    // The kind of the value decides its place: a string or null is a sprite, and a Boolean becomes
    // 1 or 0, which an active track compares with 0.
    if (value.kind() == Value::Kind::String || value.kind() == Value::Kind::Null)
        readField(key.sprite, value, nodes);
    else
        key.value = value.kind() == Value::Kind::Bool ? value.asBool() : value.asFloat();
    return key;
}

AnimationTrack readTrack(const Value& stored, const TemplateNodes& nodes) {
    AnimationTrack track;
    readField(track.node, stored.at("node"), nodes);
    readField(track.prop, stored.at("prop"), nodes);
    readMember(track.ease, stored, "ease", nodes);
    for (const Value& pair : stored.at("keys").items()) track.keys.push_back(readKey(pair, nodes));
    // apply reads a key without looking whether there is one.
    if (track.keys.empty()) throw std::runtime_error("a track needs keys");
    return track;
}

/// Fades a group as one: every picture and text on the node and below it.
void setAlpha(const SceneNode& node, float alpha) {
    if (const Ref<Renderer> own = node.get<Renderer>(); own && !own.as<SortingScope>()) {
        own->color.a = alpha;
        return;
    }
    for (int i = 0; i < node.childCount(); ++i) setAlpha(*node.child(i), alpha);
}

} // namespace

void readField(List<AnimationState>& states, const Value& value, const TemplateNodes& nodes) {
    for (int i = 0; i < value.keys().count(); ++i) {
        const Value& stored = value.items()[i];
        AnimationState& state = states.emplace_back(AnimationState{value.keys()[i]});
        readMember(state.time, stored, "time", nodes);
        readMember(state.loop, stored, "loop", nodes);
        readMember(state.next, stored, "next", nodes);
        // lateTick divides by this time.
        if (state.time <= 0) throw std::runtime_error("a state needs some time");
        if (const Value* tracks = stored.find("tracks"))
            for (const Value& track : tracks->items()) state.tracks.push_back(readTrack(track, nodes));
    }
}

void AnimationTrack::apply(float time) {
    if (!node) return;
    // Finds the first key later than the time, which needs keys sorted by time. Before the first
    // key and after the last, from and to are the same key, so its value holds and the share below
    // stays 0 without a division by zero.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = after == keys.begin() ? *after : after[-1];
    const Key& to = after == keys.end() ? from : *after;
    const float share = to.time > from.time ? (time - from.time) / (to.time - from.time) : 0;
    // With keys of 0 at time 0 and 10 at time 0.5, time 0.125 is a share of 0.25. Eased, that is
    // 0.156 and gives about 1.56; without easing it gives 2.5.
    const float value = std::lerp(from.value, to.value, ease ? share * share * (3 - 2 * share) : share);

    switch (prop) {
    // Adds only the change since the last call, so movement from elsewhere is kept: when the
    // offset goes from 3 to 5, the node moves by 2.
    case Property::x: node->localPosition.x += value - std::exchange(appliedOffset, value); break;
    case Property::y: node->localPosition.y += value - std::exchange(appliedOffset, value); break;
    case Property::rot: node->localRotation.z = value; break;
    case Property::scale: node->localScale = {value, value}; break;
    case Property::scaleX: node->localScale.x = value; break;
    case Property::scaleY: node->localScale.y = value; break;
    case Property::alpha: setAlpha(*node, value); break;
    // Neither active nor sprite can be blended, so the earlier key holds until the time of the
    // next.
    case Property::active: node->setActive(from.value != 0); break;
    case Property::sprite: node->get<SpriteRenderer>()->sprite = from.sprite; break;
    }
}

// Tracks of other properties keep an offset of 0, so for them the subtraction from y changes
// nothing.
void AnimationTrack::removeOffset() {
    const float offset = std::exchange(appliedOffset, 0);
    if (node) (prop == Property::x ? node->localPosition.x : node->localPosition.y) -= offset;
}

void Animator::play(std::string_view state) {
    const auto found = std::ranges::find(states, state, &AnimationState::name);
    // Thrown before anything changes, so an unknown name leaves the current state running.
    if (found == states.end()) throw std::logic_error(fmt::format("{} has no state {}", node->path(), state));
    if (current >= 0)
        for (AnimationTrack& track : states[current].tracks) track.removeOffset();
    current = static_cast<int>(found - states.begin());
    progress = found->loop && randomStart ? engine().service<LooksRandom>().source.rangeFloat(0, 1) : 0;
    pose();
}

bool Animator::hasState(std::string_view state) const {
    return std::ranges::find(states, state, &AnimationState::name) != states.end();
}

bool Animator::isPlaying(std::string_view state) const {
    return current >= 0 && states[current].name == state;
}

void Animator::onShown() {
    if (enabled && !states.empty()) play(firstState.empty() ? states.front().name : firstState);
}

void Animator::lateTick() {
    if (current < 0) return;
    const AnimationState& state = states[current];
    // Taken before the step, so the frame that passes the end still poses the last keys, and the
    // next state starts one frame later.
    const bool wasOver = !state.loop && progress >= 1;
    progress += FRAME_SECONDS * engine().timeScale * speed / state.time;
    if (!wasOver)
        pose();
    else if (!state.next.empty())
        play(state.next);
}

void Animator::pose() {
    AnimationState& state = states[current];
    // A loop uses only the fraction, so 2.25 poses at 0.25; a single run stays at 1.
    const float time = state.loop ? progress - std::floor(progress) : std::min(progress, 1.f);
    for (AnimationTrack& track : state.tracks) track.apply(time);
}

SCRIPT_TYPE(Animator, NodeScript) {
    STORED(states, randomStart, speed);
    type.field<&Animator::firstState>("play", false);
}
