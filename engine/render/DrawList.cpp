/*
 * Appends text items to the frame's list and searches the list. The characters of texts and fonts
 * share one string buffer.
 */
#include "engine/render/DrawList.h"

namespace engine {

DrawItem& DrawList::AddText(std::string_view text, std::string_view font) {
    DrawItem& item = Items.emplace_back();
    item.Kind = DrawItemKind::Text;
    // Offsets stay valid when the buffer reallocates, pointers would not. In an empty buffer "Hi"
    // with font "ui" gives text offset 0 and font offset 2.
    item.TextOffset = static_cast<uint32_t>(_strings.size());
    item.TextLength = static_cast<uint32_t>(text.size());
    _strings.append(text);
    item.FontOffset = static_cast<uint32_t>(_strings.size());
    item.FontLength = static_cast<uint32_t>(font.size());
    _strings.append(font);
    return item;
}

size_t DrawList::Count(DrawItemKind kind) const {
    size_t count = 0;
    for (const DrawItem& item : Items) count += item.Kind == kind ? 1 : 0;
    return count;
}

const DrawItem* DrawList::FindText(std::string_view text) const {
    for (const DrawItem& item : Items) {
        if (item.Kind == DrawItemKind::Text && TextOf(item) == text) return &item;
    }
    return nullptr;
}

}  // namespace engine
