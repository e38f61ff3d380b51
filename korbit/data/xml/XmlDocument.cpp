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

namespace {

// The last element of the tree in document order: the one a break in the text may have cut.
pugi::xml_node LastElement(pugi::xml_node element) {
    for (;;) {
        pugi::xml_node last;
        for (pugi::xml_node child = element.last_child(); child; child = child.previous_sibling()) {
            if (child.type() == pugi::node_element) {
                last = child;
                break;
            }
        }
        if (!last) return element;
        element = last;
    }
}

// Whether the element's end tag (or its self-closing start tag) lies in text before limit.
bool ClosedBefore(std::string_view text, const pugi::xml_node& element, size_t limit) {
    const ptrdiff_t start = element.offset_debug();
    if (start < 0 || static_cast<size_t>(start) >= limit) return false;
    const std::string_view before =
        text.substr(static_cast<size_t>(start), limit - static_cast<size_t>(start));
    const size_t tagEnd = before.find('>');
    if (tagEnd != std::string_view::npos && tagEnd > 0 && before[tagEnd - 1] == '/') return true;
    return before.find(fmt::format("</{0}", element.name())) != std::string_view::npos;
}

}  // namespace

ReadResult ParseDocument(std::string_view text, std::string_view rootName, pugi::xml_document& document) {
    // White space inside elements is kept so that a string of blanks reads back as written; the
    // blanks between elements are text nodes the field mapping never looks at. Without
    // parse_doctype a DOCTYPE is skipped, and no entity but the five predefined ones is known.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), options);
    pugi::xml_node root;
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element) {
            if (root && parsed) return {false, false, "more than one root element", {}};
            if (!root) root = node;
        }
    }
    ReadResult result;
    if (!parsed) {
        const std::string problem =
            fmt::format("malformed XML at offset {0}: {1}", parsed.offset, parsed.description());
        // Nothing but a broken root of the right name is worth reading.
        if (!root || rootName != root.name()) return {false, false, problem, {}};
        const pugi::xml_node last = LastElement(root);
        if (last != root && !ClosedBefore(text, last, static_cast<size_t>(parsed.offset))) {
            last.parent().remove_child(last);
        }
        result = {true, true, problem, {}};
    }
    if (!root) return {false, false, "no root element", {}};
    if (rootName != root.name()) {
        const std::string_view found = root.name();
        return {false,
                false,
                fmt::format("root element <{0}> where <{1}> was expected", found.substr(0, 40), rootName),
                {}};
    }
    return result;
}
}  // namespace korbit::data::xml
