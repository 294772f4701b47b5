#pragma once

// How templates reach a script's fields. In the script's .cpp:
//
//     SCRIPT_TYPE(GOS_ListPlate, DrugBoard) {
//         STORED(board, speed);   // a reference or sprite named here must be filled by the template
//         OPTIONAL(emptyMark);    // these may stay empty
//     }
//
// The fields must be public; those of the base type come with it. A field may be a number, bool,
// string, enumeration (declared ": int" or as an enum class; values -1 to 127, by name), Vec2, Vec3,
// Color, SpriteRef, NodeRef, Ref<any component>, a List or Table of these, or any type with a
// readField overload of its own. A function that takes `auto& type` can hold a share of the list.

#include "platform/image.h"
#include "platform/scene_node.h"
#include "platform/value.h"

#include <array>
#include <functional>
#include <unordered_map>

/// The nodes of the tree being built, in the order in which references count them.
using TemplateNodes = List<NodeRef>;
/// For a clone: each node and component of the original, and its copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// Plain function pointers, shared by all fields of one type: there are thousands of fields to compile.
struct StoredField {
    std::string_view name;
    bool isRequired;
    void* (*locate)(Component&);
    void (*read)(void* field, const Value&, const TemplateNodes&);
    void (*copy)(void* to, const void* from, const CloneMap&);
};

class ScriptType {
public:
    using Factory = std::unique_ptr<Component> (*)();

    static ScriptType& declare(std::string_view name, const std::type_info& self, const std::type_info& base,
                               Factory create);
    static const ScriptType* named(std::string_view name);
    /// Throws for a type without a SCRIPT_TYPE.
    static const ScriptType& of(const std::type_info& type);

    void addField(const StoredField& field);
    /// Its own fields and those of its bases.
    List<const StoredField*> allFields() const;

    const std::type_info* base = nullptr;
    /// Null for an abstract type.
    Factory create = nullptr;
    List<StoredField> ownFields;
};

namespace detail {

template <auto V> constexpr std::string_view enumeratorName() {
    // The compiler spells the value by name where it has one: "... [V = Scope::NAME]".
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t end = signature.rfind(']');
    const std::size_t start = signature.find_last_of(" :)", end) + 1;
    return signature[start - 1] == ')' ? std::string_view() : signature.substr(start, end - start);
}

constexpr int LOWEST_ENUMERATOR = -1, ENUMERATOR_COUNT = 129;

template <class E, int... I> constexpr auto enumeratorNames(std::integer_sequence<int, I...>) {
    return std::array{enumeratorName<static_cast<E>(I + LOWEST_ENUMERATOR)>()...};
}

/// The object itself when it was not cloned.
Object* copyOf(Object* original, const CloneMap& copies);
int readEnumerator(const Value& value, std::span<const std::string_view> names);
[[noreturn]] void throwMissingComponent(const SceneNode& node, const std::type_info& type);

template <class T> constexpr bool isReference = std::is_same_v<T, SpriteRef>;
template <class T> inline constexpr bool isReference<Ref<T>> = true;

} // namespace detail

void readField(bool& field, const Value& value, const TemplateNodes&);
void readField(std::string& field, const Value& value, const TemplateNodes&);
void readField(Vec2& field, const Value& value, const TemplateNodes&);
void readField(Vec3& field, const Value& value, const TemplateNodes&);
void readField(Color& field, const Value& value, const TemplateNodes&);
void readField(SpriteRef& field, const Value& value, const TemplateNodes&);
void readField(NodeRef& field, const Value& value, const TemplateNodes& nodes);

template <class T>
requires std::is_arithmetic_v<T>
void readField(T& field, const Value& value, const TemplateNodes&) {
    field = std::is_integral_v<T> ? static_cast<T>(value.asInt()) : static_cast<T>(value.asFloat());
}

template <class E>
requires std::is_enum_v<E>
void readField(E& field, const Value& value, const TemplateNodes&) {
    static constexpr auto names =
        detail::enumeratorNames<E>(std::make_integer_sequence<int, detail::ENUMERATOR_COUNT>());
    field = static_cast<E>(detail::readEnumerator(value, names));
}

template <class T> void readField(Ref<T>& field, const Value& value, const TemplateNodes& nodes) {
    NodeRef node;
    readField(node, value, nodes);
    field = node ? node->get<T>() : nullptr;
    if (node && !field) detail::throwMissingComponent(*node, typeid(T));
}

template <class T, int N> void readField(Table<T, N>& field, const Value& value, const TemplateNodes& nodes);

template <class T> void readField(std::vector<T>& field, const Value& value, const TemplateNodes& nodes) {
    field.clear();
    for (const Value& item : value.items()) {
        T entry{};
        readField(entry, item.localized(), nodes);
        field.push_back(std::move(entry));
    }
}

template <class T, int N> void readField(Table<T, N>& field, const Value& value, const TemplateNodes& nodes) {
    for (int i = 0; i < value.items().count(); ++i) readField(field[i], value.items()[i].localized(), nodes);
}

/// For readField overloads of structs: fills one member if the map has its key.
template <class T> void readMember(T& member, const Value& map, std::string_view key, const TemplateNodes& nodes) {
    if (const Value* value = map.find(key)) readField(member, value->localized(), nodes);
}

/// Points the references in a cloned field at the clone's own nodes.
template <class T> void retargetField(T& field, const CloneMap& copies) {
    if constexpr (requires { field.template as<Object>(); }) {
        field = static_cast<decltype(field.get())>(detail::copyOf(field.get(), copies));
    } else if constexpr (requires { field.retarget(copies); }) {
        field.retarget(copies);
    } else if constexpr (requires {
                             field.has(0);
                             field.data();
                         }) {
        for (auto& item : field) retargetField(item, copies);
    }
}

namespace detail {

template <class Field> void readStored(void* field, const Value& value, const TemplateNodes& nodes) {
    readField(*static_cast<Field*>(field), value, nodes);
}

template <class Field> void copyStored(void* to, const void* from, const CloneMap& copies) {
    retargetField(*static_cast<Field*>(to) = *static_cast<const Field*>(from), copies);
}

} // namespace detail

template <class T> class ScriptTypeBuilder {
public:
    using Script = T;

    ScriptTypeBuilder(std::string_view name, const std::type_info& base)
        : type(ScriptType::declare(name, typeid(T), base, factory())) {}

    template <auto member> void field(std::string_view name, bool required) {
        using Field = std::remove_reference_t<decltype(std::declval<T&>().*member)>;
        type.addField({name, required && detail::isReference<Field>, &locate<member>, &detail::readStored<Field>,
                       &detail::copyStored<Field>});
    }

private:
    template <auto member> static void* locate(Component& script) { return &(static_cast<T&>(script).*member); }
    static constexpr ScriptType::Factory factory() {
        if constexpr (std::is_default_constructible_v<T>)
            return []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new T()); };
        else
            return nullptr;
    }
    ScriptType& type;
};

#define SCRIPT_TYPE(Type, Base)                                                                                        \
    static_assert(std::is_base_of_v<Base, Type>);                                                                      \
    static void describe##Type(ScriptTypeBuilder<Type>& type);                                                         \
    [[maybe_unused]] static const bool is##Type##Declared = [] {                                                       \
        ScriptTypeBuilder<Type> type(#Type, typeid(Base));                                                             \
        describe##Type(type);                                                                                          \
        return true;                                                                                                   \
    }();                                                                                                               \
    static void describe##Type([[maybe_unused]] ScriptTypeBuilder<Type>& type)

/// Up to 60 names a line.
#define STORED(...) FIELDS_EXPAND(FIELDS_EACH(true, __VA_ARGS__)) static_assert(true)
#define OPTIONAL(...) FIELDS_EXPAND(FIELDS_EACH(false, __VA_ARGS__)) static_assert(true)

#define FIELDS_EACH(required, name, ...)                                                                               \
    type.template field<&std::remove_reference_t<decltype(type)>::Script::name>(#name, required);                      \
    __VA_OPT__(FIELDS_AGAIN FIELDS_PARENS(required, __VA_ARGS__))
#define FIELDS_AGAIN() FIELDS_EACH
#define FIELDS_PARENS ()
#define FIELDS_EXPAND(...) FIELDS_EXPAND2(FIELDS_EXPAND2(FIELDS_EXPAND2(FIELDS_EXPAND2(__VA_ARGS__))))
#define FIELDS_EXPAND2(...) FIELDS_EXPAND1(FIELDS_EXPAND1(FIELDS_EXPAND1(FIELDS_EXPAND1(__VA_ARGS__))))
#define FIELDS_EXPAND1(...) FIELDS_EXPAND0(FIELDS_EXPAND0(FIELDS_EXPAND0(__VA_ARGS__)))
#define FIELDS_EXPAND0(...) __VA_ARGS__
