/*
 * Applies the user's theme to the background, the line images and the shadow. SetTheme sets the
 * background sprite first, then picks one of two layouts by theme type; SetLinesColor serves the
 * two-colour one.
 */
#include "game/table/views/BoardBgView.h"

#include "engine/scene/Node.h"
#include "game/table/ThemeManager.h"
#include "korbit/util/NColor.h"

namespace {

using korbit::util::NColor;

// Switches the renderer's whole node on or off; an empty reference is skipped.
void SetShown(const engine::Ref<engine::SpriteRenderer>& renderer, bool shown) {
    if (engine::SpriteRenderer* sr = renderer.Get()) sr->GetNode()->SetActive(shown);
}

}  // namespace

void BoardBgView::SetLinesColor(const ThemeColor& first, const ThemeColor& second) {
    const engine::Color a = NColor::RGBToColor(first.R, first.G, first.B, 1);
    const engine::Color b =
        NColor::SetAlpha(NColor::RGBToColor(second.R, second.G, second.B, 1), ODD_LINE_ALPHA);
    for (size_t i = 0; i < ImgLines.size(); ++i) {
        if (engine::SpriteRenderer* line = ImgLines[i].Get()) line->SetColor(i % 2 == 0 ? a : b);
    }
}

void BoardBgView::SetTheme() {
    const ThemeManager* themes = ThemeManager::Instance();
    if (!themes) return;
    if (engine::SpriteRenderer* bg = ImgBg.Get()) bg->SetSprite(themes->GetBoardSprite(ThemeBoardSprite::Bg));
    const auto& user = themes->UserThemeData();
    // Without a selected theme the background keeps its sprite, and colours and visibility stay as
    // they were.
    if (!user || !user->ThemeData) return;
    const ThemeData& theme = *user->ThemeData;
    const auto& colors = theme.ThemeColors;

    // Each layout also checks that it has enough colours, one or two, before indexing; a theme
    // that fits neither changes nothing further. Here the colour's own alpha is used, unlike for
    // the lines.
    if (theme.Type == static_cast<int>(ThemeType::Single) && !colors.empty()) {
        const ThemeColor& c = *colors[0];
        if (engine::SpriteRenderer* bg = ImgBg.Get()) bg->SetColor(NColor::RGBToColor(c.R, c.G, c.B, c.A));
        for (const auto& line : ImgLines) SetShown(line, false);
        SetShown(ImgShadow, false);
    } else if (theme.Type == static_cast<int>(ThemeType::Multi) && colors.size() >= 2) {
        SetLinesColor(*colors[0], *colors[1]);
        for (const auto& line : ImgLines) SetShown(line, true);
        SetShown(ImgShadow, true);
    }
}
