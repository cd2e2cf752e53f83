#include "store/offer_group/offer_group_popup_activator.h"

#include <gtest/gtest.h>

#include "menus/main/main_menu_ui_controller.h"
#include "store/live_ops/balancy_manager.h"
#include "store/offer_group/offer_group_popup_ui_controller.h"
#include "store/offer_group/offer_popup.h"
#include "support/game_test.h"

namespace peel {
namespace {

/// Counts what the activator asks of a popup.
class CountingPopup : public Component, public OfferPopup {
 public:
  bool IsPopupShowing() const override { return isShowing; }
  void ShowPopup(const OfferGroupInfo&) override {
    isShowing = true;
    ++shows;
  }
  void HidePopup() override { isShowing = false; }

  bool isShowing = false;
  int shows = 0;
};

class OfferGroupPopupActivatorTest : public GameTest {
 protected:
  void SetUp() override {
    Boot();
    // The popup waits for the menu at the start of a session.
    World& world = World::Get();
    world.UnloadScene(world.ActiveScene().Name());
    RunFrames();
    world.LoadScene("Menu");
    RunSeconds(1);
    MenuSnapshots::SetCanShowPopupAtBeginning(false);
    Node& root = World::Get().ActiveScene().AddChild("offerPopups");
    Node& ladderPopup = root.AddChild("progressiveOfferPopup");
    popup = &ladderPopup.Add<CountingPopup>();
    activator = &root.AddChild("offerGroupPopupActivator");
    activator->SetActive(false);
    activator->Add<OfferGroupPopupActivator>(OfferGroupPopupActivator::View{{}, ladderPopup});
    controller = &root.Add<OfferGroupPopupUIController>(*activator);
  }

  void MakeCurrent(bool displayPopup) {
    ladder.id = "ladder";
    ladder.uiData = ProgressiveOfferUI{.displayOfferPopUp = displayPopup};
    BalancyManager::Instance()->OfferGroupService().OverrideCurrentOfferGroup(
        OfferGroupInfo{.group = &ladder, .runId = 1});
  }

  GameOfferGroup ladder;
  CountingPopup* popup = nullptr;
  Node* activator = nullptr;
  OfferGroupPopupUIController* controller = nullptr;
};

TEST_F(OfferGroupPopupActivatorTest, TheFirstShowWaitsForTheMenuAndShowsOnce) {
  MakeCurrent(true);
  controller->ShowOfferGroupPopup();
  RunFrames();
  EXPECT_FALSE(activator->IsActive());
  EXPECT_EQ(popup->shows, 0);

  // After the turns of the menu's own popups, which close before the next comes.
  MenuSnapshots::SetCanShowPopupAtBeginning(true);
  RunSeconds(1);
  EXPECT_TRUE(activator->IsActive());
  EXPECT_EQ(popup->shows, 1);

  // Hiding puts the activator away; the next open shows at once.
  activator->Get<OfferGroupPopupActivator>().HideAllPopups();
  EXPECT_FALSE(popup->isShowing);
  RunSeconds(0.5);
  EXPECT_FALSE(activator->IsActive());
  controller->ShowOfferGroupPopup();
  EXPECT_EQ(popup->shows, 2);
  // A second open while it shows is ignored.
  activator->Get<OfferGroupPopupActivator>().ShowPopupUI();
  EXPECT_EQ(popup->shows, 2);
}

TEST_F(OfferGroupPopupActivatorTest, AGroupWithItsPopupOffPutsTheActivatorAway) {
  // The game's own, made at start-up, holds no popup yet and has put itself away.
  const auto own = OfferGroupPopupUIController::Instance();
  ASSERT_TRUE(own && own != controller);
  EXPECT_FALSE(own->GetNode().FindChild("offerGroupPopupActivator")->IsActive());

  MakeCurrent(false);
  MenuSnapshots::SetCanShowPopupAtBeginning(true);
  controller->ShowOfferGroupPopup();
  RunSeconds(0.5);
  EXPECT_FALSE(activator->IsActive());
  EXPECT_EQ(popup->shows, 0);
  controller->ShowOfferGroupPopup();
  RunSeconds(0.5);
  EXPECT_FALSE(activator->IsActive());
  EXPECT_EQ(popup->shows, 0);
}

}  // namespace
}  // namespace peel
