#include "korbit/data/xml/XmlDocument.h"

#include <fmt/format.h>

namespace korbit::data::xml {

std::string TextOf(const pugi::xml_node& element) {
    std::string text;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    }
    return text;
}

ReadResult ParseDocument(std::string_view text, std::string_view rootName, pugi::xml_document& document) {
    // White space inside elements is kept so that a string of blanks reads back as written; the
    // blanks between elements are text nodes the field mapping never looks at.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), options);
    if (!parsed) {
        return {false, fmt::format("malformed XML at offset {0}: {1}", parsed.offset, parsed.description())};
    }
    pugi::xml_node root;
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element) {
            if (root) return {false, "more than one root element"};
            root = node;
        }
    }
    if (!root) return {false, "no root element"};
    if (rootName != root.name()) {
        const std::string_view found = root.name();
        return {false,
                fmt::format("root element <{0}> where <{1}> was expected", found.substr(0, 40), rootName)};
    }
    return {};
}

}  // namespace korbit::data::xml
