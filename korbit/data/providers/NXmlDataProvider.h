// Reads packaged documents and reads and writes the user's documents in the persistent folder.
//
// A persisted document is never lost to a fault it holds:
// - one that parses as XML but has fields that do not read keeps every field that reads, the
//   others take their defaults, and the original is kept aside as "<name>.xml.bad" (or ".bad.1",
//   ".bad.2" ... when that is taken), never over another file;
// - one that is not XML of the right root at all, or is larger than MAX_DOCUMENT_BYTES, is kept
//   aside the same way and treated as absent, so its manager starts from the packaged default;
// - one that cannot be kept aside, or that this user may not read (permission denied, not a
//   file), is left where it is and is not saved over for the rest of the run: saves of it fail.
// A data folder that cannot hold documents (a file, unreadable, read-only) makes every save fail
// without touching the disk. Each of these is logged once and kept as a notice for the screen.
#pragma once

#include <cstddef>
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
    // Far above any document the game writes (a few hundred bytes); a larger one is not read.
    static constexpr size_t MAX_DOCUMENT_BYTES = size_t{1} << 20;
    // The numbered names tried when keeping a document aside: ".bad", ".bad.1" ... ".bad.999".
    static constexpr int MAX_SET_ASIDE_NAMES = 1000;

    // The packaged resource `path` (no extension); a new T when there is none (logged as an
    // error naming the resource). Never null.
    template <class T>
    static std::shared_ptr<T> LoadFromResource(std::string_view path);

    // The persisted "<path>.xml"; null when there is none or nothing of it could be used.
    template <class T>
    static std::shared_ptr<T> LoadFromPersistent(std::string_view path);

    // Writes t as "<path>.xml": in the persistent folder when isPersistent, else relative to the
    // working folder. The write goes through a temporary file and a rename, so a failure leaves
    // the previous file intact; the failure is logged, counted and returned. A document that may
    // not be saved over (above) fails without a write.
    template <class T>
    static engine::WriteResult Save(std::string_view path, const T& t, bool isPersistent);

    // Starts a run on the current persistent folder: forgets the documents held back and the
    // failures of an earlier run, checks that the folder can hold documents and removes the
    // temporary files that interrupted saves left there. Returns the notice when it cannot.
    static std::optional<std::string> BeginSession();

    // What the user should be told about the data of this run (the first problem met), if any.
    static const std::optional<std::string>& Notice();
    // How many saves failed since the session began.
    static int FailedSaves();
    static const std::string& FirstSaveError();

    // What LoadFromPersistent does with a document whose content cannot be used. Returns the name
    // it was kept under, or nothing when it could not be kept (it then stays, held back).
    static std::optional<std::string> SetAside(const std::string& fileName,
                                               const std::optional<std::string>& content,
                                               std::string_view reason);

private:
    static std::optional<std::string> ReadResource(std::string_view path);
    static void ReportUnreadableResource(std::string_view path, std::string_view reason);
    // Reads "<path>.xml" of the folder, handling what is not damage (missing, denied, too large).
    static std::optional<std::string> ReadPersistent(const std::string& fileName);
    static void ReportSalvaged(const std::string& fileName, const xml::ReadResult& read,
                               const std::string& text);
    // Moves the file to the first free ".bad" name (or writes content there); the name or nothing.
    static std::optional<std::string> KeepAside(const std::string& fileName,
                                                const std::optional<std::string>& content);
    // Holds a document back from saving for the rest of the run, logging why once.
    static void HoldBack(const std::string& fileName, const std::string& notice);
    static engine::WriteResult WriteText(std::string_view path, const std::string& text, bool isPersistent);
    static std::string GetPersistentFilePath(std::string_view fileName);
};

template <class T>
std::shared_ptr<T> NXmlDataProvider::LoadFromResource(std::string_view path) {
    auto record = std::make_shared<T>();
    const std::optional<std::string> text = ReadResource(path);
    if (!text) return record;
    if (const xml::ReadResult read = xml::ReadDocument(*text, *record); !read || read.Damaged) {
        ReportUnreadableResource(path, read.Error);
        return std::make_shared<T>();
    }
    return record;
}

template <class T>
std::shared_ptr<T> NXmlDataProvider::LoadFromPersistent(std::string_view path) {
    const std::string fileName = std::string(path) + ".xml";
    const std::optional<std::string> text = ReadPersistent(fileName);
    if (!text) return nullptr;
    auto record = std::make_shared<T>();
    const xml::ReadResult read = xml::ReadDocument(*text, *record);
    if (!read) {
        SetAside(fileName, text, read.Error);
        return nullptr;
    }
    if (read.Damaged) ReportSalvaged(fileName, read, *text);
    return record;
}

template <class T>
engine::WriteResult NXmlDataProvider::Save(std::string_view path, const T& t, bool isPersistent) {
    return WriteText(path, xml::WriteDocument(t), isPersistent);
}

}  // namespace korbit::data::providers
