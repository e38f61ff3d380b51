// A single overview picture of a generated set, for looking the art over: every picture as a
// labelled thumbnail on a checkerboard (so transparency shows), all card faces at the 40 px
// height where their indices must still read, and the board tinted the way the game tints it.
#pragma once

#include <string>
#include <vector>

namespace artgen {

class ContactSheet {
public:
    static bool Write(const std::string& root, const std::vector<std::string>& names,
                      const std::string& file);
};

}  // namespace artgen
