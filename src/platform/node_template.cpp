/*
 * Turns a stored tree of nodes into a checked, flat plan and makes copies of the tree from it. The
 * constructor plans every node, which resolves script types and fields by name once, so that build
 * has no names to look up. build first makes all nodes and components and then fills the fields,
 * and instantiate wakes the result. The plans point into `tree`, which therefore must not change
 * while the template lives.
 */
#include "platform/node_template.h"

#include "platform/resources.h"
#include "platform/script_type.h"

#include <fmt/core.h>

namespace {

// Starts from a default T. No nodes are passed on, so this suits plain values only; fields that
// refer to nodes are read in build.
template <class T> T read(const Value& value) {
    T result;
    readField(result, value.localized(), {});
    return result;
}

[[noreturn]] void refuse(const Value& node, std::string_view reason) {
    throw std::runtime_error(
        fmt::format("{}: node \"{}\": {}", node.at("source").asString(), node.at("name").asString(), reason));
}

} // namespace

const NodeTemplate* NodeTemplate::load(const std::string& path) {
    static std::unordered_map<std::string, std::unique_ptr<NodeTemplate>> cache;
    // Templates stay cached until the program ends, so the pointers handed out remain valid. A
    // path without a file is not remembered and is looked up again each time.
    if (const auto cached = cache.find(path); cached != cache.end()) return cached->second.get();

    const std::optional<Bytes> bytes = resources::bytes(path + ".node");
    if (!bytes) return nullptr;
    return cache.emplace(path, std::make_unique<NodeTemplate>(Value::decode(*bytes))).first->second.get();
}

NodeTemplate::NodeTemplate(Value storedTree) : tree(std::move(storedTree)) {
    plan(tree, -1);
}

void NodeTemplate::plan(const Value& node, int parentIndex) {
    NodePlan entry{&node, parentIndex};
    try {
        const Value& components = node.at("components");
        for (int i = 0; i < components.keys().count(); ++i)
            entry.components.push_back(planComponent(components.keys()[i], components.items()[i]));
    } catch (const std::exception& error) {
        // Adds the node's source and name to the message. The children are planned outside this
        // try, or each ancestor would wrap the message once more.
        refuse(node, error.what());
    }

    // A parent takes its index before its children are planned, so build finds it already made. A
    // root with children A and B, where A has a child C, gives the order root, A, C, B with the
    // parents -1, 0, 1, 0.
    const int index = nodes.count();
    nodes.push_back(std::move(entry));
    for (const Value& child : node.at("children").items()) plan(child, index);
}

NodeTemplate::ComponentPlan NodeTemplate::planComponent(const std::string& typeName, const Value& stored) {
    ComponentPlan component{ScriptType::named(typeName)};
    if (!component.type || !component.type->create) throw std::runtime_error("unknown script type " + typeName);

    const List<const StoredField*> fields = component.type->allFields();
    for (int i = 0; i < stored.keys().count(); ++i) {
        const auto field = std::ranges::find(fields, stored.keys()[i], &StoredField::name);
        if (field == fields.end()) throw std::runtime_error(typeName + " has no field " + stored.keys()[i]);
        component.fields.emplace_back(*field, &stored.items()[i]);
    }
    // The loop above sees only the fields that are stored; this one finds required fields that are
    // absent or null.
    for (const StoredField* field : fields) {
        const Value* value = stored.find(field->name);
        if (field->isRequired && (!value || value->kind() == Value::Kind::Null))
            throw std::runtime_error(fmt::format("{} needs its {}", typeName, field->name));
    }
    return component;
}

NodeRef NodeTemplate::build(NodeRef parent) const {
    TemplateNodes made;
    List<Component*> components;
    for (const NodePlan& entry : nodes) {
        const Value& stored = *entry.stored;
        const NodeRef node =
            SceneNode::create(stored.at("name").asString(), made.empty() ? parent : made[entry.parentIndex]);
        node->localPosition = read<Vec3>(stored.at("pos"));
        node->localScale = read<Vec2>(stored.at("scale"));
        node->localRotation = read<Vec3>(stored.at("rot"));
        node->setActive(read<bool>(stored.at("active")));
        for (const ComponentPlan& component : entry.components)
            components.push_back(&node->attach(component.type->create()));
        made.push_back(node);
    }

    // Fields come second, since they may point anywhere in the tree.
    auto next = components.begin();
    // Walks entries and components in the order in which they were created above, so `next` must
    // advance once for each component, even one without fields.
    for (const NodePlan& entry : nodes)
        for (const ComponentPlan& component : entry.components) {
            for (const auto& [field, value] : component.fields) {
                try {
                    field->read(field->locate(**next), value->localized(), made);
                } catch (const std::exception& error) {
                    made.front()->detach();
                    refuse(*entry.stored, fmt::format("{}: {}", field->name, error.what()));
                }
            }
            ++next;
        }
    return made.front();
}

// Waking comes after build has filled every field, so a script's wake can already use its
// references to other nodes.
NodeRef NodeTemplate::instantiate(NodeRef parent) const {
    const NodeRef root = build(parent);
    root->wakeTree();
    return root;
}

NodeRef NodeTemplate::instantiate(Vec3 worldPosition, NodeRef parent) const {
    const NodeRef root = build(parent);
    root->setPosition(worldPosition);
    root->wakeTree();
    return root;
}

void NodeTemplate::verify() const {
    build(nullptr)->detach();
}
