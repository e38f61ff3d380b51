/*
 * Keeps string settings by key, filled from an XML document and overridable from the environment.
 * Loading replaces the whole map, Set changes single entries afterwards, and Get asks the
 * environment before the map. The environment is read on each lookup, so an override is never
 * stored and wins even over Set.
 */
#include "engine/config/Config.h"

#include <pugixml.hpp>

#include <cstdlib>

#include "engine/app/AppIdentity.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

Config& Config::Global() {
    // Built once, on first use; a failed load still yields a usable, empty configuration.
    static Config config = [] {
        Config loaded;
        loaded.Load();
        return loaded;
    }();
    return config;
}

// Keys differing only in case or punctuation share one variable: "a.b-c" and "A_B_C" both give
// A_B_C after the prefix.
std::string Config::EnvironmentName(std::string_view key) {
    std::string name(ENV_PREFIX);
    for (char c : key) {
        if (c >= 'a' && c <= 'z') {
            name += static_cast<char>(c - 'a' + 'A');
        } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            name += c;
        } else {
            name += '_';
        }
    }
    return AppIdentity::EnvironmentName(name);
}

bool Config::Load() {
    const std::optional<std::string> text = Resources::LoadText(DOCUMENT);
    if (!text) {
        _values.clear();
        Log::Error("Config: the document '{}' is missing", DOCUMENT);
        return false;
    }
    return LoadText(*text);
}

bool Config::LoadText(std::string_view xml) {
    // Cleared before parsing, so a failed load drops old values, those from Set included.
    _values.clear();
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    const pugi::xml_node root = document.child("Config");
    if (!result || !root) {
        Log::Error("Config: cannot read the configuration document: {}",
                   result ? "no Config element" : result.description());
        return false;
    }
    for (const pugi::xml_node value : root.children("Value")) {
        const std::string key = value.attribute("Key").as_string();
        if (key.empty()) {
            Log::Warning("Config: a value without a key is ignored");
            continue;
        }
        // A repeated key keeps its last value.
        _values[key] = value.text().as_string();
    }
    return true;
}

void Config::Set(std::string key, std::string value) {
    _values[std::move(key)] = std::move(value);
}

std::optional<std::string> Config::Get(std::string_view key) const {
    if (const std::string name = EnvironmentName(key); !name.empty()) {
        // A variable set to an empty string counts as unset, so it cannot blank a value.
        if (const char* env = std::getenv(name.c_str()); env && *env) return std::string(env);
    }
    if (const auto it = _values.find(key); it != _values.end()) return it->second;
    return std::nullopt;
}

std::string Config::Get(std::string_view key, std::string_view fallback) const {
    // A key stored with empty text returns that text, not the fallback.
    return Get(key).value_or(std::string(fallback));
}

}  // namespace engine
