// Whole documents: a record as the root element of an XML text, and back.
//
// Written layout (what the files on disk look like, byte for byte): UTF-8 without a byte-order
// mark; the declaration <?xml version="1.0" encoding="utf-8"?>; the root element carrying the xsi
// and then the xsd namespace declarations; lines separated by a single LF and no line end after
// the closing root tag. Reading accepts any well-formed document whose root element has the
// record's name, in any encoding pugixml recognises, with or without a declaration or BOM.
//
// A damaged document is read for what it still holds: a field whose value does not read takes
// the record's default and the other fields keep theirs; a document cut short (or broken part
// way) keeps every element that was complete before the break. Entities are never expanded:
// a DOCTYPE is skipped whole, so neither internal entities nor external ones are ever read.
#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "korbit/data/xml/XmlFields.h"

namespace korbit::data::xml {

inline constexpr std::string_view DECLARATION = R"(<?xml version="1.0" encoding="utf-8"?>)";
inline constexpr std::string_view ROOT_NAMESPACES =
    R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema")";

// Ok: the record holds the document (Damaged: only part of it, the rest defaults, Error and
// Fields saying what was lost). Not Ok: nothing of the text could be used.
struct ReadResult {
    bool Ok = true;
    bool Damaged = false;
    std::string Error;
    std::vector<std::string> Fields;  // the fields that took their defaults
    explicit operator bool() const { return Ok; }
};

// Parses text and returns its root element in rootName, or an error (not XML, no single root
// element, another root name). When the text breaks off after the root element began, the
// result is Ok but Damaged, with the elements complete before the break (an element that may
// have been cut inside its text is dropped). Text beside the root is dropped by the parser.
ReadResult ParseDocument(std::string_view text, std::string_view rootName, pugi::xml_document& document);

template <class R>
std::string WriteDocument(const R& record) {
    std::string out;
    out.reserve(512);
    out += DECLARATION;
    XmlWriter writer(out);
    const std::string& name = R::Fields().Name();
    const size_t mark = writer.OpenElement(name, 0, ROOT_NAMESPACES);
    WriteRecord(record, writer, 1);
    writer.CloseElement(name, 0, mark);
    return out;
}

// Reads text into a freshly constructed record. On failure the record may hold part of the
// document; callers throw it away. A damaged result leaves in record every field that read.
template <class R>
ReadResult ReadDocument(std::string_view text, R& record) {
    pugi::xml_document document;
    ReadResult result = ParseDocument(text, R::Fields().Name(), document);
    if (!result) return result;
    ReadError error;
    if (!ReadRecord(document.document_element(), record, error)) {
        result.Damaged = true;
        if (result.Error.empty()) result.Error = error.Message;
        result.Fields = std::move(error.Fields);
    }
    return result;
}

}  // namespace korbit::data::xml
