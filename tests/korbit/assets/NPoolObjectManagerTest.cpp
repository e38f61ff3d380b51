// The object pool: copies made up front under a named node, handed out as a ring, and a second
// CreatePool for the same template leaving the first pool alone.
#include <gtest/gtest.h>

#include <vector>

#include "engine/backends/headless/Headless.h"
#include "engine/scene/Node.h"
#include "engine/templates/Template.h"
#include "korbit/assets/pool/NPoolObjectManager.h"

namespace {

using engine::Node;
using korbit::managers::poolObject::NPoolObject;
using korbit::managers::poolObject::NPoolObjectManager;

class Chip : public NPoolObject {
public:
    int Reused = 0;
    std::vector<bool> Destroyed;
    void OnReuseObject() override { ++Reused; }
    void OnDestroyObject(bool destroy) override { Destroyed.push_back(destroy); }
};

class PoolTest : public ::testing::Test {
protected:
    PoolTest() {
        Container = Node::Create("Pools");
        Container->SetPosition({5, 0, 0});
        Manager = Node::Create("PoolManager")->AddComponent<NPoolObjectManager>();
        Manager->PoolContainer = Container;
    }
    engine::Headless App;
    engine::Template<Chip> ChipTemplate{"Chip", [](Node* root) {
                                            root->SetLocalPosition({1, 2, 0});
                                            return root->AddComponent<Chip>();
                                        }};
    Node* Container = nullptr;
    NPoolObjectManager* Manager = nullptr;
};

TEST_F(PoolTest, CopiesWaitInactiveUnderANamedNodeAndComeOutAsARing) {
    Manager->CreatePool(ChipTemplate, 2);
    ASSERT_EQ(Container->ChildCount(), 1u);
    Node* pool = Container->Child(0);
    EXPECT_EQ(pool->Name(), "Pool_Chip_[2]");
    ASSERT_EQ(pool->ChildCount(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(pool->Child(i)->ActiveSelf());
        EXPECT_EQ(pool->Child(i)->Name(), "Chip");
        // Built where the template puts it, then moved under the pool keeping that place.
        EXPECT_EQ(pool->Child(i)->Position(), (engine::Vector3{1, 2, 0}));
    }

    NPoolObject* a = Manager->ReuseObject(ChipTemplate);
    NPoolObject* b = Manager->ReuseObject(ChipTemplate);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(Manager->ReuseObject(ChipTemplate), a);
    EXPECT_EQ(Manager->ReuseObject(ChipTemplate), b);
    EXPECT_TRUE(a->GetNode()->ActiveSelf());
    EXPECT_TRUE(b->GetNode()->ActiveSelf());
    // Handing out does not call the copy's own hook.
    EXPECT_EQ(static_cast<Chip*>(a)->Reused, 0);
    a->ReuseObject();
    EXPECT_EQ(static_cast<Chip*>(a)->Reused, 1);

    // Giving a copy back only deactivates it; it stays in the ring and comes out active again.
    a->DestroyObject(false);
    EXPECT_FALSE(a->GetNode()->ActiveSelf());
    EXPECT_EQ(static_cast<Chip*>(a)->Destroyed, std::vector<bool>{false});
    EXPECT_EQ(Manager->ReuseObject(ChipTemplate), a);
    EXPECT_TRUE(a->GetNode()->ActiveSelf());
}

TEST_F(PoolTest, ASecondCreatePoolKeepsTheFirstAndItsSize) {
    Manager->CreatePool(ChipTemplate, 2);
    Manager->CreatePool(ChipTemplate, 5);
    // Another handle of the same template, as its base type, is the same pool.
    Manager->CreatePool(engine::Template<NPoolObject>(ChipTemplate), 3);
    ASSERT_EQ(Container->ChildCount(), 1u);
    EXPECT_EQ(Container->Child(0)->Name(), "Pool_Chip_[2]");
    EXPECT_EQ(Container->Child(0)->ChildCount(), 2u);
    NPoolObject* first = Manager->ReuseObject(ChipTemplate);
    Manager->ReuseObject(ChipTemplate);
    EXPECT_EQ(Manager->ReuseObject(ChipTemplate), first);
}

TEST_F(PoolTest, NoPoolOrADestroyedCopyGivesNothing) {
    EXPECT_EQ(Manager->ReuseObject(ChipTemplate), nullptr);
    Manager->CreatePool(ChipTemplate, 2);
    NPoolObject* a = Manager->ReuseObject(ChipTemplate);
    a->DestroyObject(true);
    EXPECT_EQ(static_cast<Chip*>(a)->Destroyed, std::vector<bool>{true});
    App.Step();
    EXPECT_NE(Manager->ReuseObject(ChipTemplate), nullptr);  // the other copy
    EXPECT_EQ(Manager->ReuseObject(ChipTemplate), nullptr);  // the destroyed one's turn
    EXPECT_EQ(Container->Child(0)->ChildCount(), 1u);
}

}  // namespace
