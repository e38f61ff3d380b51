#include "tools/artgen/ArtWriter.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "tools/artgen/ResourceName.h"

namespace artgen {

ArtWriter::ArtWriter(std::string root) : _root(std::move(root)) {}

void ArtWriter::Add(ArtJob job) {
    _jobs.push_back(std::move(job));
}

bool ArtWriter::RunOne(const ArtJob& job) const {
    Canvas canvas(job.Width, job.Height);
    job.Paint(canvas);
    const std::filesystem::path file = std::filesystem::path(_root) / ResourceName::PictureFile(job.Name);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    return !error && canvas.WritePng(file.string());
}

void ArtWriter::Run() {
    std::vector<char> done(_jobs.size(), 0);
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i = next++; i < _jobs.size(); i = next++) done[i] = RunOne(_jobs[i]) ? 1 : 0;
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    {
        std::vector<std::jthread> pool;
        for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
        work();
    }
    for (size_t i = 0; i < _jobs.size(); ++i) {
        if (done[i]) {
            _written.push_back(_jobs[i].Name);
        } else {
            Fail("cannot write " + ResourceName::PictureFile(_jobs[i].Name) + " under " + _root);
        }
    }
    _jobs.clear();
}

void ArtWriter::Fail(const std::string& message) {
    _errors.push_back(message);
}

}  // namespace artgen
