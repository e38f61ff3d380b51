// Small helpers the game and the framework share: numbers written the user's way, enumerations
// to and from their numbers and names, and emptying a scene node.
//
// ToEnum and Next need the enumerators of an enumeration in declaration order. An enumeration
// lists them with a function found beside it (by argument-dependent lookup):
//   constexpr std::array<NEnumEntry<SceneNames>, 3> EnumEntries(SceneNames) {
//       return {{{SceneNames::Init, "Init"}, {SceneNames::Start, "Start"}, {SceneNames::Game, "Game"}}};
//   }
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {
class Node;
}

template <class E>
struct NEnumEntry {
    E Value;
    std::string_view Name;
};

template <class E>
concept NListedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumEntries(e).begin()->Value } -> std::convertible_to<E>;
    { EnumEntries(e).begin()->Name } -> std::convertible_to<std::string_view>;
};

class NExtensions {
public:
    // The integer with the digit grouping of the user's locale and no decimals ("12,345" in an
    // English locale).
    static std::string ToFormat(int value);

    template <class E>
    requires std::is_enum_v<E>
    static constexpr int ToInt(E value) {
        return static_cast<int>(static_cast<std::underlying_type_t<E>>(value));
    }

    // Destroys every child of node (at the end of the frame) and returns node.
    static engine::Node* Clear(engine::Node* node);

    // The enumerator named text exactly (letter case counts), or none.
    template <NListedEnum E>
    static std::optional<E> ToEnum(std::string_view text) {
        for (const auto& entry : EnumEntries(E{})) {
            if (entry.Name == text) return static_cast<E>(entry.Value);
        }
        return std::nullopt;
    }

    // The enumerator declared after src; after the last comes the first again. A value that is
    // not an enumerator also gives the first.
    template <NListedEnum E>
    static E Next(E src) {
        const auto entries = EnumEntries(E{});
        if (entries.begin() == entries.end()) return src;
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->Value != src) continue;
            const auto next = it + 1;
            return next == entries.end() ? entries.begin()->Value : next->Value;
        }
        return entries.begin()->Value;
    }
};
