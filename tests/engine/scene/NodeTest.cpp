// Node placement and hierarchy: world and local values through rotated and scaled parents,
// re-parenting with and without keeping the world placement, sibling order, lookups, handles.
#include "engine/math/Mathf.h"
#include "engine/scene/Scene.h"
#include "tests/engine/EngineFixture.h"

namespace engine::testing {
namespace {

class NodeTest : public EngineTest {};

// Compares each axis with a small tolerance, as sines and cosines in a rotation leave rounding
// errors that exact equality would reject.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.X, b.X, 1e-4);
    EXPECT_NEAR(a.Y, b.Y, 1e-4);
    EXPECT_NEAR(a.Z, b.Z, 1e-4);
}

TEST_F(NodeTest, WorldPlacementFollowsTheParentChain) {
    Node* parent = Node::Create("Parent");
    parent->SetLocalPosition({10, 0, -1});
    parent->SetLocalAngle(90);
    parent->SetLocalScale({2, 2, 1});
    Node* child = parent->CreateChild("Child");
    child->SetLocalPosition({1, 0, -2});
    // Scale, then turn, then shift: (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2) and
    // moves by (10, 0) to (10, 2). Depth adds up as -2 - 1 = -3.
    ExpectNear(child->Position(), {10, 2, -3});
    EXPECT_NEAR(child->Angle(), 90, 1e-5);
    EXPECT_EQ(child->LossyScale(), (Vector3{2, 2, 1}));
    // Setting the world position goes back through the parent.
    child->SetPosition({10, 4, -1});
    // The same steps undone: less the parent's position this is (0, 4, 0), turned back (4, 0, 0),
    // halved (2, 0, 0).
    ExpectNear(child->LocalPosition(), {2, 0, 0});
    // Moving the parent moves the child (cached world values are refreshed).
    parent->SetLocalPosition({0, 0, 0});
    ExpectNear(child->Position(), {0, 4, 0});
}

TEST_F(NodeTest, SetParentKeepsWorldOrLocalPlacement) {
    Node* a = Node::Create("A");
    a->SetPosition({5, 5, 0});
    a->SetLocalAngle(30);
    Node* b = Node::Create("B");
    b->SetPosition({1, 1, 0});
    b->SetLocalAngle(10);

    Node* kept = Node::Create("Kept");
    kept->SetPosition({6, 5, 0});
    // Keeping the world placement changes the local one: the world angle stays 0, so under a
    // parent turned by 30 the local angle becomes -30.
    kept->SetParent(a, true);
    ExpectNear(kept->Position(), {6, 5, 0});
    EXPECT_NEAR(kept->Angle(), 0, 1e-4);
    EXPECT_NEAR(kept->LocalAngle(), -30, 1e-4);

    Node* local = Node::Create("Local");
    local->SetLocalPosition({1, 0, 0});
    // Here the local values stay and the world ones change: local angle 0 under a parent turned by
    // 10 reads as 10.
    local->SetParent(b, false);
    EXPECT_EQ(local->LocalPosition(), (Vector3{1, 0, 0}));
    EXPECT_NEAR(local->Angle(), 10, 1e-4);

    // Back to the root, keeping the world placement.
    kept->SetParent(nullptr);
    ExpectNear(kept->Position(), {6, 5, 0});
    EXPECT_EQ(kept->Parent(), nullptr);
    EXPECT_EQ(kept->GetScene(), &App.GetEngine().ActiveScene());
}

TEST_F(NodeTest, RotationReadsAsEulerAnglesAndQuaternions) {
    Node* node = Node::Create("Card");
    node->SetLocalRotation(Quaternion::Euler(0, 0, -21.206f));
    EXPECT_NEAR(node->LocalAngle(), -21.206f, 1e-3);
    // LocalAngle gives the signed turn, the Euler reading its equivalent in a full circle: 360 -
    // 21.206 = 338.794.
    EXPECT_NEAR(node->LocalEulerAngles().Z, 338.794f, 1e-3);
    EXPECT_NEAR(Quaternion::Angle(node->Rotation(), Quaternion::Euler(node->EulerAngles())), 0, 1e-2);
    const Vector3 turned = Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0};
    ExpectNear(turned, {0, 1, 0});
}

TEST_F(NodeTest, SiblingOrderCanBeReadAndSet) {
    Node* parent = Node::Create("Parent");
    Node* a = parent->CreateChild("A");
    Node* b = parent->CreateChild("B");
    Node* c = parent->CreateChild("C");
    // The order goes from A, B, C to C, A, B, and after A is made the last to C, B, A.
    c->SetSiblingIndex(0);
    EXPECT_EQ(c->SiblingIndex(), 0);
    EXPECT_EQ(a->SiblingIndex(), 1);
    a->SetAsLastSibling();
    EXPECT_EQ(parent->Child(0), c);
    EXPECT_EQ(parent->Child(1), b);
    EXPECT_EQ(parent->Child(2), a);
    b->SetSiblingIndex(-5);  // clamped
    EXPECT_EQ(b->SiblingIndex(), 0);
}

TEST_F(NodeTest, FindByNameAndPath) {
    Node* table = Node::Create("Table");
    Node* board = table->CreateChild("Board");
    Node* score = board->CreateChild("Score");
    score->SetActive(false);
    EXPECT_EQ(table->FindChild("Board/Score"), score);
    // A path starts at the node's own children, so a grandchild is not found by its bare name. The
    // scene's Find, below, searches deeper.
    EXPECT_EQ(table->FindChild("Score"), nullptr);
    EXPECT_EQ(App.GetEngine().ActiveScene().Find("Score"), score);  // inactive nodes too
    EXPECT_FALSE(score->ActiveInHierarchy());
    EXPECT_EQ(table->FindChild("Nope/Score"), nullptr);
}

TEST_F(NodeTest, ReparentingUnderADescendantIsRefused) {
    Node* a = Node::Create("A");
    Node* b = a->CreateChild("B");
    LogCapture capture;
    // This would close a loop in the hierarchy. The call logs one error and leaves the node where
    // it was.
    a->SetParent(b);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

TEST_F(NodeTest, HandlesNeverReachAnObjectThatReusesTheSlot) {
    Node* first = Node::Create("First");
    Ref<Node> ref = first;
    first->Destroy();
    // The node is freed by the flush in this step, not by Destroy, so the slot can be reused only
    // from here on.
    App.Step();
    Node* second = Node::Create("Second");  // may take the freed slot
    EXPECT_FALSE(ref);
    // Even if the second node takes the same slot, the old handle must stay empty and not lead to
    // it.
    EXPECT_NE(ref.Get(), second);
    EXPECT_NE(second->InstanceId(), 0);
}

}  // namespace
}  // namespace engine::testing
