/*
 * Queues picture jobs, then draws them all in Run and sorts the outcomes into written names and
 * errors. RunOne returns its failure as text, so the worker threads never touch those shared
 * lists.
 */
#include "tools/artgen/ArtWriter.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "tools/artgen/HalfPicture.h"
#include "tools/artgen/ResourceName.h"

namespace artgen {

ArtWriter::ArtWriter(std::string root) : _root(std::move(root)) {}

void ArtWriter::Add(ArtJob job) {
    _jobs.push_back(std::move(job));
}

std::string ArtWriter::RunOne(const ArtJob& job) const {
    Canvas canvas(job.Width, job.Height);
    // Jobs run at the same time, so a Paint callback must not change state that another job uses.
    job.Paint(canvas);
    const std::filesystem::path root(_root);
    const std::filesystem::path file = root / ResourceName::PictureFile(job.Name);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error || !canvas.WritePng(file.string()))
        return "cannot write " + ResourceName::PictureFile(job.Name) + " under " + _root;
    // Halved from the file as written, which is what the game decodes.
    std::string reason;
    if (!HalfPicture::Write(file.string(), (root / ResourceName::HalfPictureFile(job.Name)).string(), reason))
        return "cannot write " + ResourceName::HalfPictureFile(job.Name) + " under " + _root + ": " + reason;
    return {};
}

void ArtWriter::Run() {
    std::vector<std::string> failures(_jobs.size());
    std::atomic<size_t> next{0};
    const auto work = [&] {
        // next++ hands each index to one thread, which alone writes that slot of failures, so no
        // lock is needed.
        for (size_t i = next++; i < _jobs.size(); i = next++) failures[i] = RunOne(_jobs[i]);
    };
    // hardware_concurrency may return 0, which the clamp raises to 1.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    {
        std::vector<std::jthread> pool;
        // Starts at 1 because the calling thread works too. The jthreads join at the closing
        // brace, before failures is read.
        for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
        work();
    }
    for (size_t i = 0; i < _jobs.size(); ++i) {
        if (failures[i].empty()) {
            _written.push_back(_jobs[i].Name);
        } else {
            Fail(failures[i]);
        }
    }
    _jobs.clear();
}

void ArtWriter::Fail(const std::string& message) {
    _errors.push_back(message);
}

}  // namespace artgen
