/*
 * Turns the game's generated art into named paint jobs and has one ArtWriter carry them out. The
 * Write functions pair a resource name and a logical size with a closure and hand them to the
 * writer through Draw. Fixed pictures come from tables and loops here, theme and avatar pictures
 * from two catalogue files, whose names first pass through Claim. Run comes once, after all the
 * queueing, so the closures hold copies of what they need, not references to locals. Failures go
 * to the writer, while a missing catalogue becomes a note in the report.
 */
#include "tools/artgen/ArtSet.h"

#include <functional>
#include <set>

#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/AvatarArt.h"
#include "tools/artgen/BoardArt.h"
#include "tools/artgen/CardFaceArt.h"
#include "tools/artgen/Catalogue.h"
#include "tools/artgen/ControlArt.h"
#include "tools/artgen/DesktopArt.h"
#include "tools/artgen/FlagArt.h"
#include "tools/artgen/HouseAdArt.h"
#include "tools/artgen/IconArt.h"
#include "tools/artgen/MenuArt.h"
#include "tools/artgen/PanelArt.h"
#include "tools/artgen/ResourceName.h"
#include "tools/artgen/SettingsArt.h"
#include "tools/artgen/ShopArt.h"
#include "tools/artgen/TableArt.h"
#include "tools/artgen/ThemeArt.h"

namespace artgen {

namespace {

// Folders the game reads catalogue-named pictures from.
const std::string THEME_CARDS = "sprites/_themes/cards";
const std::string THEME_ICONS = "sprites/_themes/icons";
const std::string THEME_COMMON = "sprites/_themes/common";
const std::string AVATARS = "sprites/avatars";

// Queues one picture. The closure is moved into the job and may run after the calling function has
// returned, so whatever it captures must be captured by value or live longer than the writer's
// run.
void Draw(ArtWriter& writer, const std::string& name, int width, int height,
          std::function<void(Canvas&)> paint) {
    writer.Add({name, width, height, std::move(paint)});
}

// Queues 52 faces, four suits of ranks 1 to 13. The suit's word serves as both folder and file
// prefix: for the word "club" and rank 1 the name is "sprites/cards/club/club_1".
void WriteCardFaces(ArtWriter& writer) {
    for (Suit suit : {Suit::Club, Suit::Diamond, Suit::Heart, Suit::Spade}) {
        const std::string word = CardFaceArt::SuitWord(suit);
        for (int rank = 1; rank <= 13; ++rank) {
            Draw(writer, "sprites/cards/" + word + "/" + word + "_" + std::to_string(rank),
                 CardFaceArt::WIDTH, CardFaceArt::HEIGHT,
                 [suit, rank](Canvas& c) { CardFaceArt::Paint(c.Cr(), suit, rank); });
        }
    }
}

// Queues the default board's background, line layers and shadow, all at one size. Layers are
// numbered from 0, so a LINE_LAYERS of 3 would give board_lines_0 to board_lines_2. The background
// and shadow painters take a Canvas themselves and need no wrapping closure.
void WriteBoard(ArtWriter& writer) {
    const int w = BoardArt::WIDTH;
    const int h = BoardArt::HEIGHT;
    Draw(writer, THEME_COMMON + "/board_bg_default", w, h, BoardArt::PaintBackground);
    for (int layer = 0; layer < BoardArt::LINE_LAYERS; ++layer) {
        Draw(writer, THEME_COMMON + "/board_lines_" + std::to_string(layer), w, h,
             [layer](Canvas& c) { BoardArt::PaintLines(c, layer); });
    }
    Draw(writer, THEME_COMMON + "/board_shadow", w, h, BoardArt::PaintShadow);
}

void WriteTableAndUi(ArtWriter& writer) {
    Draw(writer, "sprites/table/pisti_banner", TableArt::BANNER_WIDTH, TableArt::BANNER_HEIGHT,
         [](Canvas& c) { TableArt::PaintBanner(c.Cr()); });
    Draw(writer, "sprites/table/shine", TableArt::SHINE_SIZE, TableArt::SHINE_SIZE,
         [](Canvas& c) { TableArt::PaintShine(c.Cr()); });
    // One flag selects both the file name and the painted state, which keeps the two from drifting
    // apart.
    for (const bool play : {true, false}) {
        Draw(writer, play ? "sprites/table/board_turn_play" : "sprites/table/board_turn_wait",
             TableArt::TURN_FRAME_SIZE, TableArt::TURN_FRAME_SIZE,
             [play](Canvas& c) { TableArt::PaintTurnFrame(c.Cr(), play); });
    }
    Draw(writer, "sprites/table/deck_counter", TableArt::COUNTER_WIDTH, TableArt::COUNTER_HEIGHT,
         [](Canvas& c) { TableArt::PaintDeckCounter(c.Cr()); });
    Draw(writer, "sprites/table/icon_collected_cards", TableArt::COLLECTED_WIDTH, TableArt::COLLECTED_HEIGHT,
         [](Canvas& c) { TableArt::PaintCollectedCards(c.Cr()); });
    Draw(writer, "sprites/table/avatar_ring", TableArt::RING_SIZE, TableArt::RING_SIZE,
         [](Canvas& c) { TableArt::PaintAvatarRing(c.Cr()); });

    // Each row ties a resource name to the symbol painted under it. The brown icons belong to
    // sprites/icons and the others to sprites/ui, but all are drawn by the same painter at the
    // same size.
    const std::pair<const char*, Icon> icons[] = {{"sprites/icons/icon_avatar_brown", Icon::Avatar},
                                                  {"sprites/icons/icon_question_brown", Icon::Question},
                                                  {"sprites/icons/icon_video_brown", Icon::Video},
                                                  {"sprites/ui/icon_sound_on", Icon::SoundOn},
                                                  {"sprites/ui/icon_sound_off", Icon::SoundOff},
                                                  {"sprites/ui/icon_home", Icon::Home},
                                                  {"sprites/ui/icon_settings", Icon::Settings}};
    for (const auto& [name, icon] : icons) {
        // The init capture gives the closure its own copy of the icon; the binding itself refers
        // into the local array, which is gone once this function returns.
        Draw(writer, name, IconArt::ICON_SIZE, IconArt::ICON_SIZE,
             [icon = icon](Canvas& c) { IconArt::PaintIcon(c.Cr(), icon); });
    }
    Draw(writer, "sprites/ui/popup_frame", IconArt::FRAME_SIZE, IconArt::FRAME_SIZE,
         [](Canvas& c) { IconArt::PaintFrame(c.Cr()); });
}

// The settings popup's frame and switches.
void WriteSettings(ArtWriter& writer) {
    Draw(writer, "sprites/ui/popup_settings", SettingsArt::FRAME_WIDTH, SettingsArt::FRAME_HEIGHT,
         [](Canvas& c) { SettingsArt::PaintFrame(c.Cr()); });
    const int w = SettingsArt::SWITCH_WIDTH;
    const int h = SettingsArt::SWITCH_HEIGHT;
    // The flag stands for sound on in the first pair and for the 50 score in the second; false
    // gives sound off and 100.
    for (const bool on : {true, false}) {
        Draw(writer, on ? "sprites/ui/settings_sound_on" : "sprites/ui/settings_sound_off", w, h,
             [on](Canvas& c) { SettingsArt::PaintSoundSwitch(c.Cr(), on); });
        Draw(writer, on ? "sprites/ui/settings_score_50" : "sprites/ui/settings_score_100", w, h,
             [on](Canvas& c) { SettingsArt::PaintScoreSwitch(c.Cr(), on); });
    }
    // A single disabled picture, the same size as the sound and score switches.
    Draw(writer, "sprites/ui/settings_switch_disabled", w, h,
         [](Canvas& c) { SettingsArt::PaintSwitchDisabled(c.Cr()); });
}

// The controls in their states, the popup frames and the start menu's statistics board.
void WriteControls(ArtWriter& writer) {
    // The suffix is appended to the resource name and the state goes to the painter, so a row must
    // keep the two matched. Each row yields one button and one toggle, eight pictures in all.
    const std::pair<const char*, ControlState> states[] = {{"", ControlState::Normal},
                                                           {"_pressed", ControlState::Pressed},
                                                           {"_selected", ControlState::Selected},
                                                           {"_disabled", ControlState::Disabled}};
    for (const auto& [suffix, state] : states) {
        Draw(writer, std::string("sprites/ui/button_wood") + suffix, ControlArt::BUTTON_WIDTH,
             ControlArt::BUTTON_HEIGHT,
             [state = state](Canvas& c) { ControlArt::PaintButton(c.Cr(), state); });
        // The normal toggle has a suffix of its own while the normal button has none: the empty
        // row gives "button_wood" and "toggle_normal", the next one "button_wood_pressed" and
        // "toggle_pressed".
        Draw(writer, std::string("sprites/ui/toggle") + (*suffix ? suffix : "_normal"),
             ControlArt::TOGGLE_WIDTH, ControlArt::TOGGLE_HEIGHT,
             [state = state](Canvas& c) { ControlArt::PaintToggle(c.Cr(), state); });
    }
    // Adapts painters that take only a cairo context to the Canvas closure Draw expects. The
    // function pointer is copied into the queued closure; the writer is captured by reference only
    // by this helper, which is used within this function alone.
    const auto draw = [&writer](const char* name, int w, int h, void (*paint)(cairo_t*)) {
        Draw(writer, name, w, h, [paint](Canvas& c) { paint(c.Cr()); });
    };
    draw("sprites/ui/progress_frame", ControlArt::BAR_WIDTH, ControlArt::BAR_HEIGHT,
         ControlArt::PaintBarFrame);
    draw("sprites/ui/progress_fill", ControlArt::BAR_WIDTH, ControlArt::BAR_HEIGHT, ControlArt::PaintBarFill);
    draw("sprites/ui/carousel_frame", ControlArt::CAROUSEL_FRAME_SIZE, ControlArt::CAROUSEL_FRAME_SIZE,
         ControlArt::PaintCarouselFrame);
    draw("sprites/ui/carousel_item", ControlArt::ITEM_WIDTH, ControlArt::ITEM_HEIGHT,
         ControlArt::PaintCarouselItem);
    draw("sprites/ui/carousel_item_selected", ControlArt::ITEM_WIDTH, ControlArt::ITEM_HEIGHT,
         ControlArt::PaintCarouselItemSelected);
    draw("sprites/ui/selection_mark", ControlArt::MARK_SIZE, ControlArt::MARK_SIZE,
         ControlArt::PaintSelectionMark);
    draw("sprites/ui/effect_flash", ControlArt::FLASH_WIDTH, ControlArt::FLASH_HEIGHT,
         ControlArt::PaintFlash);

    draw("sprites/ui/popup_confirm", PanelArt::POPUP_WIDTH, PanelArt::CONFIRM_HEIGHT,
         PanelArt::PaintConfirmFrame);
    draw("sprites/ui/popup_info", PanelArt::POPUP_WIDTH, PanelArt::INFO_HEIGHT, PanelArt::PaintInfoFrame);
    // The close button's painter takes a pressed flag as well, so it does not fit the helper above
    // and goes through Draw directly.
    Draw(writer, "sprites/ui/button_close", PanelArt::CLOSE_SIZE, PanelArt::CLOSE_SIZE,
         [](Canvas& c) { PanelArt::PaintClose(c.Cr(), false); });
    Draw(writer, "sprites/ui/button_close_pressed", PanelArt::CLOSE_SIZE, PanelArt::CLOSE_SIZE,
         [](Canvas& c) { PanelArt::PaintClose(c.Cr(), true); });
    draw("sprites/menu/score_board", PanelArt::BOARD_WIDTH, PanelArt::BOARD_HEIGHT,
         PanelArt::PaintScoreBoard);
    // The settings pictures are queued from here; Generate does not call WriteSettings itself, and
    // calling it there too would queue them twice.
    WriteSettings(writer);
}

// The application icon at every installed size (the number in the name is the file's pixel
// size) and the keyboard's card highlight.
void WriteDesktop(ArtWriter& writer) {
    for (const int size : DesktopArt::ICON_SIZES) {
        // Pictures are sized in logical units and the file has DENSITY pixels for each, so the
        // pixel size is divided first: at a density of 2, a 128 pixel icon is drawn as 64 units.
        // The division is integral, so a size in ICON_SIZES has to be a multiple of the density
        // for the file to match the number in its name.
        const int logical = size / Canvas::DENSITY;
        Draw(writer, "icons/pisti_" + std::to_string(size), logical, logical,
             [logical](Canvas& c) { DesktopArt::PaintAppIcon(c.Cr(), logical); });
    }
    Draw(writer, "sprites/table/card_highlight", DesktopArt::HIGHLIGHT_WIDTH, DesktopArt::HIGHLIGHT_HEIGHT,
         [](Canvas& c) { DesktopArt::PaintCardHighlight(c.Cr()); });
}

// The game's own adverts and their close cross.
void WriteHouseAds(ArtWriter& writer) {
    const auto draw = [&writer](const char* name, int w, int h, void (*paint)(cairo_t*)) {
        Draw(writer, name, w, h, [paint](Canvas& c) { paint(c.Cr()); });
    };
    draw("sprites/ads/house_banner", HouseAdArt::BANNER_WIDTH, HouseAdArt::BANNER_HEIGHT,
         HouseAdArt::PaintBanner);
    draw("sprites/ads/house_interstitial", HouseAdArt::INTERSTITIAL_WIDTH, HouseAdArt::INTERSTITIAL_HEIGHT,
         HouseAdArt::PaintInterstitial);
    draw("sprites/ads/house_close", HouseAdArt::CLOSE_SIZE, HouseAdArt::CLOSE_SIZE, HouseAdArt::PaintClose);
}

// The splash, the start menu and its buttons, and the flags of the languages.
void WriteMenus(ArtWriter& writer) {
    const auto draw = [&writer](const std::string& name, int w, int h, void (*paint)(cairo_t*)) {
        Draw(writer, name, w, h, [paint](Canvas& c) { paint(c.Cr()); });
    };
    draw("sprites/menu/splash", MenuArt::SCREEN_WIDTH, MenuArt::SCREEN_HEIGHT, MenuArt::PaintSplash);
    draw("sprites/menu/menu_bg", MenuArt::SCREEN_WIDTH, MenuArt::SCREEN_HEIGHT, MenuArt::PaintBackground);
    draw("sprites/menu/logo", MenuArt::LOGO_WIDTH, MenuArt::LOGO_HEIGHT, MenuArt::PaintLogo);
    draw("sprites/menu/button_play", MenuArt::PLAY_WIDTH, MenuArt::PLAY_HEIGHT, MenuArt::PaintPlayButton);
    draw("sprites/menu/flag_button", MenuArt::FLAG_PLATE_WIDTH, MenuArt::FLAG_PLATE_HEIGHT,
         MenuArt::PaintFlagPlate);
    // The round buttons share one size and one painter; only the symbol differs.
    const std::pair<const char*, MenuSymbol> buttons[] = {
        {"sprites/menu/button_settings", MenuSymbol::Settings},
        {"sprites/menu/button_store", MenuSymbol::Store},
        {"sprites/menu/button_leaderboard", MenuSymbol::LeaderBoard},
        {"sprites/menu/button_achievements", MenuSymbol::Achievements}};
    for (const auto& [name, symbol] : buttons) {
        Draw(writer, name, MenuArt::ROUND_SIZE, MenuArt::ROUND_SIZE,
             [symbol = symbol](Canvas& c) { MenuArt::PaintRoundButton(c.Cr(), symbol); });
    }
    // A flag's name is both the last part of its resource name and the key its painter receives.
    // The closure keeps its own copy of the string.
    for (const std::string& flag : FlagArt::Names()) {
        Draw(writer, "sprites/flags/" + flag, FlagArt::WIDTH, FlagArt::HEIGHT,
             [flag](Canvas& c) { FlagArt::Paint(c.Cr(), flag); });
    }
}

// The theme shop and the avatar selection.
void WriteShop(ArtWriter& writer) {
    const auto draw = [&writer](const char* name, int w, int h, void (*paint)(cairo_t*)) {
        Draw(writer, name, w, h, [paint](Canvas& c) { paint(c.Cr()); });
    };
    draw("sprites/shop/popup_panel", ShopArt::PANEL_WIDTH, ShopArt::PANEL_HEIGHT, ShopArt::PaintPanel);
    draw("sprites/shop/shop_tile", ShopArt::TILE_WIDTH, ShopArt::TILE_HEIGHT, ShopArt::PaintTile);
    draw("sprites/shop/shop_tile_selected", ShopArt::TILE_WIDTH, ShopArt::TILE_HEIGHT,
         ShopArt::PaintTileSelected);
    draw("sprites/shop/lock_veil", ShopArt::VEIL_SIZE, ShopArt::VEIL_SIZE, ShopArt::PaintVeil);
    for (const bool star : {false, true}) {
        Draw(writer, star ? "sprites/shop/lock_star" : "sprites/shop/lock_normal", ShopArt::LOCK_SIZE,
             ShopArt::LOCK_SIZE, [star](Canvas& c) { ShopArt::PaintLock(c.Cr(), star); });
    }
    // These bars have their own sizes and painters, separate from the progress pictures under
    // sprites/ui, although the file names match.
    draw("sprites/shop/progress_frame", ShopArt::BAR_WIDTH, ShopArt::BAR_HEIGHT, ShopArt::PaintBarFrame);
    draw("sprites/shop/progress_fill", ShopArt::BAR_WIDTH, ShopArt::BAR_HEIGHT, ShopArt::PaintBarFill);
    draw("sprites/shop/pisti_badge", ShopArt::BADGE_SIZE, ShopArt::BADGE_SIZE, ShopArt::PaintPistiBadge);
    // The seat pictures go to sprites/avatar, singular; the portraits named by the catalogue go to
    // sprites/avatars.
    draw("sprites/avatar/avatar_item", ShopArt::SEAT_SIZE, ShopArt::SEAT_SIZE, ShopArt::PaintAvatarSeat);
    draw("sprites/avatar/avatar_selected", ShopArt::SEAT_SIZE, ShopArt::SEAT_SIZE,
         ShopArt::PaintAvatarSelected);
}

// Resolves a catalogue name under a folder; an unsafe name is an error, a name already drawn
// (two records sharing a picture) is drawn once, from the first record.
std::optional<std::string> Claim(ArtWriter& writer, std::set<std::string>& claimed, const std::string& folder,
                                 const std::string& name, const std::string& what) {
    // An empty result has two meanings, refused or already claimed. Callers skip the picture in
    // both cases, and only the refusal is reported, here, with the record named in the message.
    const std::optional<std::string> resource = ResourceName::Join(folder, name);
    if (!resource) {
        writer.Fail(what + ": unusable picture name \"" + name + "\"");
        return std::nullopt;
    }
    // Repeats are found on the joined name, not the raw one, so "sub\\card" and "sub/card" count
    // as the same picture. insert gives false in second when the name was already in the set.
    if (!claimed.insert(*resource).second) return std::nullopt;
    return resource;
}

// Queues a card back and an icon for each theme record. A catalogue that is not found only adds a
// note, since the rest of the set can be made without it; one that is found but reports an error
// is a failure, and none of its records are drawn.
void WriteThemes(ArtWriter& writer, ArtReport& report, const std::string& path) {
    const CatalogueResult<ThemeEntry> themes = Catalogue::ReadThemes(path);
    if (!themes.Found) {
        // The path is mentioned only when one was given: an empty path yields "no theme catalogue:
        // theme pictures skipped".
        report.Notes.push_back("no theme catalogue" + (path.empty() ? std::string() : " at " + path) +
                               ": theme pictures skipped");
        return;
    }
    if (!themes.Error.empty()) {
        writer.Fail(themes.Error);
        return;
    }
    // One set serves both folders, because its entries are full resource names: a card and an icon
    // with the same sprite name do not collide.
    std::set<std::string> claimed;
    for (const ThemeEntry& theme : themes.Entries) {
        const std::string what = "theme " + std::to_string(theme.Id);
        // Card and icon are claimed separately, so a refused or repeated card name does not stop
        // the theme's icon from being drawn.
        if (const auto back = Claim(writer, claimed, THEME_CARDS, theme.CardSpriteName, what)) {
            // Backs take the size of the card faces. The whole theme record is copied into the
            // closure, since the catalogue result is destroyed when this function returns, before
            // the writer runs.
            Draw(writer, *back, CardFaceArt::WIDTH, CardFaceArt::HEIGHT,
                 [theme](Canvas& c) { ThemeArt::PaintCardBack(c.Cr(), theme); });
        }
        if (const auto icon = Claim(writer, claimed, THEME_ICONS, theme.IconSpriteName, what)) {
            Draw(writer, *icon, ThemeArt::ICON_SIZE, ThemeArt::ICON_SIZE,
                 [theme](Canvas& c) { ThemeArt::PaintIcon(c.Cr(), theme); });
        }
    }
}

// Treats a missing or faulty catalogue as WriteThemes does, then queues one portrait per distinct
// sprite name. When two records share a name, the first one's data decides the picture.
void WriteAvatars(ArtWriter& writer, ArtReport& report, const std::string& path) {
    const CatalogueResult<AvatarEntry> avatars = Catalogue::ReadAvatars(path);
    if (!avatars.Found) {
        report.Notes.push_back("no avatar catalogue" + (path.empty() ? std::string() : " at " + path) +
                               ": avatar pictures skipped");
        return;
    }
    if (!avatars.Error.empty()) {
        writer.Fail(avatars.Error);
        return;
    }
    std::set<std::string> claimed;
    for (const AvatarEntry& avatar : avatars.Entries) {
        if (const auto name =
                Claim(writer, claimed, AVATARS, avatar.SpriteName, "avatar " + std::to_string(avatar.Id))) {
            // The record is captured by copy because the list it comes from does not outlive this
            // function.
            Draw(writer, *name, AvatarArt::SIZE, AvatarArt::SIZE,
                 [avatar](Canvas& c) { AvatarArt::Paint(c.Cr(), avatar); });
        }
    }
}

}  // namespace

// Queues everything, runs the writer once and gathers the outcome. Failures do not stop the
// sequence: after a bad catalogue or name the other pictures are still queued, and the caller
// learns of it from the report's errors.
ArtReport ArtSet::Generate(const ArtOptions& options) {
    ArtWriter writer(options.OutRoot);
    ArtReport report;
    // The board pictures are the largest; queued first, they do not end up alone at the tail.
    WriteBoard(writer);
    WriteCardFaces(writer);
    WriteTableAndUi(writer);
    WriteControls(writer);
    WriteDesktop(writer);
    WriteHouseAds(writer);
    WriteMenus(writer);
    WriteShop(writer);
    // The two catalogue steps also receive the report, because a skipped catalogue is noted there
    // directly and not through the writer.
    WriteThemes(writer, report, options.ThemesPath);
    WriteAvatars(writer, report, options.AvatarsPath);
    // Must follow the last queued picture and come before the results are read: the lines below
    // copy what the writer has recorded by then.
    writer.Run();
    report.Written = writer.Written();
    report.Errors = writer.Errors();
    return report;
}

}  // namespace artgen
