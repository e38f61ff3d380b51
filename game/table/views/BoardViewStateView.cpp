/*
 * Drives both pictures from one flag, so they are never left active together when both are set; an
 * unknown state returns before either changes.
 */
#include "game/table/views/BoardViewStateView.h"

#include "engine/scene/Node.h"

void BoardViewStateView::SetState(BoardState state) {
    if (state != BoardState::Play && state != BoardState::Wait) return;
    const bool play = state == BoardState::Play;
    if (engine::Image* image = ImgPlay.Get()) image->GetNode()->SetActive(play);
    if (engine::Image* image = ImgWait.Get()) image->GetNode()->SetActive(!play);
}
