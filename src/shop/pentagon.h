#pragma once

#include "platform/renderers.h"

/// The graph of a dog's five battle values: HP points up and the others follow anticlockwise. Its radius is 1.
class pentagon : public NodeScript {
public:
    static constexpr int nPoly = 5;
    /// The value that reaches the rim.
    static constexpr float max = 28;
    using Values = Table<float, nPoly>;

    void begin() override;
    void SetActiveDogGraph(int dID);

    void makeParams(const Values& values);
    /// Gives the shape last made to the mesh of `t`.
    void setParams(NodeRef t, Color color);
    /// The web of rings behind the graph.
    void makeBack(Color line, Color back);
    static Values getArray(float f);

    NodeRef graphObj, baseObj;
    List<Vec2> vertices;
    List<int> triangles;
};
