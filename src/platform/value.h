#pragma once

#include "platform/table.h"

#include <span>
#include <string>
#include <string_view>

/// A tree of plain data, as the content compiler writes it. Asking for the wrong kind throws.
class Value {
public:
    enum class Kind : std::uint8_t { Null, Bool, Int, Float, String, List, Map, NodeIndex };

    static Value decode(std::span<const std::uint8_t> bytes);

    Kind kind() const { return storedKind; }
    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    int asNodeIndex() const;
    const std::string& asString() const;
    /// The entries of a list, or the values of a map.
    const List<Value>& items() const;
    const List<std::string>& keys() const { return names; }

    /// A map's value; null when it has no such key.
    const Value* find(std::string_view key) const;
    const Value& at(std::string_view key) const;
    /// The current language's side of a {ja, en} map; any other value is itself.
    const Value& localized() const;

private:
    class Decoder;
    void expect(Kind wanted, const char* what) const;

    Kind storedKind = Kind::Null;
    double number = 0;
    std::string text;
    List<Value> children;
    List<std::string> names;
};
