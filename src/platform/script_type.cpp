/*
 * Keeps the register of script types and turns template values into fields. SCRIPT_TYPE declares a
 * type during static initialization and adds its fields; later lookups go by name or by runtime
 * type, and allFields joins a type's fields with those of its bases. The readField overloads each
 * convert one kind of value, and several of them throw when the value names nothing known.
 */
#include "platform/script_type.h"

#include "platform/log.h"
#include "platform/resources.h"

#include <typeindex>

namespace {

// byName points into byType, which works because an unordered_map does not move its elements when
// it grows. The names are views, so their text must outlive the register; SCRIPT_TYPE passes
// literals.
struct Registry {
    std::unordered_map<std::type_index, ScriptType> byType;
    std::unordered_map<std::string_view, const ScriptType*> byName;
};

// Built on first use, since declarations run from the static initializers of several files, whose
// order is not fixed.
Registry& registry() {
    static Registry types;
    return types;
}

/// The art direction's colours, so that templates need not spell them out.
constexpr std::pair<std::string_view, std::string_view> PALETTE[] = {
    {"paper", "#FBF3E0"}, {"tatami", "#C9CC8F"},    {"light_wood", "#D9A866"}, {"dark_wood", "#7A4E2D"},
    {"ink", "#483527"},   {"vermilion", "#D9553F"}, {"indigo", "#35527A"},     {"moss", "#6E9457"},
    {"gold", "#E8B93F"},  {"blossom", "#F2B8B5"},   {"white", "#FFFFFF"},
};

float numberAt(const Value& list, int index, float fallback) {
    return list.items().has(index) ? list.items()[index].localized().asFloat() : fallback;
}

} // namespace

ScriptType& ScriptType::declare(std::string_view name, const std::type_info& self, const std::type_info& base,
                                Factory create) {
    ScriptType& type = registry().byType[self];
    // On a clash the first type keeps the name. The second is still registered, but can be found
    // only by its type.
    if (!registry().byName.emplace(name, &type).second) LogFailure(fmt::format("{} is declared twice", name));
    type.base = &base;
    type.create = create;
    return type;
}

const ScriptType* ScriptType::named(std::string_view name) {
    const auto found = registry().byName.find(name);
    return found == registry().byName.end() ? nullptr : found->second;
}

// Matches the exact type: a subclass without its own declaration throws, even if its base has one.
const ScriptType& ScriptType::of(const std::type_info& type) {
    const auto found = registry().byType.find(type);
    if (found == registry().byType.end()) throw std::logic_error(typeName(type) + " has no SCRIPT_TYPE");
    return found->second;
}

void ScriptType::addField(const StoredField& field) {
    ownFields.push_back(field);
}

// Lists own fields before inherited ones and stops at a base that is not registered. The base is
// looked up at each call, so it may be declared after the types derived from it.
List<const StoredField*> ScriptType::allFields() const {
    List<const StoredField*> fields;
    for (const StoredField& field : ownFields) fields.push_back(&field);
    if (const auto found = registry().byType.find(*base); found != registry().byType.end())
        for (const StoredField* field : found->second.allFields()) fields.push_back(field);
    return fields;
}

// Null is not in the map either, so an empty reference stays empty.
Object* detail::copyOf(Object* original, const CloneMap& copies) {
    const auto copy = copies.find(original);
    return copy == copies.end() ? original : copy->second;
}

// The names start at the lowest enumerator, -1, so a match at index 3 gives 2. Values without an
// enumerator have an empty name, which must not count as a match. A value that is not a string is
// taken as the number, without a range check.
int detail::readEnumerator(const Value& value, std::span<const std::string_view> names) {
    if (value.kind() != Value::Kind::String) return value.asInt();
    const auto found = std::ranges::find(names, value.asString());
    if (found == names.end() || found->empty()) throw std::runtime_error("unknown name " + value.asString());
    return static_cast<int>(found - names.begin()) + LOWEST_ENUMERATOR;
}

void detail::throwMissingComponent(const SceneNode& node, const std::type_info& type) {
    throw std::runtime_error(fmt::format("\"{}\" has no {}", node.name, typeName(type)));
}

void readField(bool& field, const Value& value, const TemplateNodes&) {
    field = value.asBool();
}

void readField(std::string& field, const Value& value, const TemplateNodes&) {
    if (value.kind() == Value::Kind::Int)
        field = std::to_string(value.asInt());
    else
        field = value.kind() == Value::Kind::Null ? "" : value.asString();
}

// Null leaves what the field already held, while a missing item becomes 0.
void readField(Vec2& field, const Value& value, const TemplateNodes&) {
    if (value.kind() != Value::Kind::Null) field = {numberAt(value, 0, 0), numberAt(value, 1, 0)};
}

void readField(Vec3& field, const Value& value, const TemplateNodes&) {
    field = {numberAt(value, 0, 0), numberAt(value, 1, 0), numberAt(value, 2, 0)};
}

void readField(Color& field, const Value& value, const TemplateNodes&) {
    if (value.kind() == Value::Kind::List) {
        // Missing parts count as 1, so a list of three gives an opaque colour.
        field = {numberAt(value, 0, 1), numberAt(value, 1, 1), numberAt(value, 2, 1), numberAt(value, 3, 1)};
        return;
    }
    std::string_view text = value.asString();
    for (const auto& [name, hex] : PALETTE)
        if (name == text) text = hex;
    const std::optional<Color> color = Color::fromHex(text);
    if (!color) throw std::runtime_error("unknown colour " + value.asString());
    field = *color;
}

void readField(SpriteRef& field, const Value& value, const TemplateNodes&) {
    field = nullptr;
    if (value.kind() == Value::Kind::Null) return;
    field = resources::sprite(value.asString());
    if (!field) throw std::runtime_error("there is no picture " + value.asString());
}

// The index counts into the tree being built, so its nodes must exist before fields are read.
void readField(NodeRef& field, const Value& value, const TemplateNodes& nodes) {
    field = value.kind() == Value::Kind::Null ? nullptr : nodes[value.asNodeIndex()];
}

SCRIPT_TYPE(Component, Object) {
    STORED(enabled);
}

// Adds no fields, but without this entry allFields would stop here and scripts would lose the
// `enabled` of Component.
SCRIPT_TYPE(NodeScript, Component) {}
