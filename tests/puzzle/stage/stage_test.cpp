/*
 * Checks stage files in both directions: Deserialize spawns items through the MakeItem factory and
 * hands their components the stored strings, and Serialize writes them back. NoteKeeper is the
 * component whose state makes the trip, and it counts its ready calls. Records follow one another
 * without a header, so the tests join files by appending bytes.
 */
#include "puzzle/stage/stage.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace peel {

class NoteKeeper : public Component, public ISerializableItem {
 public:
  Stage* GetStage() const override { return stage; }
  void SetStage(Stage& newStage) override { stage = &newStage; }
  void Deserialize(const std::string& data) override { note = data; }
  std::string Serialize() const override { return note; }
  void OnStageReady() override { ++timesReady; }
  void OnValidate() override {}

  Stage* stage = nullptr;
  std::string note;
  int timesReady = 0;
};

namespace {

class StageTest : public EngineTest {
 protected:
  static Item& MakeItem(const std::string&, Node& parent) {
    Node& node = parent.AddChild("fresh");
    node.Add<NoteKeeper>();
    return node.Add<Item>();
  }

  static std::string FileOf(std::initializer_list<StageRecord> records) {
    std::string bytes;
    for (const StageRecord& record : records) record.AppendTo(bytes);
    return bytes;
  }

  Stage& stage = scene.AddChild("stage").Add<Stage>();
};

TEST_F(StageTest, ReadsTheDocumentedLayout) {
  using namespace std::string_literals;
  const std::string zero(4, '\0');
  const std::string one = "\0\0\x80\x3f"s;
  // Two length-prefixed strings take 3 bytes and eleven four-byte words take 44, which makes 47.
  // The s suffix keeps the zero bytes that would end a plain literal.
  const std::string file =
      "\1A\0"s + one + zero + zero + zero + zero + zero + one + one + one + one + zero;
  ASSERT_EQ(file.size(), 47u);
  stage.Deserialize(file, MakeItem);
  EXPECT_EQ(stage.GetNode().Child(0).Name(), "A");
  EXPECT_EQ(stage.GetNode().Child(0).LocalPosition(), Vec2(1, 0));
  EXPECT_FALSE(stage.FindItemByID(""));
  EXPECT_EQ(stage.Serialize(), file);
}

TEST_F(StageTest, CarriesPoseAndComponentStateThroughAFile) {
  Node& author = scene.AddChild("author");
  Item& written = MakeItem("", author);
  written.SetItemId("a");
  written.GetNode().SetName("Book 3 (1)");
  written.GetNode().SetRotation(30);
  written.GetNode().SetDepth(40);
  // Too long for a single length byte.
  const std::string note(300, 'x');
  written.GetNode().Get<NoteKeeper>().note = note;
  MakeItem("", author).SetActive(false);
  const std::string file = author.Add<Stage>().Serialize();

  stage.Deserialize(file, MakeItem);
  stage.Ready();
  stage.Deserialize(file, MakeItem);
  // The inactive item is not written, so each load adds one item. Of the two that share an id the
  // later one is found, and the item loaded after Ready still gets its one ready call.
  ASSERT_EQ(stage.GetNode().ChildCount(), 2);
  const Node& last = stage.FindItemByID("a")->GetNode();
  EXPECT_EQ(last.SiblingIndex(), 1);
  EXPECT_EQ(last.Name(), "Book");
  EXPECT_NEAR(last.Rotation(), 30, 1e-3);
  EXPECT_EQ(last.Depth(), 40);
  for (const Ref<NoteKeeper>& keeper : stage.GetNode().FindAllInChildren<NoteKeeper>()) {
    EXPECT_EQ(keeper->note, note);
    EXPECT_EQ(keeper->timesReady, 1);
  }
}

TEST_F(StageTest, ADamagedFileFailsAndKeepsTheItemsBeforeTheDamage) {
  const std::string good = FileOf({{"A"}, {"B"}});
  const std::string third = FileOf({{"C"}});
  // In turn: a record cut short, an oversized length, a length that does not end, an oversized
  // count and a position that is not a number.
  for (const std::string& damage :
       {third.substr(0, 20), std::string("\xff\xff\xff\xff\x7f"), std::string(6, '\x80'),
        third.substr(0, third.size() - 4) + "\xff\xff\xff\x7f",
        FileOf({{.templateName = "C", .position = Vec3(NAN)}})}) {
    Stage& fresh = scene.AddChild("fresh").Add<Stage>();
    EXPECT_THROW(fresh.Deserialize(good + damage, MakeItem), StageError);
    EXPECT_EQ(fresh.GetNode().ChildCount(), 2);
  }
  // Data for a component that the item lacks is skipped.
  EXPECT_NO_THROW(stage.SpawnItem({.itemData = {{"Absent", "x"}}}, MakeItem));
  EXPECT_THROW(stage.SpawnItem({.itemData = {{"Item", "x"}}}, MakeItem), StageError);
}

}  // namespace
}  // namespace peel
