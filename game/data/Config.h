// The one numeric constant of the game's configuration.
#pragma once

class Config {
public:
    // The vertical world position of the deck on the table.
    static constexpr float DECK_Y = 2.5f;
};
