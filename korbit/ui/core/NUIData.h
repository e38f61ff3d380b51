// The base of every view and popup data record. A record is made by the caller of a show
// request, kept by the element until the next request replaces it, and handed back in every
// callback, so the caller reads what the user chose from its own record.
#pragma once

namespace korbit::ui::core {

struct NUIData {
    virtual ~NUIData() = default;
};

}  // namespace korbit::ui::core
