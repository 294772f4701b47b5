#pragma once

#include "platform/scene_node.h"
#include "platform/value.h"

struct StoredField;

/// A stored tree of nodes, read once and then copied as often as needed.
class NodeTemplate {
public:
    /// By resource path, such as "Prefabs/Numbers"; null when there is none. A template that names
    /// an unknown script type or field, or leaves out a required reference, throws.
    static const NodeTemplate* load(const std::string& path);

    /// A new tree under `parent`, with the template's own name and local position.
    NodeRef instantiate(NodeRef parent = nullptr) const;
    /// The same, with its root at a world position before any script wakes.
    NodeRef instantiate(Vec3 worldPosition, NodeRef parent = nullptr) const;

    /// Throws if a stored value does not suit its field. No script wakes.
    void verify() const;

    explicit NodeTemplate(Value tree);

private:
    friend class Scene;

    struct ComponentPlan {
        const ScriptType* type;
        List<std::pair<const StoredField*, const Value*>> fields;
    };
    struct NodePlan {
        const Value* stored;
        int parentIndex;
        List<ComponentPlan> components;
    };

    void plan(const Value& node, int parentIndex);
    static ComponentPlan planComponent(const std::string& typeName, const Value& fields);
    /// The whole tree with its fields filled, still asleep.
    NodeRef build(NodeRef parent) const;

    Value tree;
    List<NodePlan> nodes;
};
