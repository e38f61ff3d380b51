// Reads packaged documents and reads and writes the user's documents in the persistent folder.
//
// A persisted document that exists but cannot be read (malformed, another root, a value that does
// not parse) is treated as absent, so its manager falls back to the packaged default as on a first
// start; the file itself is kept aside as "<name>.xml.bad" (or ".bad.1", ".bad.2" ... when that is
// taken) so nothing the user had is destroyed, and a warning says so.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/storage/Storage.h"
#include "korbit/data/xml/XmlDocument.h"

namespace korbit::data::providers {

class NXmlDataProvider {
public:
    // The packaged resource `path` (no extension); a new T when there is none. Never null.
    template <class T>
    static std::shared_ptr<T> LoadFromResource(std::string_view path);

    // The persisted "<path>.xml"; null when there is none or it could not be read.
    template <class T>
    static std::shared_ptr<T> LoadFromPersistent(std::string_view path);

    // Writes t as "<path>.xml": in the persistent folder when isPersistent, else relative to the
    // working folder. The write goes through a temporary file and a rename, so a failure leaves
    // the previous file intact; the failure is logged and returned.
    template <class T>
    static engine::WriteResult Save(std::string_view path, const T& t, bool isPersistent);

    // What LoadFromPersistent does with a document that exists but cannot be read. Returns the
    // name it was kept under, or nothing when it could not be kept.
    static std::optional<std::string> SetAside(const std::string& fileName,
                                               const std::optional<std::string>& content,
                                               std::string_view reason);

private:
    static std::optional<std::string> ReadResource(std::string_view path);
    static void ReportUnreadableResource(std::string_view path, std::string_view reason);
    static engine::WriteResult WriteText(std::string_view path, const std::string& text, bool isPersistent);
    static std::string GetPersistentFilePath(std::string_view fileName);
};

template <class T>
std::shared_ptr<T> NXmlDataProvider::LoadFromResource(std::string_view path) {
    auto record = std::make_shared<T>();
    const std::optional<std::string> text = ReadResource(path);
    if (!text) return record;
    if (const xml::ReadResult read = xml::ReadDocument(*text, *record); !read) {
        ReportUnreadableResource(path, read.Error);
        return std::make_shared<T>();
    }
    return record;
}

template <class T>
std::shared_ptr<T> NXmlDataProvider::LoadFromPersistent(std::string_view path) {
    const std::string fileName = std::string(path) + ".xml";
    if (!engine::Storage::Exists(fileName)) return nullptr;
    const std::optional<std::string> text = engine::Storage::Read(fileName);
    if (!text) {
        SetAside(fileName, std::nullopt, "the file cannot be opened");
        return nullptr;
    }
    auto record = std::make_shared<T>();
    if (const xml::ReadResult read = xml::ReadDocument(*text, *record); !read) {
        SetAside(fileName, text, read.Error);
        return nullptr;
    }
    return record;
}

template <class T>
engine::WriteResult NXmlDataProvider::Save(std::string_view path, const T& t, bool isPersistent) {
    return WriteText(path, xml::WriteDocument(t), isPersistent);
}

}  // namespace korbit::data::providers
