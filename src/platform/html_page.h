#pragma once

#include "platform/geometry.h"
#include "platform/table.h"

#include <memory>
#include <string>

/// One thing to paint: a line of text, or a flat fill when it has none.
struct PageMark {
    /// In page pixels from the top left, y down.
    Rect area;
    Color color;
    std::string text;
    float fontSize = 0;
    bool bold = false;
};

/// An HTML document laid out as text and flat fills. It runs no scripts and fetches nothing: no pictures, no linked
/// style sheets.
class HtmlPage {
public:
    /// False for a page so large or so deeply nested that laying it out would overflow the stack.
    static bool isManageable(const std::string& html);

    explicit HtmlPage(const std::string& html);
    ~HtmlPage();

    /// Back to front.
    List<PageMark> layOut(Vec2 viewport);
    /// Of the last layout.
    float height() const;
    /// The target of the link at a point of the last layout, as the page spells it; empty when there is none.
    std::string linkAt(Vec2 point);

private:
    class Document;
    std::unique_ptr<Document> document;
};
