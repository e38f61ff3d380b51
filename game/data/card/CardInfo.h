// Positions of the shuffled deck as the deal sees them: one card (CardInfo) and one group of
// four consecutive positions (CardInfoGroup; group g covers positions 4g to 4g+3).
#pragma once

#include <vector>

#include "game/data/card/CardData.h"

class CardInfo {
public:
    CardInfo(int index, CardType type, CardId id) : _index(index), _type(type), _id(id) {}

    int Index() const { return _index; }
    CardType Type() const { return _type; }
    CardId Id() const { return _id; }

private:
    int _index;
    CardType _type;
    CardId _id;
};

struct CardInfoGroup {
    int Index = 0;
    std::vector<CardInfo> CardInfoList;
};
