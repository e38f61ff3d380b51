/*
 * Reads two XML catalogues with pugixml into plain entry structs. Both readers hand their own
 * document to OpenList, which notes in the result whether the path is a file and why it cannot be
 * used, and gives back the list node. On failure that node is empty and the readers' loops run
 * zero times, so they need no error branch and return a result without entries.
 */
#include "tools/artgen/Catalogue.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>

namespace artgen {

namespace {

// The catalogues store every field as a child element with text content.
int IntChild(const pugi::xml_node& node, const char* name) {
    return node.child(name).text().as_int(0);
}

// The fallback covers a missing or empty element; text that is not a number parses as 0 instead.
double DoubleChild(const pugi::xml_node& node, const char* name, double fallback) {
    return node.child(name).text().as_double(fallback);
}

std::string StringChild(const pugi::xml_node& node, const char* name) {
    return node.child(name).text().as_string("");
}

// The caller owns doc because the returned node points into it and is valid only while it lives.
template <typename T>
pugi::xml_node OpenList(const std::string& path, pugi::xml_document& doc, CatalogueResult<T>& result) {
    std::error_code error;
    // The error_code overload does not throw, so a path that cannot be examined counts as missing.
    if (!std::filesystem::is_regular_file(path, error)) return {};
    result.Found = true;
    const pugi::xml_parse_result parsed = doc.load_file(path.c_str());
    if (!parsed) {
        result.Error = path + ": " + parsed.description();
        return {};
    }
    const pugi::xml_node list = doc.child("DataCollection").child("DataList");
    if (!list) result.Error = path + ": no DataCollection/DataList";
    return list;
}

}  // namespace

CatalogueResult<ThemeEntry> Catalogue::ReadThemes(const std::string& path) {
    CatalogueResult<ThemeEntry> result;
    pugi::xml_document doc;
    const pugi::xml_node list = OpenList(path, doc, result);
    for (const pugi::xml_node& node : list.children("ThemeData")) {
        ThemeEntry theme;
        theme.Id = IntChild(node, "Id");
        theme.Type = IntChild(node, "Type");
        theme.IconSpriteName = StringChild(node, "IconSpriteName");
        theme.CardSpriteName = StringChild(node, "CardSpriteName");
        for (const pugi::xml_node& c : node.child("ThemeColors").children("ThemeColor")) {
            const auto channel = [&](const char* name) {
                // Clamps to 0..255, then maps to 0..1: 51 gives 0.2, 300 gives 1.
                return std::clamp(DoubleChild(c, name, 0.0), 0.0, 255.0) / 255.0;
            };
            theme.Colors.push_back(
                {{channel("R"), channel("G"), channel("B")}, std::clamp(DoubleChild(c, "A", 1.0), 0.0, 1.0)});
        }
        result.Entries.push_back(std::move(theme));
    }
    return result;
}

CatalogueResult<AvatarEntry> Catalogue::ReadAvatars(const std::string& path) {
    CatalogueResult<AvatarEntry> result;
    pugi::xml_document doc;
    const pugi::xml_node list = OpenList(path, doc, result);
    for (const pugi::xml_node& node : list.children("AvatarData")) {
        AvatarEntry avatar;
        avatar.Id = IntChild(node, "Id");
        avatar.Gender = IntChild(node, "Gender");
        avatar.Name = StringChild(node, "Name");
        avatar.SpriteName = StringChild(node, "SpriteName");
        result.Entries.push_back(std::move(avatar));
    }
    return result;
}

}  // namespace artgen
