/*
 * Plays the advent tree as a level: claimed ornaments fill the tray, are dragged to places on the
 * tree, and are saved and loaded again. The helpers write claims and saved trees into the user
 * data, open the scene, which reads them, and hang ornaments by simulated drags. A save lists the
 * placed ornaments and, apart from that, a place for each ornament index, with -1 for none.
 * Hanging the 24th ornament starts a finale that saves by itself.
 */
#include <gmock/gmock.h>

#include "engine/base/screen.h"
#include "engine/physics/polygon_collider.h"
#include "events/advent/tree/game_controller_tree.h"
#include "level_ui/in_game_ui_controller.h"
#include "puzzle/board/background.h"
#include "puzzle/board/book.h"
#include "shell/tib_controller.h"
#include "support/level_test.h"

namespace peel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Star = GameControllerTree::StarSticker;
constexpr int Top = GameControllerTree::StarSlot;

class AdventTree : public LevelTest {
 protected:
  AdventTree() { Boot(); }

  static GameControllerTree& Tree() { return dynamic_cast<GameControllerTree&>(Game()); }

  static void Claim(std::initializer_list<int> ornaments) {
    // The ornament's number doubles as the day of the claim, so no two claims made here share a
    // day.
    for (const int ornament : ornaments) UserData::AddClaimedAdventOrnament(ornament, ornament);
  }

  void OpenTree() {
    // The old scene is unloaded and given a frame to go before the new one loads, so the tree
    // starts from the user data and not from live objects.
    World& world = World::Get();
    world.UnloadScene(world.ActiveScene().Name());
    RunFrames();
    world.LoadScene("GameTree");
    RunFrames(3);
  }

  /// Saves the game, as leaving the tree would, and opens it again.
  void Reopen() {
    TibController::Instance()->SaveProgress();
    OpenTree();
  }

  /// Pulls the ornament up out of the tray and lets go of it over a place.
  void Hang(int ornament, int place) {
    LookAt(place);
    const Vec2 grip = CardPoint(ornament);
    Press(grip);
    Move(grip + Vec2(0, 40));
    Move(grip + Vec2(0, 80));
    ASSERT_TRUE(Game().Drag().Piece()) << "ornament " << ornament;
    // The held piece need not be under the finger, so the last move corrects for the gap. If the
    // piece hangs 30 pixels above the finger, the finger stops 30 below the slot and the piece
    // lands on it.
    const Vec2 held = VectorUtils::ToScreenPoint(Game().Drag().Piece()->GetNode().WorldPosition());
    Move(SlotPoint(place) + grip + Vec2(0, 80) - held);
    Release();
  }

  /// Saves a tree with every place but the top taken, and the star claimed.
  static void HangAllButTheStar() {
    std::vector<int> placed, positions(50, -1);
    for (int ornament = 0; ornament < 23; ++ornament) {
      placed.push_back(ornament);
      // Ornaments 0 to 22 go on places 22 to 0, in reverse, so that a mix-up of ornament and place
      // numbers would show.
      positions[static_cast<size_t>(ornament)] = 22 - ornament;
    }
    UserData::SaveLevelTree(placed, positions, {}, Vec3(0), 10);
    for (const int ornament : placed) UserData::AddClaimedAdventOrnament(ornament, ornament);
    Claim({Star});
  }

  // Indexed by place and holding ornaments, the reverse of the saved positions, which are indexed
  // by ornament.
  static std::vector<int> HungOn() {
    std::vector<int> places;
    for (int place = 0; place < GameControllerTree::TreePlaces; ++place) {
      const Ref<StickerPiece> piece = Game().Page().Slot(place).GetStickerPiece();
      places.push_back(piece ? piece->StickerIndex() : -1);
    }
    return places;
  }
};

TEST_F(AdventTree, TheTrayHoldsTheClaimedOrnamentsInOrderAndGainsEachNewOne) {
  OpenTree();
  EXPECT_THAT(TrayStickers(), IsEmpty()) << "nothing is claimed yet";
  EXPECT_EQ(Game().MaxPlacedStickersCount(), 24);

  Claim({30, 4});
  EXPECT_THAT(TrayStickers(), ElementsAre(4, 30));
  // The tray is open while these are claimed: it picks them up without a reload and keeps them
  // sorted by number, not by time of claim.
  Claim({Star, 17});
  EXPECT_THAT(TrayStickers(), ElementsAre(4, 17, 30, Star));
  EXPECT_TRUE(UserData::HasAdventLevelOpened());
}

TEST_F(AdventTree, AnOrnamentHangsOnAnyBranchAndOnlyTheStarOnTheTop) {
  Claim({30, 4, Star});
  OpenTree();
  struct Case {
    int ornament, place;
    bool hangs;
  };
  // The order matters, as the drops share one tree. 30 must hang on 7 before 4 is refused there,
  // and a refused ornament has to be back in the tray for its next try.
  for (const Case& drop : {Case{30, Top, false}, Case{Star, 5, false}, Case{30, 7, true},
                           Case{4, 7, false}, Case{4, 22, true}, Case{Star, Top, true}}) {
    const int before = Game().PlacedStickersCount();
    Hang(drop.ornament, drop.place);
    RunFrames(60);
    EXPECT_EQ(Game().PlacedStickersCount(), before + (drop.hangs ? 1 : 0))
        << drop.ornament << " on " << drop.place;
    const Ref<StickerPiece> piece = Game().Page().Slot(drop.place).GetStickerPiece();
    if (drop.hangs) EXPECT_TRUE(piece && piece->StickerIndex() == drop.ornament);
  }
  EXPECT_THAT(TrayStickers(), IsEmpty());

  Reopen();
  EXPECT_EQ(HungOn()[7], 30);
  EXPECT_EQ(HungOn()[22], 4);
  EXPECT_EQ(HungOn()[Top], Star);
  EXPECT_EQ(Game().PlacedStickersCount(), 3);
}

TEST_F(AdventTree, AnOrnamentThatCannotGoBackWhereItWasSavedReturnsToTheTray) {
  Claim({1, 2, 3, 4, 5, 6, Star});
  std::vector<int> positions(50, -1);
  positions[1] = 10;   // As saved.
  positions[2] = 10;   // The place is taken by 1.
  positions[3] = Top;  // Only the star hangs there.
  positions[4] = 60;   // No such place.
  positions[5] = 0;
  positions[Star] = 3;  // Only the top takes the star.
  positions.resize(6);  // Too short for 6 and the star.
  // All seven are listed as placed, but the positions now end at index 5, so loading must cope
  // with ornaments 6 and the star having no entry.
  UserData::SaveLevelTree({1, 2, 3, 4, 5, 6, Star}, positions, {}, Vec3(0), 10);
  OpenTree();
  EXPECT_EQ(HungOn()[10], 1);
  EXPECT_EQ(HungOn()[0], 5);
  EXPECT_EQ(Game().PlacedStickersCount(), 2);
  EXPECT_THAT(TrayStickers(), ElementsAre(2, 3, 4, 6, Star));
  // The unusable 60 must be replaced in memory too, or the next save would write it out again.
  EXPECT_EQ(Tree().PlacedPositions()[4], -1);
}

TEST_F(AdventTree, TheTwentyFourthOrnamentFinishesTheTreeWhichStaysFinished) {
  HangAllButTheStar();
  OpenTree();
  EXPECT_FALSE(Game().IsFinished());

  Hang(Star, Top);
  RunSeconds(5);
  EXPECT_TRUE(Game().IsFinished());
  EXPECT_TRUE(Game().GetNode().FindChild("particleSnow")->IsActive()) << "it snows";
  EXPECT_EQ(Game().Page().MainBook()->FirstBackground().RevealValue(), 1) << "in colour";
  EXPECT_EQ(UserData::LoadLevelTree().placedStickers.size(), 24u) << "the finale saves";

  // Opened without saving first, so the finished state can only come from what the finale saved.
  OpenTree();
  EXPECT_TRUE(Game().IsFinished());
  EXPECT_TRUE(Game().IsPreview());
}

TEST_F(AdventTree, TheFinishedTreeShowsWholeBetweenTheBarsThatStayOnEveryScreen) {
  const Vec2 screen = Screen::Get().Size();
  for (const auto& [width, height] : {std::pair(540, 960), {540, 1200}, {1280, 800}}) {
    Screen::Get().Resize(width, height);
    // Saves an unfinished tree again for each screen size, since otherwise the second round would
    // open a tree that is already complete.
    HangAllButTheStar();
    OpenTree();
    Hang(Star, Top);
    RunSeconds(5);
    ASSERT_TRUE(Game().IsFinished());
    // The finale hides the tray alone: the home button and the download button stay.
    const HudBarsView& bars = InGameUIController::Instance()->Bars();
    const Rect top = ScreenRectOf(*bars.general.rectTopButtons);
    const Rect bottom = ScreenRectOf(*bars.rectBottomButtons);
    const Rect page = View().Boundary()->Bounds();
    // Screen y grows upwards: the page's top may not pass the lower edge of the top bar, nor its
    // bottom the upper edge of the bottom bar, give or take a pixel.
    const float tolerance = 1;
    EXPECT_LE(VectorUtils::ToScreenPoint(page.max).y, top.min.y + tolerance)
        << width << "x" << height;
    EXPECT_GE(VectorUtils::ToScreenPoint(page.min).y, bottom.max.y - tolerance)
        << width << "x" << height;
  }
  Screen::Get().Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

}  // namespace
}  // namespace peel
