// The carousel: items made from the data list in order and chosen by presses, an absent list
// that changes nothing, an empty one that clears, a second Clear that reaches no destroyed item,
// and the selection through additions, removals and rebuilds.
#include "korbit/ui/controls/carousel/NCarousel.h"

#include <any>

#include "tests/korbit/ui/controls/ControlsFixture.h"

namespace controls_test {
namespace {

using korbit::ui::controls::carousel::NCarousel;
using korbit::ui::controls::carousel::NCarouselItem;
using korbit::ui::controls::carousel::NCarouselItemContainerVertical;

struct Record {
    int Id = 0;
};
using Records = std::vector<std::shared_ptr<Record>>;

class Item : public NCarouselItem {
public:
    engine::Ref<engine::Button> BtnBg;
    std::shared_ptr<Record> Data;
    bool Marked = false;
    void OnAwake() override { BtnBg->OnClick.Subscribe(this, &Item::OnBtnBgClick); }
    void OnBtnBgClick() { OnItemSelect(this); }
};

class Carousel : public NCarousel<Record, Item> {
public:
    int Removed = 0;
    void AddItem(const std::shared_ptr<Record>& record) override {
        Item* item = MakeItem();
        item->ItemSelectEvent.Subscribe(this, &Carousel::OnSelectItem);
        item->Data = record;
        _itemList->emplace_back(item);
    }
    void RemoveItem(Item* item) override {
        item->ItemSelectEvent.Unsubscribe(this, &Carousel::OnSelectItem);
        ++Removed;
    }

protected:
    void OnSetData(const std::any& data) override {
        if (const auto* list = std::any_cast<Records>(&data)) _dataList = *list;
    }
    void OnInit() override { CreateItemList(&_dataList); }

private:
    void OnSelectItem(NCarouselItem* chosen) {
        SetSelectedItem(static_cast<Item*>(chosen));
        for (const auto& item : *_itemList) item->Marked = item.Get() == chosen;
    }
    Records _dataList;
};

Records MakeRecords(std::initializer_list<int> ids) {
    Records out;
    for (int id : ids) out.push_back(std::make_shared<Record>(Record{id}));
    return out;
}

class NCarouselTest : public ControlsTest {
protected:
    NCarouselTest() {
        engine::Node* area = UiNode("Carousel", {0, 0}, {200, 600});
        Control = area->AddComponent<Carousel>();
        engine::Node* container = area->CreateChild("Items");
        container->AddComponent<engine::RectTransform>()->Place({0, 0}, {200, 600});
        Control->ItemContainer = container->AddComponent<NCarouselItemContainerVertical>();
        // Items 200x100, stacked from the top: the first at y 250, the second at 150, ...
        Control->ItemTemplate = engine::Template<Item>("Item", [](engine::Node* root) {
            root->AddComponent<engine::Image>();
            root->Rect()->Place({0, 0}, {200, 100});
            auto* item = root->AddComponent<Item>();
            item->BtnBg = root->AddComponent<engine::Button>();
            return item;
        });
        App.Step();
    }
    void Fill(std::initializer_list<int> ids) {
        Control->SetData(MakeRecords(ids));
        Control->Init();
        App.Step();
    }
    std::vector<int> Ids() const {
        std::vector<int> out;
        for (const auto& item : *Control->ItemList()) out.push_back(item->Data->Id);
        return out;
    }
    size_t ItemNodes() const { return Control->ItemContainer->GetNode()->ChildCount(); }
    static engine::Vector2 Slot(int index) { return {0, 250.0f - 100.0f * static_cast<float>(index)}; }

    Carousel* Control = nullptr;
};

TEST_F(NCarouselTest, BuildsItemsInOrderAndSelectsThePressedOne) {
    EXPECT_EQ(Control->ItemList(), nullptr);
    Fill({7, 3, 5});
    EXPECT_EQ(Ids(), (std::vector<int>{7, 3, 5}));
    Press(Slot(1));
    ASSERT_NE(Control->SelectedItem(), nullptr);
    EXPECT_EQ(Control->SelectedItem()->Data->Id, 3);
    EXPECT_TRUE((*Control->ItemList())[1]->Marked);
    EXPECT_FALSE((*Control->ItemList())[0]->Marked);
}

TEST_F(NCarouselTest, AnAbsentListChangesNothingAndAnEmptyOneClears) {
    Fill({1, 2});
    Control->CreateItemList(nullptr);
    App.Step();
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2}));
    EXPECT_EQ(ItemNodes(), 2u);
    Fill({});
    ASSERT_NE(Control->ItemList(), nullptr);
    EXPECT_TRUE(Control->ItemList()->empty());
    EXPECT_EQ(ItemNodes(), 0u);
}

TEST_F(NCarouselTest, ASecondClearReachesNoDestroyedItem) {
    Fill({1, 2, 3});
    Press(Slot(0));
    Control->Clear();
    EXPECT_EQ(Control->SelectedItem(), nullptr);
    EXPECT_EQ(Control->Removed, 3);
    App.Step();  // the item nodes are destroyed at the end of the frame
    EXPECT_EQ(ItemNodes(), 0u);
    Control->Clear();
    EXPECT_EQ(Control->Removed, 3) << "the destroyed items are not removed again";
    EXPECT_TRUE(Control->ItemList()->empty());
    Fill({4});
    EXPECT_EQ(Ids(), (std::vector<int>{4}));
}

TEST_F(NCarouselTest, SelectionThroughAdditionsRemovalsAndRebuilds) {
    Fill({1, 2});
    Press(Slot(1));
    Control->AddItem(std::make_shared<Record>(Record{3}));
    App.Step();
    EXPECT_EQ(Control->SelectedItem()->Data->Id, 2) << "adding an item keeps the selection";
    Press(Slot(2));  // the new item is laid out below the others and chosen like them
    EXPECT_EQ(Control->SelectedItem()->Data->Id, 3);

    // The chosen item's node goes (whoever destroys it): the selection reads none, not a
    // destroyed item, and a later Clear skips it.
    Control->SelectedItem()->GetNode()->Destroy();
    App.Step();
    EXPECT_EQ(Control->SelectedItem(), nullptr);
    Control->Clear();
    EXPECT_EQ(Control->Removed, 2);

    Fill({8, 9});
    EXPECT_EQ(Control->SelectedItem(), nullptr) << "a rebuild starts with no selection";
    Press(Slot(0));
    EXPECT_EQ(Control->SelectedItem()->Data->Id, 8);
}

}  // namespace
}  // namespace controls_test
