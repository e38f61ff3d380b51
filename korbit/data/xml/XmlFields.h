// How a record maps to an XML element: one entry per serialised field, in declaration order,
// each with its element name, its kind and the member it reads and writes. A record type R
// describes itself with a static R::Fields(); the reader, the writer and the field-by-field
// equality all walk that one list, so reading and writing can never disagree.
//
// Field kinds and their "nothing": a string is std::optional<std::string> (no element when
// empty-handed), a record is std::shared_ptr<R> (no element when null), a list is a vector of
// shared records (always written, created empty) or an optional vector (no element when null).
// Fields that are filled at run time by a manager are simply not listed.
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korbit/data/xml/XmlText.h"

namespace korbit::data::xml {

// What reading a document could not use: every field whose value did not read (it took the
// record's default instead), as a path from the root such as "UserDataCollection/DataList/
// NUserScoreData/Value", and the first problem in words for the log.
struct ReadError {
    std::string Message;
    std::vector<std::string> Fields;
    std::string Path;  // of the element being read, while reading

    void Unreadable(std::string_view name, const std::string& problem) {
        if (Message.empty()) Message = Path + problem;
        Fields.push_back(Path + std::string(name));
    }
};

// Appends elements in the document layout: each element on its own line, two spaces of
// indentation per level, text-only elements on one line, empty elements self-closing.
class XmlWriter {
public:
    explicit XmlWriter(std::string& out) : _out(out) {}

    void BeginLine(int depth) {
        _out += '\n';
        _out.append(static_cast<size_t>(depth) * 2, ' ');
    }
    void TextElement(std::string_view name, int depth, const std::function<void(std::string&)>& text);
    // Opens "<name" + attributes; returns a mark for CloseElement.
    size_t OpenElement(std::string_view name, int depth, std::string_view attributes = {});
    // Closes the element opened at mark: self-closing when nothing was written inside it.
    void CloseElement(std::string_view name, int depth, size_t mark);
    std::string& Out() { return _out; }

private:
    std::string& _out;
};

inline void XmlWriter::TextElement(std::string_view name, int depth,
                                   const std::function<void(std::string&)>& text) {
    BeginLine(depth);
    _out += '<';
    _out += name;
    const size_t open = _out.size();
    _out += '>';
    text(_out);
    if (_out.size() == open + 1) {
        _out.resize(open);
        _out += " />";
        return;
    }
    _out += "</";
    _out += name;
    _out += '>';
}

inline size_t XmlWriter::OpenElement(std::string_view name, int depth, std::string_view attributes) {
    BeginLine(depth);
    _out += '<';
    _out += name;
    _out += attributes;
    const size_t mark = _out.size();
    _out += '>';
    return mark;
}

inline void XmlWriter::CloseElement(std::string_view name, int depth, size_t mark) {
    if (_out.size() == mark + 1) {
        _out.resize(mark);
        _out += " />";
        return;
    }
    BeginLine(depth);
    _out += "</";
    _out += name;
    _out += '>';
}

// The text content of an element: its text and CDATA children joined (child elements ignored).
std::string TextOf(const pugi::xml_node& element);

template <class R>
class XmlFields;

template <class R>
bool ReadRecord(const pugi::xml_node& element, R& record, ReadError& error);
template <class R>
void WriteRecord(const R& record, XmlWriter& writer, int depth);
template <class R>
bool Equal(const R& a, const R& b);

template <class R>
class XmlFields {
public:
    struct Entry {
        std::string Name;
        std::function<bool(R&, const pugi::xml_node&, ReadError&)> Read;
        std::function<void(const R&, XmlWriter&, int)> Write;
        std::function<bool(const R&, const R&)> Equal;
    };

    // name: the element name of the record as a list item or as a document root.
    explicit XmlFields(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const std::vector<Entry>& Entries() const { return _entries; }
    const Entry* Find(std::string_view name) const {
        for (const Entry& entry : _entries) {
            if (entry.Name == name) return &entry;
        }
        return nullptr;
    }

    XmlFields& Int(std::string name, int32_t R::*member) {
        return Scalar<int32_t>(std::move(name), member, &ParseInt, &AppendInt, "an integer");
    }
    XmlFields& Bool(std::string name, bool R::*member) {
        return Scalar<bool>(std::move(name), member, &ParseBool, &AppendBool, "a boolean");
    }
    XmlFields& Float(std::string name, float R::*member) {
        return Scalar<float>(std::move(name), member, &ParseFloat, &AppendFloat, "a float");
    }

    XmlFields& String(std::string name, std::optional<std::string> R::*member) {
        const std::string elementName = name;
        _entries.push_back(Entry{std::move(name),
                                 [member](R& r, const pugi::xml_node& node, ReadError&) {
                                     r.*member = TextOf(node);
                                     return true;
                                 },
                                 [member, elementName](const R& r, XmlWriter& w, int depth) {
                                     const auto& value = r.*member;
                                     if (!value) return;
                                     w.TextElement(elementName, depth, [&value](std::string& out) {
                                         AppendEscaped(out, *value);
                                     });
                                 },
                                 [member](const R& a, const R& b) { return a.*member == b.*member; }});
        return *this;
    }

    // A nested record; reading replaces whatever the constructor put there with a new record.
    template <class C>
    XmlFields& Record(std::string name, std::shared_ptr<C> R::*member) {
        const std::string elementName = name;
        _entries.push_back(
            Entry{std::move(name),
                  [member](R& r, const pugi::xml_node& node, ReadError& error) {
                      auto child = std::make_shared<C>();
                      ReadRecord(node, *child, error);
                      r.*member = std::move(child);
                      return true;
                  },
                  [member, elementName](const R& r, XmlWriter& w, int depth) {
                      const auto& child = r.*member;
                      if (!child) return;
                      const size_t mark = w.OpenElement(elementName, depth);
                      WriteRecord(*child, w, depth + 1);
                      w.CloseElement(elementName, depth, mark);
                  },
                  [member](const R& a, const R& b) { return SameRecord(a.*member, b.*member); }});
        return *this;
    }

    // A list that always exists; items are appended to it in document order.
    template <class C>
    XmlFields& List(std::string name, std::vector<std::shared_ptr<C>> R::*member) {
        const std::string elementName = name;
        _entries.push_back(
            Entry{std::move(name),
                  [member](R& r, const pugi::xml_node& node, ReadError& error) {
                      return ReadItems(node, r.*member, error);
                  },
                  [member, elementName](const R& r, XmlWriter& w, int depth) {
                      WriteItems(elementName, r.*member, w, depth);
                  },
                  [member](const R& a, const R& b) { return SameItems(a.*member, b.*member); }});
        return *this;
    }

    // A list that may be null: no element then; a present element makes it exist.
    template <class C>
    XmlFields& NullableList(std::string name, std::optional<std::vector<std::shared_ptr<C>>> R::*member) {
        const std::string elementName = name;
        _entries.push_back(Entry{std::move(name),
                                 [member](R& r, const pugi::xml_node& node, ReadError& error) {
                                     if (!(r.*member)) (r.*member).emplace();
                                     return ReadItems(node, *(r.*member), error);
                                 },
                                 [member, elementName](const R& r, XmlWriter& w, int depth) {
                                     if (r.*member) WriteItems(elementName, *(r.*member), w, depth);
                                 },
                                 [member](const R& a, const R& b) {
                                     const auto& x = a.*member;
                                     const auto& y = b.*member;
                                     if (!x || !y) return !x && !y;
                                     return SameItems(*x, *y);
                                 }});
        return *this;
    }

private:
    template <class V>
    XmlFields& Scalar(std::string name, V R::*member, std::optional<V> (*parse)(std::string_view),
                      void (*append)(std::string&, V), const char* what) {
        const std::string elementName = name;
        _entries.push_back(Entry{
            std::move(name),
            [member, parse, what, elementName](R& r, const pugi::xml_node& node, ReadError& error) {
                const std::string text = TextOf(node);
                const std::optional<V> value = parse(text);
                if (!value) {
                    error.Unreadable(elementName,
                                     "<" + elementName + "> '" + text.substr(0, 40) + "' is not " + what);
                    r.*member = Defaults().*member;
                    return false;
                }
                r.*member = *value;
                return true;
            },
            [member, append, elementName](const R& r, XmlWriter& w, int depth) {
                const V value = r.*member;
                w.TextElement(elementName, depth, [&](std::string& out) { append(out, value); });
            },
            [member](const R& a, const R& b) { return SameValue(a.*member, b.*member); }});
        return *this;
    }

    // The values of a record as its constructor makes them, which an unreadable field takes.
    static const R& Defaults() {
        static const R defaults{};
        return defaults;
    }

    template <class V>
    static bool SameValue(const V& a, const V& b) {
        if constexpr (std::is_floating_point_v<V>) {
            if (a != a && b != b) return true;  // NaN reads back as NaN
        }
        return a == b;
    }

    template <class C>
    static bool SameRecord(const std::shared_ptr<C>& a, const std::shared_ptr<C>& b) {
        if (!a || !b) return !a && !b;
        return xml::Equal(*a, *b);
    }

    template <class C>
    static bool SameItems(const std::vector<std::shared_ptr<C>>& a,
                          const std::vector<std::shared_ptr<C>>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (!SameRecord(a[i], b[i])) return false;
        }
        return true;
    }

    template <class C>
    static bool ReadItems(const pugi::xml_node& node, std::vector<std::shared_ptr<C>>& list,
                          ReadError& error) {
        const std::string& itemName = C::Fields().Name();
        const size_t pathLength = error.Path.size();
        error.Path += node.name();
        error.Path += '/';
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element || itemName != child.name()) continue;
            auto item = std::make_shared<C>();
            ReadRecord(child, *item, error);
            list.push_back(std::move(item));
        }
        error.Path.resize(pathLength);
        return true;
    }

    // A null item cannot be written as a record; it is left out.
    template <class C>
    static void WriteItems(const std::string& name, const std::vector<std::shared_ptr<C>>& list, XmlWriter& w,
                           int depth) {
        const std::string& itemName = C::Fields().Name();
        const size_t mark = w.OpenElement(name, depth);
        for (const auto& item : list) {
            if (!item) continue;
            const size_t itemMark = w.OpenElement(itemName, depth + 1);
            WriteRecord(*item, w, depth + 2);
            w.CloseElement(itemName, depth + 1, itemMark);
        }
        w.CloseElement(name, depth, mark);
    }

    std::string _name;
    std::vector<Entry> _entries;
};

// Fills record from the children of element: matched by name in any order, unknown ones skipped,
// missing ones left as the constructor made them. A repeated element is read again (the last
// value wins; list items add up). A value that does not read takes the constructor's value and
// is listed in error; the other fields are read all the same. Returns whether every value read.
template <class R>
bool ReadRecord(const pugi::xml_node& element, R& record, ReadError& error) {
    const XmlFields<R>& fields = R::Fields();
    const size_t unreadableBefore = error.Fields.size();
    const size_t pathLength = error.Path.size();
    error.Path += element.name();
    error.Path += '/';
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (const auto* entry = fields.Find(child.name())) entry->Read(record, child, error);
    }
    error.Path.resize(pathLength);
    return error.Fields.size() == unreadableBefore;
}

template <class R>
void WriteRecord(const R& record, XmlWriter& writer, int depth) {
    for (const auto& entry : R::Fields().Entries()) entry.Write(record, writer, depth);
}

// Field-by-field equality over the serialised fields (run-time links are not compared).
template <class R>
bool Equal(const R& a, const R& b) {
    for (const auto& entry : R::Fields().Entries()) {
        if (!entry.Equal(a, b)) return false;
    }
    return true;
}

}  // namespace korbit::data::xml
