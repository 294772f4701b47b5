/*
 * Flattens YAML files into a map from dotted names to text. The packaged file, read by the
 * constructor, decides which names exist; overrideFrom and set change values but never add a name.
 * Values stay text, and number and flag parse them anew at each call.
 */
#include "platform/settings.h"

#include "platform/files.h"
#include "platform/resources.h"

#include <cstring>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

namespace {

using Visitor = std::function<void(const std::string& key, const YAML::Node& value)>;

// Walks down through the maps, joining names on the way: "port: 80" inside "server" is visited as
// "server.port". An empty key marks the top level, where an empty document visits nothing and a
// lone value is refused, as lists are at any depth.
void visitValues(const YAML::Node& node, const std::string& key, const Visitor& visit) {
    if (node.IsMap()) {
        for (const auto& entry : node)
            visitValues(entry.second, (key.empty() ? "" : key + ".") + entry.first.as<std::string>(), visit);
    } else if (node.IsSequence() || (key.empty() && !node.IsNull())) {
        throw YAML::Exception(node.Mark(), "expected \"name: value\"");
    } else if (!key.empty()) {
        visit(key, node);
    }
}

void readSettings(const std::filesystem::path& file, const Visitor& visit) {
    // Far more than a file of every setting, with a comment on each.
    constexpr std::size_t MOST_BYTES = 1 << 20;
    int error = 0;
    const std::optional<Bytes> bytes = readFile(file, MOST_BYTES, &error);
    if (!bytes)
        throw std::runtime_error(error == EFBIG ? fmt::format("{}: longer than a settings file can be", file.string())
                                                : fmt::format("{}: {}", file.string(), std::strerror(error)));
    // What the visitor throws is caught here too, so its complaints also gain the file and line.
    // Marks count lines from zero.
    try {
        visitValues(YAML::Load(std::string(bytes->begin(), bytes->end())), "", visit);
    } catch (const YAML::Exception& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
    }
}

// Decoding reports failure by its result, where as() would throw.
template <class T> bool readsAs(const YAML::Node& node) {
    T ignored;
    return YAML::convert<T>::decode(node, ignored);
}

} // namespace

Settings::Settings() {
    readSettings(resources::root() / "settings.yaml",
                 [this](const std::string& key, const YAML::Node& value) { values[key] = value.Scalar(); });
}

// Entries take effect as they are visited, so those before a bad one stay changed when it throws.
void Settings::overrideFrom(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return;
    readSettings(file, [this](const std::string& key, const YAML::Node& value) {
        const auto known = values.find(key);
        if (known == values.end()) throw YAML::Exception(value.Mark(), "there is no setting " + key);
        // The value in place sets the type: over "8080" a new "80a" is refused, while over plain
        // words anything goes.
        const YAML::Node packaged(known->second);
        if (readsAs<long long>(packaged) && !readsAs<long long>(value))
            throw YAML::Exception(value.Mark(), key + " must be a whole number");
        if (readsAs<bool>(packaged) && !readsAs<bool>(value))
            throw YAML::Exception(value.Mark(), key + " must be true or false");
        known->second = value.Scalar();
    });
}

void Settings::set(const std::string& key, std::string value) {
    // Called only to throw when the key is unknown; the type is not checked here.
    text(key);
    values[key] = std::move(value);
}

const std::string& Settings::text(const std::string& key) const {
    const auto found = values.find(key);
    if (found == values.end()) throw std::logic_error("there is no setting " + key);
    return found->second;
}

long long Settings::number(const std::string& key) const {
    return YAML::Node(text(key)).as<long long>();
}

bool Settings::flag(const std::string& key) const {
    return YAML::Node(text(key)).as<bool>();
}
