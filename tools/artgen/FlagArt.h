// The flags of the interface languages, flat at 3:2 from each flag's own geometry, in a rounded
// frame. Named as the language catalogue names their pictures.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace artgen {

class FlagArt {
public:
    static constexpr int WIDTH = 120;
    static constexpr int HEIGHT = 80;

    // The catalogue's picture names: flag_tr, flag_en, flag_de, flag_es, flag_ru, flag_uk,
    // flag_ar, flag_pl, flag_it.
    static const std::vector<std::string>& Names();
    // False for a name that is not one of Names().
    static bool Paint(cairo_t* cr, const std::string& name);
};

}  // namespace artgen
