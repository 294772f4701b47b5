/*
 * Gives each Object a slot and a generation, by which a Ref tells whether its object still lives.
 */
#include "platform/ref.h"

#include "platform/log.h"

#include <stdexcept>
#include <vector>

namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

/// Never destroyed, so that static objects can end in any order.
Slots& slots() {
    static Slots* const all = new Slots;
    return *all;
}

} // namespace

std::uint32_t* detail::generations = nullptr;

void detail::throwEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error("Empty handle used: " + typeName(pointerType));
}

Object::Object() {
    Slots& all = slots();
    if (all.free.empty()) {
        all.free.push_back(static_cast<std::uint32_t>(all.generations.size()));
        all.generations.push_back(1);
        // Growing the vector can move its storage, so the pointer that Ref reads is renewed.
        detail::generations = all.generations.data();
    }
    life = {all.free.back(), all.generations[all.free.back()]};
    all.free.pop_back();
}

Object::~Object() {
    // After slot 3 goes from generation 1 to 2, old handles read as empty, even when a new object
    // takes the slot.
    ++slots().generations[life.slot];
    slots().free.push_back(life.slot);
}
