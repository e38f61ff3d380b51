/*
 * Holds one identity for the whole process in a function-local static, so it exists, empty, from
 * the first access. The environment lookups take the prefix from it at each call, so they find
 * nothing until Set has stored an identity with one.
 */
#include "engine/app/AppIdentity.h"

#include <cstdlib>

namespace engine {

namespace {

AppIdentity& Stored() {
    static AppIdentity identity;
    return identity;
}

}  // namespace

void AppIdentity::Set(AppIdentity identity) {
    Stored() = std::move(identity);
}

const AppIdentity& AppIdentity::Current() {
    return Stored();
}

std::string AppIdentity::EnvironmentName(std::string_view name) {
    const std::string& prefix = Stored().EnvironmentPrefix;
    return prefix.empty() ? std::string() : prefix + std::string(name);
}

std::optional<std::string> AppIdentity::Environment(std::string_view name) {
    const std::string full = EnvironmentName(name);
    if (full.empty()) return std::nullopt;
    const char* value = std::getenv(full.c_str());
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

}  // namespace engine
