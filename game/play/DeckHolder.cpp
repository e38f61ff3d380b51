/*
 * Dresses the deck's cover in the theme's card back at start and later changes only its alpha.
 * Without a cover both steps do nothing.
 */
#include "game/play/DeckHolder.h"

#include "game/table/ThemeManager.h"

void DeckHolder::OnStart() {
    CardHolder::OnStart();
    engine::SpriteRenderer* cover = CoverSr.Get();
    ThemeManager* themes = ThemeManager::Instance();
    if (cover && themes) cover->SetSprite(themes->GetBoardSprite(ThemeBoardSprite::CardBg));
}

void DeckHolder::SetEnable(bool value) {
    engine::SpriteRenderer* cover = CoverSr.Get();
    if (!cover) return;
    cover->SetColor(cover->GetColor().WithAlpha(value ? 1.0f : DISABLED_ALPHA));
}
