/*
 * Fills the two items from the score manager during OnAwake; without a manager they keep the text
 * they had, and a missing item is skipped alone.
 */
#include "game/table/views/ScoreBoardView.h"

#include "game/data/DataManagers.h"

void ScoreBoardView::Init() {
    const ScoreDataManager* scores = DataManagers::Instance().ScoreDataManager.get();
    if (!scores) return;
    if (ScoreBoardViewItemControl* item = ScoreItemWon.Get()) item->SetValue(scores->GetWon());
    if (ScoreBoardViewItemControl* item = ScoreItemPisti.Get()) item->SetValue(scores->GetPisti());
}
