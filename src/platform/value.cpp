/*
 * Rebuilds a tree of values from bytes and hands out its parts by kind. Each value is a tag byte
 * followed by its content, and lists and maps decode their entries by recursion. The decoder uses
 * up its bytes from the front, so the order of the reads is the format itself. Booleans, integers,
 * floats and node indices share one double, and only the stored kind tells them apart, which is
 * why the accessors check it first.
 */
#include "platform/value.h"

#include "platform/text.h"

#include <cstring>
#include <stdexcept>

class Value::Decoder {
public:
    explicit Decoder(std::span<const std::uint8_t> bytes) : rest(bytes) {}

    Value value() {
        Value result;
        result.storedKind = static_cast<Kind>(number<std::uint8_t>());
        switch (result.storedKind) {
        case Kind::Null: break;
        case Kind::Bool: result.number = number<std::uint8_t>(); break;
        case Kind::Int:
        case Kind::NodeIndex: result.number = number<std::int32_t>(); break;
        case Kind::Float: result.number = number<float>(); break;
        case Kind::String: result.text = string(); break;
        case Kind::List:
        case Kind::Map: readEntries(result); break;
        default: throw std::runtime_error("unknown tag in compiled content");
        }
        return result;
    }

private:
    void readEntries(Value& container) {
        const std::uint32_t count = number<std::uint32_t>();
        // Each entry takes at least one byte, so a count beyond the remaining bytes cannot be
        // true. The cap keeps a damaged count from reserving huge memory before take() throws.
        container.children.reserve(std::min<std::size_t>(count, rest.size()));
        for (std::uint32_t i = 0; i < count; ++i) {
            // Key and value are added in step, so names[i] belongs to children[i]. find() relies
            // on it.
            if (container.storedKind == Kind::Map) container.names.push_back(string());
            container.children.push_back(value());
        }
    }

    std::span<const std::uint8_t> take(std::size_t count) {
        if (count > rest.size()) throw std::runtime_error("compiled content is cut short");
        const auto taken = rest.first(count);
        rest = rest.subspan(count);
        return taken;
    }

    template <class T> T number() {
        T result;
        // Copied because the bytes may lie at an address not aligned for T. They are taken in the
        // machine's own byte order.
        std::memcpy(&result, take(sizeof result).data(), sizeof result);
        return result;
    }

    std::string string() {
        const auto bytes = take(number<std::uint32_t>());
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }

    std::span<const std::uint8_t> rest;
};

Value Value::decode(std::span<const std::uint8_t> bytes) {
    return Decoder(bytes).value();
}

void Value::expect(Kind wanted, const char* what) const {
    if (storedKind != wanted) throw std::runtime_error(std::string("expected ") + what);
}

bool Value::asBool() const {
    expect(Kind::Bool, "true or false");
    return number != 0;
}

// A float passes only without a fraction: 3.0 gives 3, while 3.5 goes on to expect(), which throws
// because the kind is not Int.
int Value::asInt() const {
    // Arithmetic in a template may well give 3.0 for 3.
    if (storedKind != Kind::Float || number != static_cast<int>(number)) expect(Kind::Int, "a whole number");
    return static_cast<int>(number);
}

float Value::asFloat() const {
    // An integer will do as well, though one beyond 2 to the 24th may be rounded by the float.
    if (storedKind != Kind::Int) expect(Kind::Float, "a number");
    return static_cast<float>(number);
}

int Value::asNodeIndex() const {
    expect(Kind::NodeIndex, "a reference such as \"@name\"");
    return static_cast<int>(number);
}

const std::string& Value::asString() const {
    expect(Kind::String, "a text");
    return text;
}

const List<Value>& Value::items() const {
    if (storedKind != Kind::Map) expect(Kind::List, "a list");
    return children;
}

const Value* Value::find(std::string_view key) const {
    // Searches in stored order, so the first of two equal keys wins. Anything but a map has no
    // names and gives null.
    for (int i = 0; i < names.count(); ++i)
        if (names[i] == key) return &children[i];
    return nullptr;
}

const Value& Value::at(std::string_view key) const {
    const Value* value = find(key);
    if (!value) throw std::runtime_error("expected the key " + std::string(key));
    return *value;
}

const Value& Value::localized() const {
    // A map without the current language's key also comes back whole.
    const Value* side = find(currentLanguage() == Language::Japanese ? "ja" : "en");
    return side ? *side : *this;
}
