// The theme shop on the start menu, pressed through the engine's input: which tiles are locked
// at a pisti total, the order of the tiles, choosing a theme, and the theme that rating unlocks.
#include <algorithm>
#include <string>
#include <vector>

#include "game/data/DataManagers.h"
#include "game/menus/popups/ConfirmPopup.h"
#include "game/menus/shop/ShopPopup.h"
#include "game/table/ThemeManager.h"
#include "tests/support/ApplicationFixture.h"

namespace {

// Opens the shop on a booted start menu, presses its tiles and buttons, and compares three things:
// what each tile shows, which tile the carousel has selected, and which theme the user data holds.
// A press on an open tile moves only the carousel's selection; the OK button carries it over to
// the user data, the saved file and the theme manager. The pisti total and the user's theme live
// in the data managers, so a test sets the total before it opens the shop. Popups and tiles are
// looked up anew by the helpers on each call, and Finish() follows a closing press before the
// results are read.
class ShopPopupTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        Boot(SceneNames::Start);
    }

    ShopPopup& Shop() { return *Popups().GetUI<ShopPopup>(); }
    ShopPopupCarousel& Carousel() { return *Shop().ShopCarousel; }
    ConfirmPopup& Confirm() { return *Popups().GetUI<ConfirmPopup>(); }
    void OpenShop() { ShowAndSettle(PopupName::ShopPopup); }
    // Reaches an exact total by adding the difference to the present one: going from 40 to 50 adds
    // 10, and a lower target would add a negative amount.
    void SetPisti(int total) {
        auto& scores = DataManagers::Instance().ScoreDataManager;
        scores->IncreasePisti(total - scores->GetPisti());
    }
    // Searches the carousel's current list for the theme's id. An unknown id marks the test failed
    // and yields the first tile, so the list must hold at least one.
    ShopPopupCarouselItem& Tile(int themeId) {
        for (const auto& tile : *Carousel().ItemList()) {
            if (tile->ThemeData()->Id == themeId) return *tile;
        }
        // A fatal assertion can only be used in a function returning void, so this records a plain
        // failure and goes on to return some tile.
        ADD_FAILURE() << "no tile of theme " << themeId;
        return *(*Carousel().ItemList())[0];
    }
    static bool Shown(const engine::Node* node) { return node->ActiveInHierarchy(); }
    // Takes the parts held as component references and asks their node. LockIcons is passed with
    // Get() instead, which picks the overload for plain node pointers.
    template <class T>
    static bool Shown(const engine::Ref<T>& part) {
        return part->GetNode()->ActiveInHierarchy();
    }
    // Reads the theme in the user data, not the carousel's selection; the difference between the
    // two is what tells a tapped theme from a confirmed one.
    int UserThemeId() {
        return DataManagers::Instance().ThemeDataManager->UserDataCollection->UserThemeData->Id;
    }
};

// Theme 3 costs 50 pistis, theme 2 costs 25 and theme 4 costs 100.
TEST_F(ShopPopupTest, AtFortyPistisTheFiftyThemeIsLockedWithItsBarAndAtFiftyItIsAvailable) {
    // One total below the price of 50 and one exactly on it: reaching the price is enough. The
    // second pass opens the same shop again, so the tiles must follow the new total.
    for (const int total : {40, 50}) {
        SCOPED_TRACE(total);
        SetPisti(total);
        OpenShop();
        EXPECT_EQ(Shop().ScoreItemPisti->TxtValue->Text(), std::to_string(total));
        EXPECT_EQ(Shop().TxtBtnOk->Text(), "OK");
        EXPECT_EQ(Shop().TxtBtnCancel->Text(), "CANCEL");

        ShopPopupCarouselItem& fifty = Tile(3);
        EXPECT_EQ(fifty.Locked(), total < 50);
        EXPECT_EQ(Shown(fifty.LockIcons.Get()), total < 50);
        EXPECT_EQ(Shown(fifty.ImgLockNormal), total < 50);
        // The star lock belongs to the rating theme; a theme with a pisti price shows the normal
        // lock.
        EXPECT_FALSE(Shown(fifty.ImgLockStar));
        EXPECT_EQ(Shown(fifty.ProgressBar), total < 50);
        EXPECT_EQ(Shown(fifty.ScoreItemPisti), total < 50);
        EXPECT_EQ(Shown(fifty.TxtAvailable), total >= 50);
        EXPECT_EQ(fifty.TxtAvailable->Text(), "Available");
        EXPECT_FALSE(Shown(fifty.TxtSelected));
        if (total < 50) {
            EXPECT_EQ(fifty.ScoreItemPisti->TxtValue->Text(), "50");
            // The bar's value is the pisti count itself, 40 out of 50, not the percentage.
            EXPECT_EQ(fifty.ProgressBar->Value(), 40);
            // 80 %: the fill lies a fifth of its width left of its rest place.
            const engine::RectTransform* fill = fifty.ProgressBar->Bar->Rect();
            EXPECT_FLOAT_EQ(fill->AnchoredPosition().X, -0.2f * fill->Size().X);
        }
        // Theme 2 is open and theme 4 locked at both totals, so only the theme whose price lies
        // between 40 and 50 changes state.
        EXPECT_FALSE(Tile(2).Locked());
        EXPECT_TRUE(Tile(4).Locked());
        EXPECT_EQ(Tile(4).ProgressBar->Value(), total);

        // The shop is closed at the end of each pass so that the next one opens it with the new
        // total.
        Press(Shop().BtnCancel);
        Finish();
    }
}

TEST_F(ShopPopupTest, TilesFollowOrderAndTheActiveThemeStartsSelected) {
    OpenShop();
    // The catalogue is kept in price order (the rating theme, priced 0, among the first); the
    // tiles follow Order.
    std::vector<int> byOrder;
    // This is a copy of the list, so the sort below leaves the catalogue's own order alone; the
    // elements still point to the same records.
    auto themes = DataManagers::Instance().ThemeDataManager->DataCollection->DataList;
    // The sort is stable because themes with equal Order must keep their catalogue order, as the
    // carousel's do.
    std::stable_sort(themes.begin(), themes.end(),
                     [](const auto& a, const auto& b) { return a->Order < b->Order; });
    for (const auto& theme : themes) byOrder.push_back(theme->Id);
    std::vector<int> shown;
    for (const auto& tile : *Carousel().ItemList()) shown.push_back(tile->ThemeData()->Id);
    EXPECT_EQ(shown, byOrder);
    // The rating theme comes last among the tiles although its price of 0 puts it early in the
    // catalogue.
    EXPECT_EQ(shown.back(), 7);
    // The container has one child per tile, so no leftover node sits among them.
    EXPECT_EQ(Carousel().ItemList()->size(), Carousel().ItemContainer->GetNode()->ChildCount());

    ShopPopupCarouselItem& active = Tile(ThemeData::DEFAULT_THEME_ID);
    EXPECT_EQ(Carousel().SelectedItem(), &active);
    EXPECT_TRUE(Shown(active.ImgSelected));
    EXPECT_TRUE(Shown(active.TxtSelected));
    EXPECT_EQ(active.TxtSelected->Text(), "Active");
    EXPECT_FALSE(Shown(active.TxtAvailable));
    for (const auto& tile : *Carousel().ItemList()) {
        // Tiles are compared by address, which leaves exactly one tile allowed to carry the
        // selection mark.
        if (tile.Get() != &active) {
            EXPECT_FALSE(Shown(tile->ImgSelected)) << tile->ThemeData()->Id;
        }
    }
}

TEST_F(ShopPopupTest, EqualOrdersKeepTheirListOrder) {
    OpenShop();
    // Only Id and Order are filled in, as the sorting checked here needs no more.
    auto make = [](int id, int order) {
        auto theme = std::make_shared<ThemeData>();
        theme->Id = id;
        theme->Order = order;
        return theme;
    };
    // Order 1 holds themes 2 and 5, order 2 holds theme 4 and order 3 holds themes 1 and 3. Within
    // each group the ids stay in the sequence of this list, giving 2, 5, 4, 1, 3.
    Carousel().SetData(ThemeDataList{make(1, 3), make(2, 1), make(3, 3), make(4, 2), make(5, 1)});
    std::vector<int> ids;
    for (const auto& theme : Carousel().DataList()) ids.push_back(theme->Id);
    EXPECT_EQ(ids, (std::vector<int>{2, 5, 4, 1, 3}));
}

TEST_F(ShopPopupTest, OkMakesTheTappedThemeTheTablesAndSavesItCancelAndCloseDiscardIt) {
    // With 40 pistis theme 4, at 100, stays locked for the tap further down.
    SetPisti(40);
    const auto backBefore = ThemeManager::Instance()->GetBoardSprite(ThemeBoardSprite::CardBg);
    for (const bool close : {false, true}) {
        SCOPED_TRACE(close ? "close" : "cancel");
        OpenShop();
        Press(Tile(1).BtnBg);
        // The selection moves at the tap, before any confirmation, so the checks after closing
        // really test that it is dropped.
        EXPECT_EQ(Carousel().SelectedItem(), &Tile(1));
        Press(close ? Shop().BtnClose : Shop().BtnCancel);
        Finish();
        EXPECT_EQ(UserThemeId(), ThemeData::DEFAULT_THEME_ID);
        EXPECT_EQ(ThemeManager::Instance()->GetBoardSprite(ThemeBoardSprite::CardBg), backBefore);
    }

    // A tap on a tile locked by a pisti price changes nothing and asks nothing.
    OpenShop();
    Press(Tile(4).BtnBg);
    EXPECT_EQ(Carousel().SelectedItem(), &Tile(ThemeData::DEFAULT_THEME_ID));
    // Only the rating theme answers a tap on its lock with a question.
    EXPECT_FALSE(Popups().IsOpen(&Confirm()));

    Press(Tile(1).BtnBg);
    EXPECT_TRUE(Shown(Tile(1).ImgSelected));
    EXPECT_FALSE(Shown(Tile(ThemeData::DEFAULT_THEME_ID).ImgSelected));
    Press(Shop().BtnOk);
    Finish();
    EXPECT_EQ(Popups().GetOpenCount(), 0u);
    EXPECT_EQ(UserThemeId(), 1);
    // The saved file is searched rather than the data in memory, which shows that OK also writes
    // the choice out.
    EXPECT_NE(PersistedFile("user_theme.xml").find("<Id>1</Id>"), std::string::npos);
    // The table takes the new card back: the theme manager hands it out at once.
    const auto back = ThemeManager::Instance()->GetBoardSprite(ThemeBoardSprite::CardBg);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetTexture()->Name(), "sprites/_themes/cards/card_back_ocean");

    // Shown again, the shop marks the new theme as the active one.
    OpenShop();
    EXPECT_EQ(Carousel().SelectedItem(), &Tile(1));
    EXPECT_TRUE(Shown(Tile(1).TxtSelected));
    EXPECT_TRUE(Shown(Tile(ThemeData::DEFAULT_THEME_ID).TxtAvailable));
}

TEST_F(ShopPopupTest, TheRatingThemeAsksToRateAndRatingUnlocksItWhileTheShopStaysOpen) {
    OpenShop();
    // A pointer, because it is set again after each answer to the tile then listed for theme 7.
    ShopPopupCarouselItem* rate = &Tile(7);
    EXPECT_TRUE(rate->Locked());
    EXPECT_TRUE(Shown(rate->ImgLockStar));
    EXPECT_FALSE(Shown(rate->ImgLockNormal));
    EXPECT_TRUE(Shown(rate->TxtRate));
    EXPECT_EQ(rate->TxtRate->Text(), "Rate Us");
    EXPECT_FALSE(Shown(rate->ProgressBar));

    // The refusal comes first: once rated, the theme is unlocked and a tap would no longer ask.
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "Rate Us" : "No");
        Press(rate->BtnBg);
        ASSERT_TRUE(Popups().IsOpen(&Confirm()));
        EXPECT_EQ(Confirm().TxtMessage->Text(), "Select Theme?");
        EXPECT_EQ(Confirm().TxtOk->Text(), "Rate Us");
        EXPECT_EQ(Confirm().TxtCancel->Text(), "No");
        Settle(&Confirm());
        Press(accept ? Confirm().BtnOk : Confirm().BtnCancel);
        Finish();
        EXPECT_TRUE(Popups().IsOpen(&Shop())) << "the shop stays open";
        // Rating only unlocks the theme; choosing it still takes a tap and OK.
        EXPECT_EQ(Carousel().SelectedItem(), &Tile(ThemeData::DEFAULT_THEME_ID))
            << "the selection is unchanged";
        rate = &Tile(7);
        EXPECT_EQ(rate->Locked(), !accept);
        EXPECT_EQ(DataManagers::Instance().SettingsDataManager->GetUserGameSettingData()->Rated, accept);
        // The count runs over the whole test: 0 after "No", then 1 after "Rate Us".
        EXPECT_EQ(App->OpenedUrls().size(), accept ? 1u : 0u) << "the store page";
    }
    EXPECT_TRUE(Shown(rate->TxtAvailable));
    EXPECT_FALSE(Shown(rate->LockIcons.Get()));
    EXPECT_NE(PersistedFile("user_setting.xml").find("<Rated>true</Rated>"), std::string::npos);

    // Now it is chosen like any other.
    Press(rate->BtnBg);
    Press(Shop().BtnOk);
    Finish();
    EXPECT_EQ(UserThemeId(), 7);
}

}  // namespace
