// Templates: every copy is a fresh subtree carrying the template's name; the template's
// identity is stable and shared by handles of it, also as a base type.
#include "engine/templates/Template.h"
#include "tests/engine/EngineFixture.h"

namespace engine::testing {
namespace {

class TemplateTest : public EngineTest {};

class Chip : public Component {
public:
    int Value = 0;
};

TEST_F(TemplateTest, CopiesAreFreshSubtreesNamedAfterTheTemplate) {
    Template<Chip> chip("Chip", [](Node* root) {
        root->SetLocalPosition({0, 1, 0});
        root->CreateChild("Shine");
        return root->AddComponent<Chip>();
    });
    Node* pool = Node::Create("Pool");
    pool->SetPosition({10, 0, 0});
    Chip* a = chip.Instantiate(pool);
    Chip* b = chip.Instantiate(pool);
    a->Value = 7;
    EXPECT_NE(a, b);
    EXPECT_EQ(b->Value, 0);
    EXPECT_EQ(a->GetNode()->Name(), "Chip");
    EXPECT_NE(a->GetNode()->FindChild("Shine"), nullptr);
    // Placed by its local values under the parent.
    EXPECT_EQ(a->GetNode()->Position(), (Vector3{10, 1, 0}));
    EXPECT_EQ(pool->ChildCount(), 2u);
}

TEST_F(TemplateTest, IdentityIsStableUniqueAndKeptByCopiesOfTheHandle) {
    Template<Chip> chip("Chip", [](Node* root) { return root->AddComponent<Chip>(); });
    Template<Chip> other("Chip", [](Node* root) { return root->AddComponent<Chip>(); });
    const Template<Chip> copy = chip;
    const Template<Component> asBase = chip;
    EXPECT_NE(chip.Id(), 0);
    EXPECT_EQ(copy.Id(), chip.Id());
    EXPECT_EQ(asBase.Id(), chip.Id());
    EXPECT_NE(other.Id(), chip.Id());
    EXPECT_EQ(asBase.Name(), "Chip");
    EXPECT_NE(dynamic_cast<Chip*>(asBase.Instantiate()), nullptr);
    EXPECT_EQ(Template<Chip>{}.Instantiate(), nullptr);
}

}  // namespace
}  // namespace engine::testing
