#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace detail {
/// Names one life of one object: slots are reused, generations are not.
struct LifeId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};
extern std::uint32_t* generations;
[[noreturn]] void throwEmptyRef(const std::type_info& pointerType);
} // namespace detail

/// Base of everything that a Ref can point at.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    detail::LifeId lifeId() const { return life; }

private:
    detail::LifeId life;
};

/// A weak handle. It reads as empty once its object is gone, and throws if it is used then.
/// Cheap to copy; T may be an incomplete type wherever the handle is only stored or tested.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object(object), life(object ? object->lifeId() : detail::LifeId{}) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}

    /// Null when empty. Do not keep the pointer beyond the frame.
    T* get() const { return object && detail::generations[life.slot] == life.generation ? object : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* alive = get();
        if (!alive) detail::throwEmptyRef(typeid(T*));
        return alive;
    }

    /// The same object as another type; empty when it is not one.
    template <class U> Ref<U> as() const { return dynamic_cast<U*>(get()); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* object = nullptr;
    detail::LifeId life;
};

class SceneNode;
using NodeRef = Ref<SceneNode>;
