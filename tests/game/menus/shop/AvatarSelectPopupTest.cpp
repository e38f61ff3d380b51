// The avatar selection on the table, opened from the user's board and pressed through the
// engine's input: the mark on the current avatar, OK changing the board at once and saving,
// Cancel and the cross changing nothing, and a current avatar that is not among the choices.
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/data/DataManagers.h"
#include "game/menus/avatar/AvatarSelectPopup.h"
#include "game/play/GameManager.h"
#include "tests/support/ApplicationFixture.h"

namespace {

class AvatarSelectPopupTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        Boot(SceneNames::Game);
        engine::Node* rules = App->GetEngine().ActiveScene().Find("GameManager");
        ASSERT_NE(rules, nullptr);
        Board = &*rules->GetComponent<GameManager>()->PlayerBoardView_1;
        // Past the deal: the popup is refused nothing, but the table is quiet.
        App->Advance(3);
    }

    AvatarSelectPopup& Avatars() { return *Popups().GetUI<AvatarSelectPopup>(); }
    AvatarSelectPopupCarousel& Carousel() { return *Avatars().AvatarCarousel; }
    AvatarDataManager& AvatarData() { return *DataManagers::Instance().AvatarDataManager; }
    int UserAvatarId() { return AvatarData().UserDataCollection->UserAvatarData->Id; }

    // A press on the avatar of the user's board, as a player opens the choice.
    void OpenFromBoard() {
        Press(Board->AvatarView->BtnAvatar);
        ASSERT_TRUE(Popups().IsOpen(&Avatars()));
        Settle(&Avatars());
    }
    AvatarSelectPopupCarouselItem& Item(int avatarId) {
        for (const auto& item : *Carousel().ItemList()) {
            if (item->AvatarData()->Id == avatarId) return *item;
        }
        ADD_FAILURE() << "no item of avatar " << avatarId;
        return *(*Carousel().ItemList())[0];
    }
    std::vector<int> Marked() {
        std::vector<int> ids;
        for (const auto& item : *Carousel().ItemList()) {
            if (item->ImgSelected->GetNode()->ActiveInHierarchy()) ids.push_back(item->AvatarData()->Id);
        }
        return ids;
    }
    std::string BoardPicture() { return Board->AvatarView->ImgAvatar->GetSprite()->GetTexture()->Name(); }

    BoardView* Board = nullptr;
};

TEST_F(AvatarSelectPopupTest, ListsTheAlliedAvatarsWithOnlyTheCurrentOneMarked) {
    OpenFromBoard();
    std::vector<int> listed;
    for (const auto& item : *Carousel().ItemList()) listed.push_back(item->AvatarData()->Id);
    std::vector<int> allied;
    for (const auto& avatar : AvatarData().GetAvatarDataList(static_cast<int>(AvatarType::Allied)))
        allied.push_back(avatar->Id);
    EXPECT_EQ(listed, allied);
    EXPECT_EQ(Marked(), std::vector<int>{UserAvatarId()});
    EXPECT_EQ(Avatars().TxtBtnOk->Text(), "OK");
    EXPECT_EQ(Avatars().TxtBtnCancel->Text(), "CANCEL");
}

TEST_F(AvatarSelectPopupTest, OkShowsTheChoiceOnTheBoardAtOnceAndSavesIt) {
    const int before = UserAvatarId();
    OpenFromBoard();
    Press(Item(3).BtnAvatar);
    EXPECT_EQ(Marked(), std::vector<int>{3});
    Press(Avatars().BtnOk);
    // At once: before the popup has finished sliding out.
    EXPECT_NE(before, 3);
    EXPECT_EQ(UserAvatarId(), 3);
    EXPECT_EQ(BoardPicture(), "sprites/avatars/avatar_allied_03");
    EXPECT_EQ(Board->AvatarView->TxtName->Text(), AvatarData().GetAvatarData(3)->Name.value());
    EXPECT_NE(PersistedFile("user_avatar.xml").find("<Id>3</Id>"), std::string::npos);
    Finish();
    EXPECT_EQ(Popups().GetOpenCount(), 0u);

    // OK without a tap reports the current avatar again.
    OpenFromBoard();
    EXPECT_EQ(Marked(), std::vector<int>{3});
    Press(Avatars().BtnOk);
    Finish();
    EXPECT_EQ(UserAvatarId(), 3);
}

TEST_F(AvatarSelectPopupTest, CancelAndCloseChangeNothingAndTheMarkStartsAtTheCurrentAvatarAgain) {
    const int current = UserAvatarId();
    const std::string picture = BoardPicture();
    for (const bool close : {false, true}) {
        SCOPED_TRACE(close ? "close" : "cancel");
        OpenFromBoard();
        EXPECT_EQ(Marked(), std::vector<int>{current});
        Press(Item(5).BtnAvatar);
        EXPECT_EQ(Marked(), std::vector<int>{5});
        Press(close ? Avatars().BtnClose : Avatars().BtnCancel);
        Finish();
        EXPECT_EQ(Popups().GetOpenCount(), 0u);
        EXPECT_EQ(UserAvatarId(), current);
        EXPECT_EQ(BoardPicture(), picture);
        EXPECT_EQ(PersistedFile("user_avatar.xml").find("<Id>5</Id>"), std::string::npos);
    }
}

// Cancel hands back the record and no avatar; OK the record and the avatar selected.
class Answers : public engine::Component {
public:
    std::vector<std::pair<std::string, int>> Calls;
    void OnOk(const std::shared_ptr<AvatarSelectPopupData>&, const std::shared_ptr<::AvatarData>& avatar) {
        Calls.emplace_back("ok", avatar ? avatar->Id : 0);
    }
    void OnCancel(const std::shared_ptr<AvatarSelectPopupData>&,
                  const std::shared_ptr<::AvatarData>& avatar) {
        Calls.emplace_back("cancel", avatar ? avatar->Id : 0);
    }
};

TEST_F(AvatarSelectPopupTest, ACurrentAvatarOutsideTheChoicesLeavesNothingSelectedAndOkReportsNone) {
    // An opponent's face as the user's: possible from an edited document.
    AvatarData().ChangeUserAvatar(AvatarData().GetAvatarData(101));
    Answers* answers = engine::Node::Create("Answers")->AddComponent<Answers>();
    for (const char* button : {"ok", "cancel"}) {
        SCOPED_TRACE(button);
        ShowAndSettle(PopupName::AvatarSelectPopup,
                      std::make_shared<AvatarSelectPopupData>(answers, &Answers::OnOk, &Answers::OnCancel));
        EXPECT_TRUE(Marked().empty());
        EXPECT_EQ(Carousel().SelectedItem(), nullptr);
        Press(std::string(button) == "ok" ? Avatars().BtnOk : Avatars().BtnCancel);
        Finish();
    }
    EXPECT_EQ(answers->Calls, (std::vector<std::pair<std::string, int>>{{"ok", 0}, {"cancel", 0}}));

    // Through the board: OK keeps the user's avatar and writes nothing.
    OpenFromBoard();
    Press(Avatars().BtnOk);
    Finish();
    EXPECT_EQ(UserAvatarId(), 101);
    EXPECT_EQ(PersistedFile("user_avatar.xml").find("<Id>101</Id>"), std::string::npos);
}

}  // namespace
