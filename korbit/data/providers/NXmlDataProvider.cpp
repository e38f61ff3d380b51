/*
 * Does the part of loading and saving that does not depend on the record type: the header's
 * templates turn records into text and back, while the functions here reach the disk, sort the
 * failures and log them. They share one Session, which BeginSession resets, so it has to run
 * before a run's loads; a later call would forget which files are held back. A load that meets a
 * damaged or unreadable file it cannot keep aside enters it in HeldBack, and WriteText looks there
 * before writing, so the defaults used instead do not replace that file.
 */
#include "korbit/data/providers/NXmlDataProvider.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "engine/resources/Resources.h"

namespace korbit::data::providers {

namespace fs = std::filesystem;

namespace {

// What the provider learned about the persistent folder during this run.
struct Session {
    std::optional<std::string> FolderProblem;     // the folder cannot hold documents
    // Keyed by the file name with its ".xml", the same string WriteText builds for its lookup.
    std::map<std::string, std::string> HeldBack;  // documents never to be saved over: why
    std::optional<std::string> Notice;
    // Counts refused saves as well as failed writes, in the persistent folder or outside it.
    int FailedSaves = 0;
    std::string FirstSaveError;
};

Session& State() {
    static Session session;
    return session;
}

// The first notice wins, so a folder problem found at the start is not replaced by what later
// loads report.
void NoteForUser(const std::string& notice) {
    if (!State().Notice) State().Notice = notice;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

}  // namespace

std::optional<std::string> NXmlDataProvider::BeginSession() {
    // Cleared before the check; otherwise a notice from an earlier run would keep the new one out.
    State() = Session{};
    const fs::path& root = engine::Storage::Root();
    if (std::optional<std::string> problem = engine::Storage::CheckFolder(root)) {
        State().FolderProblem = *problem;
        const std::string notice = "The data folder cannot be used (" + *problem + "); nothing will be saved";
        engine::Log::Error(
            "[NXmlDataProvider] The data folder {0} cannot be used ({1}); the game plays without "
            "saving",
            root.string(), *problem);
        NoteForUser(notice);
        return notice;
    }
    if (const int removed = engine::Storage::RemoveStaleTemporaries(); removed > 0) {
        engine::Log::Info(
            "[NXmlDataProvider] Removed {0} temporary file(s) that interrupted saves left in {1}", removed,
            root.string());
    }
    return std::nullopt;
}

const std::optional<std::string>& NXmlDataProvider::Notice() {
    return State().Notice;
}

int NXmlDataProvider::FailedSaves() {
    return State().FailedSaves;
}

const std::string& NXmlDataProvider::FirstSaveError() {
    return State().FirstSaveError;
}

std::optional<std::string> NXmlDataProvider::ReadResource(std::string_view path) {
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text)
        engine::Log::Error("[NXmlDataProvider] Packaged document {0} is missing; an empty one is used", path);
    return text;
}

void NXmlDataProvider::ReportUnreadableResource(std::string_view path, std::string_view reason) {
    // A packaged document is ours: a broken one is a packaging fault, not something a user did.
    engine::Log::Error("[NXmlDataProvider] Packaged document {0} cannot be read ({1}); an empty one is used",
                       path, reason);
}

std::optional<std::string> NXmlDataProvider::ReadPersistent(const std::string& fileName) {
    engine::ReadOutcome read = engine::Storage::ReadFile(fileName, MAX_DOCUMENT_BYTES);
    switch (read.Status) {
        case engine::ReadStatus::Ok:
            return std::move(read.Text);
        case engine::ReadStatus::Missing:
            // An absent file is an ordinary case, so nothing is logged or held back and the next
            // save may create it.
            return std::nullopt;
        case engine::ReadStatus::TooLarge:
            // No content is passed on, so only a rename can keep this file; if that is refused, it
            // is held back.
            SetAside(fileName, std::nullopt, read.Error);
            return std::nullopt;
        case engine::ReadStatus::Denied:
        case engine::ReadStatus::Failed:
            // Not damage: another user's file, a folder in its place, a failing disk. It stays as
            // it is and is not replaced by the defaults this run starts from. In a folder that
            // cannot be used at all, that was said once already.
            if (!State().FolderProblem) HoldBack(fileName, fileName + " cannot be read (" + read.Error + ")");
            return std::nullopt;
    }
    // Reached only if Status holds none of the values listed above.
    return std::nullopt;
}

void NXmlDataProvider::ReportSalvaged(const std::string& fileName, const xml::ReadResult& read,
                                      const std::string& text) {
    // An empty field list means that no single field can be named, as when the XML breaks off
    // partway.
    const std::string lost = read.Fields.empty() ? "the elements after the break" : Joined(read.Fields);
    // The original has to be kept before the next save, which would write the repaired record,
    // with its defaults, over it.
    if (const std::optional<std::string> kept = KeepAside(fileName, text)) {
        engine::Log::Warning(
            "[NXmlDataProvider] {0} is damaged ({1}); {2} took the default, the other fields "
            "were kept, and the original is kept as {3}",
            fileName, read.Error, lost, *kept);
        return;
    }
    engine::Log::Warning(
        "[NXmlDataProvider] {0} is damaged ({1}); {2} took the default and the other fields "
        "were kept; it cannot be kept aside, so it stays as it is and is not saved over",
        fileName, read.Error, lost);
    HoldBack(fileName, {});
}

// Tries "<name>.bad", then "<name>.bad.1" up to "<name>.bad.999", and gives up when all are taken.
// After a rename the original name is free; after a copy the damaged file is still there, and the
// next save may replace it because its content is kept.
std::optional<std::string> NXmlDataProvider::KeepAside(const std::string& fileName,
                                                       const std::optional<std::string>& content) {
    for (int n = 0; n < MAX_SET_ASIDE_NAMES; ++n) {
        const std::string candidate = fileName + (n == 0 ? ".bad" : ".bad." + std::to_string(n));
        std::error_code ec;
        // Looks at the link itself, so a link that points nowhere still counts as a taken name. An
        // error other than "no such file" ends the search, since it cannot be told whether the
        // name is free.
        if (fs::symlink_status(engine::Storage::PathOf(candidate), ec).type() != fs::file_type::not_found) {
            if (ec && ec != std::errc::no_such_file_or_directory) return std::nullopt;
            continue;
        }
        // A rename keeps the very bytes and never replaces a file that appeared meanwhile.
        if (engine::Storage::Rename(fileName, candidate)) return candidate;
        // Without content there is nothing to copy, and a candidate that exists by now may be
        // someone else's file, which the copy must not overwrite.
        if (!content || engine::Storage::Exists(candidate)) return std::nullopt;
        // Where the rename is refused, a copy of what was read will do.
        if (engine::Storage::Write(candidate, *content)) return candidate;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> NXmlDataProvider::SetAside(const std::string& fileName,
                                                      const std::optional<std::string>& content,
                                                      std::string_view reason) {
    if (std::optional<std::string> kept = KeepAside(fileName, content)) {
        engine::Log::Warning(
            "[NXmlDataProvider] {0} cannot be read ({1}); it is kept as {2} and the default is used",
            fileName, reason, *kept);
        return kept;
    }
    engine::Log::Warning(
        "[NXmlDataProvider] {0} cannot be read ({1}) and cannot be kept aside; the default is used, and the "
        "file "
        "stays as it is and is not saved over",
        fileName, reason);
    // The empty notice tells HoldBack that the warning above has already been logged.
    HoldBack(fileName, {});
    return std::nullopt;
}

void NXmlDataProvider::HoldBack(const std::string& fileName, const std::string& notice) {
    const std::string why = notice.empty() ? fileName + " is damaged and could not be kept aside" : notice;
    if (!notice.empty()) {
        engine::Log::Error("[NXmlDataProvider] {0}; it is left as it is and will not be saved this run", why);
    }
    // emplace leaves an existing entry alone, so the first reason found for a file is the one its
    // saves report.
    State().HeldBack.emplace(fileName, why);
    NoteForUser(why + "; it will not be saved");
}

// The checks run from the widest to the narrowest: outside the persistent folder neither the
// folder's problem nor HeldBack applies; inside it a bad folder stops every save, and a held-back
// file only its own.
engine::WriteResult NXmlDataProvider::WriteText(std::string_view path, const std::string& text,
                                                bool isPersistent) {
    const std::string fileName = std::string(path) + ".xml";
    engine::WriteResult result;
    if (!isPersistent) {
        result = engine::Storage::WriteFile(fs::path(fileName), text);
    } else if (State().FolderProblem) {
        // Said once at the start; every save fails quietly without touching the disk.
        result = {false, "the data folder cannot be used (" + *State().FolderProblem + ")"};
    } else if (const auto held = State().HeldBack.find(fileName); held != State().HeldBack.end()) {
        // Not logged again here; the reason was logged when the file was held back, and the caller
        // still gets it in the result.
        result = {false, held->second};
    } else {
        result = engine::Storage::Write(fileName, text);
        if (!result) {
            engine::Log::Error(
                "[NXmlDataProvider] Save of {0} failed: {1}; the previous copy is kept and the "
                "next save tries again",
                GetPersistentFilePath(fileName), result.Error);
        }
    }
    // Persistent failures were logged or explained earlier, so only the other kind is logged here.
    if (!isPersistent && !result)
        engine::Log::Error("[NXmlDataProvider] Save of {0} failed: {1}", fileName, result.Error);
    if (!result) {
        // The count is tested before it goes up, so only the first failure of the session sets the
        // message.
        if (State().FailedSaves++ == 0) State().FirstSaveError = result.Error;
    }
    return result;
}

// Builds the path as text for the log message; the write itself is given the bare file name.
std::string NXmlDataProvider::GetPersistentFilePath(std::string_view fileName) {
    return engine::Storage::Root().string() + "/" + std::string(fileName);
}

}  // namespace korbit::data::providers
