#pragma once

#include <string>
#include <string_view>

/// A family of faces tried in turn for each character, described by the resource "<name>.yaml".
/// Measures do not depend on the window, so a layout is the same at every size.
class Font {
public:
    /// Throws when there is no such font. An empty name is the default font.
    static const Font& named(const std::string& name);

    /// In units of the font size.
    virtual float advance(char32_t character) const = 0;
    virtual bool hasGlyph(char32_t character) const = 0;
    /// The advance of one line of plain text at `size` pixels.
    float width(std::string_view text, float size) const;

protected:
    ~Font() = default;
};
