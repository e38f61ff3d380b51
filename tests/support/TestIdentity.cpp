// Every test executable runs as an application whose environment variables start with PISTI_,
// the names the test runner sets (PISTI_RESOURCES, PISTI_DATA_DIR), before any test starts.
#include "engine/app/AppIdentity.h"

namespace {

[[maybe_unused]] const bool INSTALLED = [] {
    engine::AppIdentity::Set({"Pisti tests", "pisti", "", "PISTI_"});
    return true;
}();

}  // namespace
