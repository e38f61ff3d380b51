#include "korbit/data/providers/NXmlDataProvider.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/resources/Resources.h"

namespace korbit::data::providers {

namespace fs = std::filesystem;

namespace {

// Enough numbered names for any number of bad starts a user could plausibly have.
constexpr int MAX_SET_ASIDE_NAMES = 1000;

// A file outside the persistent folder, written the same way the folder writes: a temporary
// file beside the target, then a rename over it.
engine::WriteResult WriteBeside(const fs::path& target, const std::string& text) {
    fs::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return {false, "cannot create '" + temporary.string() + "'"};
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return {false, "cannot write '" + temporary.string() + "'"};
        }
    }
    std::error_code ec;
    fs::rename(temporary, target, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return {false, "cannot replace '" + target.string() + "'"};
    }
    return {};
}

}  // namespace

std::optional<std::string> NXmlDataProvider::ReadResource(std::string_view path) {
    return engine::Resources::LoadText(path);
}

void NXmlDataProvider::ReportUnreadableResource(std::string_view path, std::string_view reason) {
    // A packaged document is ours: a broken one is a packaging fault, not something a user did.
    engine::Log::Error("[NXmlDataProvider] Packaged document {0} cannot be read ({1}); an empty one is used",
                       path, reason);
}

std::optional<std::string> NXmlDataProvider::SetAside(const std::string& fileName,
                                                      const std::optional<std::string>& content,
                                                      std::string_view reason) {
    for (int n = 0; n < MAX_SET_ASIDE_NAMES; ++n) {
        const std::string candidate = fileName + (n == 0 ? ".bad" : ".bad." + std::to_string(n));
        std::error_code ec;
        if (fs::exists(engine::Storage::PathOf(candidate), ec)) continue;
        // A rename keeps the very bytes; where it is refused, a copy of what was read will do.
        bool kept = static_cast<bool>(engine::Storage::Rename(fileName, candidate));
        if (!kept && content) kept = static_cast<bool>(engine::Storage::Write(candidate, *content));
        if (!kept) break;
        engine::Log::Warning(
            "[NXmlDataProvider] {0} cannot be read ({1}); it is kept as {2} and the default is used",
            fileName, reason, candidate);
        return candidate;
    }
    engine::Log::Warning(
        "[NXmlDataProvider] {0} cannot be read ({1}) and cannot be kept aside; the default is used", fileName,
        reason);
    return std::nullopt;
}

engine::WriteResult NXmlDataProvider::WriteText(std::string_view path, const std::string& text,
                                                bool isPersistent) {
    const std::string fileName = std::string(path) + ".xml";
    engine::WriteResult result =
        isPersistent ? engine::Storage::Write(fileName, text) : WriteBeside(fs::path(fileName), text);
    if (!result) {
        engine::Log::Error("[NXmlDataProvider] Save of {0} failed: {1}",
                           isPersistent ? GetPersistentFilePath(fileName) : fileName, result.Error);
    }
    return result;
}

std::string NXmlDataProvider::GetPersistentFilePath(std::string_view fileName) {
    return engine::Storage::Root().string() + "/" + std::string(fileName);
}

}  // namespace korbit::data::providers
