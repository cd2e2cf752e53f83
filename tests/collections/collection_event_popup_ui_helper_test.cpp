/*
 * Checks the queue that lets start-up popups appear one at a time once the menu allows them. A
 * small component asks for a turn in a routine and writes its name to a list shared with the
 * fixture, so the list shows who came up and in what order. The tests open and close the menu's
 * gate, clear a popup's showing flag or destroy its node, and then run frames to see who comes
 * next.
 */
#include "collections/collection_event_popup_ui_helper.h"

#include <gtest/gtest.h>

#include "menus/main/menu_snapshots.h"
#include "support/game_test.h"

namespace peel {
namespace {

/// A popup that opens by itself in its turn, and stays up until it is put away.
class TurnTaker : public Component {
 public:
  TurnTaker(std::string name, std::vector<std::string>& shown)
      : name(std::move(name)), shown(shown) {}

  // The wait runs as a routine of this component, so destroying its node also gives up its place
  // in the queue.
  void AskForTurn() { StartRoutine(TakeTurn()); }

  bool isShowing = false;

 private:
  Routine TakeTurn() {
    // The predicate is how the helper learns whether this popup is still up. The flag is set
    // straight after the wait ends, with nothing awaited between, so the next in line can't slip
    // in.
    co_await CollectionEventPopupUIHelper::WaitForTurn(*this, [this] { return isShowing; });
    isShowing = true;
    shown.push_back(name);
  }

  std::string name;
  std::vector<std::string>& shown;
};

class StartUpTurns : public GameTest {
 protected:
  // The first launch opens a level, so there is no menu yet.
  void SetUp() override { Boot(); }

  void OpenMenu() {
    World::Get().LoadScene("Menu");
    RunSeconds(1);
  }

  TurnTaker& Popup(const std::string& name) {
    // Popups hang under the world's survivors and not under a scene, so one created before the
    // menu loads is still there afterwards.
    return World::Get().Survivors().AddChild(name).Add<TurnTaker>(name, shown);
  }

  std::vector<std::string> shown;
};

TEST_F(StartUpTurns, PopupsWaitForTheMenuThenComeOneAtATimeInTheOrderAsked) {
  TurnTaker& first = Popup("first");
  first.AskForTurn();
  RunSeconds(1);
  EXPECT_TRUE(shown.empty()) << "shown before there was a menu";

  OpenMenu();
  // While the gate is shut the second and third both join the queue, so the order of asking
  // decides who comes first.
  MenuSnapshots::SetCanShowPopupAtBeginning(false);
  TurnTaker& second = Popup("second");
  TurnTaker& third = Popup("third");
  second.AskForTurn();
  third.AskForTurn();
  RunFrames(5);
  MenuSnapshots::SetCanShowPopupAtBeginning(true);
  RunFrames(5);
  EXPECT_EQ(shown, std::vector<std::string>{"first"});
  EXPECT_TRUE(CollectionEventPopupUIHelper::IsStartUpPopupShowing());

  // One that goes while it waits gives up its place. The next waits for the one up to close.
  second.GetNode().DestroyNow();
  first.isShowing = false;
  RunFrames(5);
  EXPECT_EQ(shown, std::vector<std::string>{"first"}) << "came while the first was closing";
  // A closed popup keeps its turn for a short while: five frames are too few for the next to come,
  // and another half second is enough.
  RunSeconds(0.5f);
  EXPECT_EQ(shown, (std::vector<std::string>{"first", "third"}));

  // So does one that has gone while it shows.
  third.GetNode().DestroyNow();
  RunFrames();
  EXPECT_FALSE(CollectionEventPopupUIHelper::IsStartUpPopupShowing());
}

TEST_F(StartUpTurns, TheMenuGatesPopupsThroughTheHelperAndAnOwnerThatWentIsNotCalled) {
  OpenMenu();
  MenuSnapshots::SetCanShowPopupAtBeginning(false);
  CollectionEventPopupUIHelper& helper = *CollectionEventPopupUIHelper::Instance();
  TurnTaker& up = Popup("up");
  TurnTaker& gone = Popup("gone");
  int calls = 0;
  // The callback and the predicate both refer to a component that is destroyed before the gate
  // opens. The helper must drop the entry without calling either, which leaves one call, from the
  // other popup.
  helper.WaitUntilMenuToShowPopup({&gone, [&calls] { ++calls; }}, gone,
                                  [&gone] { return gone.isShowing; });
  helper.WaitUntilMenuToShowPopup({&up,
                                   [&] {
                                     ++calls;
                                     up.isShowing = true;
                                   }},
                                  up, [&up] { return up.isShowing; });
  gone.GetNode().DestroyNow();
  RunFrames(5);
  EXPECT_EQ(calls, 0);
  MenuSnapshots::SetCanShowPopupAtBeginning(true);
  RunSeconds(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(up.isShowing);
}

TEST_F(StartUpTurns, AFreeTurnIsTakenOnlyWhenNoneIsUpOrWaitingAndHoldsBackThoseAfterIt) {
  OpenMenu();
  TurnTaker& idle = Popup("idle");
  // Unlike the waiting routine, this answers at once and does not join the queue when it is
  // refused.
  const auto takeFreeTurn = [&idle] {
    return CollectionEventPopupUIHelper::TakeTurnIfFree(idle, [&idle] { return idle.isShowing; });
  };
  MenuSnapshots::SetCanShowPopupAtBeginning(false);
  EXPECT_FALSE(takeFreeTurn()) << "taken before the menu allowed popups";
  MenuSnapshots::SetCanShowPopupAtBeginning(true);
  TurnTaker& first = Popup("first");
  TurnTaker& second = Popup("second");
  first.AskForTurn();
  second.AskForTurn();
  RunSeconds(1);
  ASSERT_EQ(shown, std::vector<std::string>{"first"});
  EXPECT_FALSE(takeFreeTurn()) << "taken over one that is up";
  first.isShowing = false;
  RunSeconds(0.5f);
  ASSERT_EQ(shown, (std::vector<std::string>{"first", "second"}));
  second.isShowing = false;
  RunFrames();
  EXPECT_FALSE(takeFreeTurn()) << "taken while the second was closing";
  RunSeconds(0.5f);

  ASSERT_TRUE(takeFreeTurn());
  // Taking the turn does not raise the flag, so the taker does it before any frame runs. From then
  // on the predicate holds back whoever asks next.
  idle.isShowing = true;
  Popup("later").AskForTurn();
  RunFrames(5);
  EXPECT_EQ(shown, (std::vector<std::string>{"first", "second"})) << "came over the free turn";
  idle.isShowing = false;
  RunSeconds(0.5f);
  EXPECT_EQ(shown.back(), "later");
}

}  // namespace
}  // namespace peel
