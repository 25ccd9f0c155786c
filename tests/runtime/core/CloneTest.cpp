// Cloning a subtree: structure, names, flags and local placement copied; components copied
// with their fields; references into the template moved onto the clone; the lifecycle of
// a clone, and the error for a class that forgot to make itself cloneable.
#include <gtest/gtest.h>

#include "CoreTestWorld.h"
#include "runtime/core/GameObject.h"

namespace Velmora::Runtime::Testing {
namespace {

using Lines = std::vector<std::string>;

// A plain component with data, as a sprite renderer would be.
class Face : public Cloneable<Face, Component> {
public:
    int sprite = 0;
};

// A tile view that keeps a pointer to its own face and to an outside board.
class Tile : public Cloneable<Tile, Behaviour> {
public:
    Face* m_Face = nullptr;
    GameObject* m_Board = nullptr;
    std::string seenInAwake;
    int value = 0;

    void Awake() override { seenInAwake = m_Face ? std::to_string(m_Face->sprite) : "none"; }
    void OnCloned(const CloneMap& map) override { map.Remap(m_Face); }
};

// Forgets to name itself in Cloneable, so a clone would lose its own part.
class Forgetful : public Recorder {
public:
    using Recorder::Recorder;
};

class CloneTest : public CoreTest {
protected:
    CloneTest() {
        board = world.CreateObject("board");
        templ = world.CreateObject("pae");
        templ->Transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
        templ->Transform().SetLocalScale({2.0f, 2.0f, 1.0f});
        templ->SetLayer("board");
        GameObject* faceObject = world.CreateObject("face", templ);
        face = faceObject->AddComponent<Face>();
        face->sprite = 7;
        GameObject* overlay = world.CreateObject("overlay", templ);
        overlay->SetActive(false);
        tile = templ->AddComponent<Tile>();
        tile->m_Face = face;
        tile->m_Board = board;
        tile->value = 42;
    }

    GameObject* board;
    GameObject* templ;
    Face* face;
    Tile* tile;
};

TEST_F(CloneTest, ACloneCopiesTheWholeSubtreeAndItsComponents) {
    GameObject* copy = Instantiate(templ, board);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, templ);
    EXPECT_EQ(copy->Name(), "pae");
    EXPECT_EQ(copy->Parent(), board);
    EXPECT_EQ(copy->Layer(), "board");
    EXPECT_EQ(copy->Transform().LocalPosition(), (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(copy->Transform().LocalScale(), (Vector3{2.0f, 2.0f, 1.0f}));
    ASSERT_EQ(copy->ChildCount(), 2u);
    EXPECT_EQ(copy->Child(0)->Name(), "face");
    EXPECT_EQ(copy->Child(1)->Name(), "overlay");
    EXPECT_TRUE(copy->Child(0)->ActiveSelf());
    EXPECT_FALSE(copy->Child(1)->ActiveSelf()) << "each object keeps its own flag";

    Tile* copyTile = copy->GetComponent<Tile>();
    ASSERT_NE(copyTile, nullptr);
    EXPECT_NE(copyTile, tile);
    EXPECT_EQ(copyTile->value, 42);
    Face* copyFace = copy->Child(0)->GetComponent<Face>();
    ASSERT_NE(copyFace, nullptr);
    EXPECT_EQ(copyFace->sprite, 7);
    EXPECT_EQ(copyTile->m_Face, copyFace) << "a reference inside the subtree follows the clone";
    EXPECT_EQ(copyTile->m_Board, board) << "a reference outside it stays";
    EXPECT_EQ(tile->m_Face, face) << "the template is untouched";
    EXPECT_EQ(copyTile->GetGameObject(), copy);
}

TEST_F(CloneTest, AwakeOfACloneSeesTheFinishedCopy) {
    face->sprite = 9;
    Tile* copyTile = Instantiate(tile);
    EXPECT_EQ(copyTile->seenInAwake, "9");
    EXPECT_EQ(copyTile->GetGameObject()->Parent(), nullptr);
    EXPECT_EQ(copyTile->GetGameObject()->GetScene(), templ->GetScene());
}

TEST_F(CloneTest, ClonesOfAnActiveTemplateAreActiveAndOfAnInactiveOneInactive) {
    GameObject* active = Instantiate(templ);
    EXPECT_TRUE(active->ActiveSelf());
    EXPECT_TRUE(active->GetComponent<Tile>()->IsActiveAndEnabled());

    templ->SetActive(false);
    tile->seenInAwake.clear();  // fields are copied, and the template had its Awake
    GameObject* inactive = Instantiate(templ);
    EXPECT_FALSE(inactive->ActiveSelf());
    Tile* sleeping = inactive->GetComponent<Tile>();
    EXPECT_TRUE(sleeping->seenInAwake.empty()) << "no Awake before it is first active";
    inactive->SetActive(true);
    EXPECT_EQ(sleeping->seenInAwake, "7");
}

TEST_F(CloneTest, TheBuildingPatternOfTheBoard) {
    // Activate the template, clone it once per tile, deactivate it again.
    templ->SetActive(false);
    templ->SetActive(true);
    std::vector<GameObject*> tiles;
    for (int i = 0; i < 5; ++i) tiles.push_back(Instantiate(templ, board));
    templ->SetActive(false);
    for (GameObject* made : tiles) EXPECT_TRUE(made->ActiveInHierarchy());
    EXPECT_EQ(board->ChildCount(), 5u);
}

TEST_F(CloneTest, CloningIntoItsOwnTemplateCopiesOnlyTheOriginalChildren) {
    GameObject* copy = Instantiate(templ, templ);
    EXPECT_EQ(copy->Parent(), templ);
    EXPECT_EQ(copy->ChildCount(), 2u);
    EXPECT_EQ(templ->ChildCount(), 3u);
}

TEST_F(CloneTest, AClassOutsideCloneableIsReported) {
    GameObject* object = world.CreateObject("object");
    object->AddComponent<Forgetful>(&journal, "f");
    Instantiate(object);
    ASSERT_EQ(Logged(LogType::Error).size(), 1u);
    EXPECT_NE(Logged(LogType::Error)[0].find("Cloneable"), std::string::npos);
}

TEST_F(CloneTest, ClonedBehavioursKeepTheirEnabledFlag) {
    tile->SetEnabled(false);
    Tile* copyTile = Instantiate(tile);
    EXPECT_FALSE(copyTile->Enabled());
    EXPECT_FALSE(copyTile->IsActiveAndEnabled());
}

}  // namespace
}  // namespace Velmora::Runtime::Testing
