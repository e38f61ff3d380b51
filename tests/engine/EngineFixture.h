// Shared by the engine tests: a headless engine per test and a component that writes what
// happens to it into a journal.
#pragma once

#include "engine/backends/headless/Headless.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace engine {
// Readable values in failure messages.
inline void PrintTo(const Vector2& v, std::ostream* os) {
    *os << "(" << v.X << ", " << v.Y << ")";
}
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.X << ", " << v.Y << ", " << v.Z << ")";
}
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "[x " << r.X << " y " << r.Y << " w " << r.Width << " h " << r.Height << "]";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "rgba(" << c.R << ", " << c.G << ", " << c.B << ", " << c.A << ")";
}
}  // namespace engine

namespace engine::testing {

using Journal = std::vector<std::string>;

class EngineTest : public ::testing::Test {
protected:
    Journal Log;  // declared first: the engine's shutdown still writes to it
    Headless App;
};

// Journals its hooks as "<name>.Awake", "<name>.Start", "<name>.Update", "<name>.OnDestroy".
class Recorder : public Component {
public:
    Recorder(Journal* journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void Awake() override { Write("Awake"); }
    void Start() override { Write("Start"); }
    void Update() override {
        if (RecordUpdates) Write("Update");
    }
    void OnDestroy() override { Write("OnDestroy"); }
    void Write(const std::string& what) { _journal->push_back(_name + "." + what); }
    bool RecordUpdates = true;

private:
    Journal* _journal;
    std::string _name;
};

inline size_t IndexOf(const Journal& journal, const std::string& entry) {
    for (size_t i = 0; i < journal.size(); ++i) {
        if (journal[i] == entry) return i;
    }
    return journal.size();
}

inline size_t CountOf(const Journal& journal, const std::string& entry) {
    size_t count = 0;
    for (const auto& e : journal) count += e == entry ? 1 : 0;
    return count;
}

}  // namespace engine::testing
