/*
 * Turns best scores and achievement progress into XML and back, and protects a stored document
 * that cannot be fully used. Load passes the text to FromXml and, on damage, tries to move the
 * original aside before telling whether the name may be written again. Save does not look at that
 * answer, so the caller has to honour Loaded::Writable.
 */
#include "engine/services/GamesProfile.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr const char* ROOT = "GamesProfile";

// True only when the whole text is a number that fits T: for an int64_t "12" reads, while "12x", "
// 12" and "1.5" do not. The value may have been changed even when the answer is false, as "12x"
// leaves 12 in it.
template <class T>
bool ReadNumber(const pugi::xml_node& node, const char* name, T& value) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return false;
    const std::string_view text = attribute.value();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Moves the file to the first free ".bad" name; the name, or nothing when it cannot be moved.
std::optional<std::string> KeepAside(std::string_view fileName) {
    // With a limit of 1000 the names run from ".bad" through ".bad.1" to ".bad.999".
    for (int n = 0; n < GamesProfile::MAX_SET_ASIDE_NAMES; ++n) {
        std::string candidate = std::string(fileName) + (n == 0 ? ".bad" : ".bad." + std::to_string(n));
        if (Storage::Exists(candidate)) continue;
        if (Storage::Rename(fileName, candidate)) return candidate;
        // Only a taken name leads on to the next one; a refused rename ends the search.
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::string GamesProfile::ToXml() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(ROOT);
    for (const auto& [id, value] : BestScores) {
        pugi::xml_node score = root.append_child("Score");
        score.append_attribute("Leaderboard").set_value(id.c_str());
        score.append_attribute("Value").set_value(std::to_string(value).c_str());
    }
    for (const auto& [id, percent] : Progress) {
        pugi::xml_node achievement = root.append_child("Achievement");
        achievement.append_attribute("Id").set_value(id.c_str());
        // Shortest text that reads back as the same double.
        char text[32];
        // The shortest form of a double needs at most 24 characters, so the buffer suffices. No
        // terminator is written, hence the string built up to result.ptr.
        const auto result = std::to_chars(std::begin(text), std::end(text), percent);
        achievement.append_attribute("Progress").set_value(std::string(text, result.ptr).c_str());
    }
    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

GamesProfile::Parsed GamesProfile::FromXml(std::string_view text) {
    Parsed parsed;
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    const pugi::xml_node root = document.child(ROOT);
    // A parse error discards everything, even elements pugixml had already built before it.
    if (!result || !root) {
        parsed.Damaged = true;
        parsed.Error = result ? "no GamesProfile element" : result.description();
        return parsed;
    }
    for (const pugi::xml_node node : root.children()) {
        const std::string_view kind = node.name();
        if (kind == "Score") {
            const std::string id = node.attribute("Leaderboard").as_string();
            int64_t value = 0;
            if (!id.empty() && ReadNumber(node, "Value", value)) {
                // When an id appears twice, the later entry wins.
                parsed.Profile.BestScores[id] = value;
                continue;
            }
        } else if (kind == "Achievement") {
            const std::string id = node.attribute("Id").as_string();
            double percent = 0;
            // from_chars also accepts "nan" and "inf"; those count as damage like anything outside
            // 0 to 100, while both limits pass.
            if (!id.empty() && ReadNumber(node, "Progress", percent) && std::isfinite(percent) &&
                percent >= 0 && percent <= 100) {
                parsed.Profile.Progress[id] = percent;
                continue;
            }
        }
        // Reached by unknown elements and by entries that failed a test above. Reading goes on, so
        // later good entries are kept, and Error describes the first failure.
        parsed.Damaged = true;
        if (parsed.Error.empty()) parsed.Error = "an unreadable <" + std::string(kind) + "> entry";
    }
    return parsed;
}

GamesProfile::Loaded GamesProfile::Load(std::string_view fileName) {
    Loaded loaded;
    ReadOutcome read = Storage::ReadFile(fileName, MAX_BYTES);
    switch (read.Status) {
        case ReadStatus::Missing:
            // Writable stays true here, so a first run can create the file.
            return loaded;
        case ReadStatus::Denied:
        case ReadStatus::Failed:
            // Not damage: it stays as it is, and this run's progress is not written over it.
            Log::Warning("GamesProfile: {} cannot be read ({}); it is left as it is and not saved this run",
                         fileName, read.Error);
            loaded.Writable = false;
            return loaded;
        case ReadStatus::TooLarge:
        case ReadStatus::Ok:
            break;
    }
    Parsed parsed;
    if (read.Status == ReadStatus::Ok) {
        parsed = FromXml(read.Text);
    } else {
        parsed.Damaged = true;
        parsed.Error = read.Error;
    }
    loaded.Profile = std::move(parsed.Profile);
    if (!parsed.Damaged) return loaded;
    // Once the original is renamed its old name is free, so Writable can stay true without the
    // next save destroying it.
    loaded.KeptAs = KeepAside(fileName);
    if (loaded.KeptAs) {
        Log::Warning("GamesProfile: {} is damaged ({}); what read is kept and the original is kept as {}",
                     fileName, parsed.Error, *loaded.KeptAs);
    } else {
        Log::Warning("GamesProfile: {} is damaged ({}) and cannot be kept aside; it is not saved over",
                     fileName, parsed.Error);
        loaded.Writable = false;
    }
    return loaded;
}

WriteResult GamesProfile::Save(std::string_view fileName) const {
    return Storage::Write(fileName, ToXml());
}

}  // namespace engine
