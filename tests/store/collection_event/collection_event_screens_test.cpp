/*
 * Opens the collection event's popup, shop banner, progress bar, info popup and developer widgets
 * in a running menu and checks them against the keys spent. Keys spent through UserData raise the
 * event balance in BalancyProfile, the bar turns that balance into a slider value and chest
 * states, and a claim goes back out to LiveOps and the saved progress. OpenEvent comes first in
 * the screen tests, because the event appears only after the level is set and frames have run.
 * Parts are found by node name, so renaming one breaks the lookups here.
 */
#include <gmock/gmock.h>

#include "core/kit/kit.h"
#include "core/player/user_data.h"
#include "engine/base/json_reader.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/text.h"
#include "menus/books/book_cards_fixture.h"
#include "platform/live_ops.h"
#include "store/collection_event/collection_checkpoints.h"
#include "store/collection_event/collection_event_popup.h"
#include "store/collection_event/collection_event_progression_ui.h"
#include "store/collection_event/collection_event_shop_item.h"
#include "store/collection_event/dad_eduvodi_grid_settings_ui.h"
#include "store/collection_event/dad_eduvodi_tutorial_popup_info.h"
#include "store/collection_event/live_ops_dev_widgets.h"
#include "store/live_ops/balancy_manager.h"
#include "store/live_ops/balancy_profile.h"

namespace peel {
namespace {

class CollectionEventScreensTest : public BookCardsTest {
 protected:
  /// The menu with the collection event running: chests at 10, 30 and 100 keys.
  OfferGroupInfo OpenEvent(std::string_view road = Classic) {
    BootWith(road);
    OpenMenu();
    // The event is offered once the level is 5 and some frames have passed; without either step
    // value() below would have nothing to return.
    BalancyProfile::SetLevel(5);
    RunFrames();
    const OfferGroupInfo event =
        BalancyManager::Instance()->OfferGroupService().CurrentOfferGroupInfo().value();
    EXPECT_TRUE(event.group->AsCollectionEvent());
    return event;
  }

  static CollectionEventPopup& ThePopup() {
    // Inactive nodes are searched too, because the popup is in the scene before it is shown.
    return *World::Get().Find<CollectionEventPopup>(Search::IncludeInactive);
  }
  static CollectionEventProgressionUI& BarOf(Node& screen) {
    return *screen.FindInChildren<CollectionEventProgressionUI>(Search::IncludeInactive);
  }
  static float SliderOf(Node& screen) {
    return Part(screen, "progressionSlider").Get<Slider>().Value();
  }
  static std::vector<Ref<CollectionProgressionItemUI>> ChestsOf(Node& screen) {
    // Returns the bar's own cells, so two calls can be compared to see whether cells were kept or
    // rebuilt.
    return BarOf(screen).Items();
  }
  static std::vector<std::string> Texts(Node& screen) {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : screen.FindAllInChildren<Text>())
      texts.push_back(text->PlainText());
    return texts;
  }
  static Node& PartOfChest(const Ref<CollectionProgressionItemUI>& chest, std::string_view name) {
    return Part(chest->GetNode(), name);
  }
};

TEST_F(CollectionEventScreensTest, SpentKeysFillTheBarAndLightUpTheChestsTheyReach) {
  const OfferGroupInfo event = OpenEvent();
  CollectionEventPopup& popup = ThePopup();
  popup.ShowPopup(event);
  RunSeconds(1);
  Node& screen = popup.GetNode();
  ASSERT_TRUE(popup.IsPopupShowing());
  EXPECT_THAT(Texts(screen),
              testing::IsSupersetOf(
                  {"Treasure Hunt", "Spend keys anywhere to fill the bar and open every chest!"}));
  const std::vector<Ref<CollectionProgressionItemUI>> chests = ChestsOf(screen);
  ASSERT_EQ(chests.size(), 3u);
  EXPECT_EQ(TextOf(chests[0]->GetNode(), "price"), "10");
  EXPECT_EQ(TextOf(chests[2]->GetNode(), "price"), "100");
  // The chests stand at fixed places on the bar, not in proportion to their prices: 10 of 100 keys
  // is at 0.2, not 0.1.
  EXPECT_THAT(std::vector<float>({chests[0]->NormalizedPosition(), chests[1]->NormalizedPosition(),
                                  chests[2]->NormalizedPosition()}),
              testing::ElementsAre(testing::FloatEq(0.2f), testing::FloatEq(0.5f), 1));
  EXPECT_FLOAT_EQ(SliderOf(screen), 0);
  // At a balance of 0 no chest is reached, so the button is there but cannot be pressed.
  EXPECT_FALSE(PartOfChest(chests[0], "button").Get<Button>().IsInteractable());

  // Between two chests the slider moves evenly; the chests stay the same cells.
  UserData::ConsumeKeys(20);
  RunFrames();
  // 20 keys is halfway from 10 to 30, so the slider is halfway from 0.2 to 0.5: 0.2 + 0.5 * 0.3 =
  // 0.35.
  EXPECT_FLOAT_EQ(SliderOf(screen), 0.35f);
  EXPECT_EQ(ChestsOf(screen), chests);
  EXPECT_TRUE(PartOfChest(chests[0], "iconClaim").IsActive());
  EXPECT_TRUE(PartOfChest(chests[0], "iconNotif").IsActive());
  EXPECT_TRUE(PartOfChest(chests[0], "button").Get<Button>().IsInteractable());
  EXPECT_FALSE(PartOfChest(chests[1], "iconClaim").IsActive());
  EXPECT_FALSE(PartOfChest(chests[1], "button").Get<Button>().IsInteractable());
  // Exactly at a price: that chest opens, and the slider stands on its checkpoint.
  UserData::ConsumeKeys(10);
  RunFrames();
  EXPECT_FLOAT_EQ(SliderOf(screen), 0.5f);
  EXPECT_TRUE(PartOfChest(chests[1], "button").Get<Button>().IsInteractable());
  EXPECT_THAT(TextOf(screen, "collectionAmount"), testing::StartsWith("30 "));

  // A claim pays, leaves the balance where it was and keeps how far the event is.
  const int hints = UserData::Powerup(PowerupType::Hint);
  // The claim is recorded with the live-ops service and pays two hints. The check mark replaces
  // the claim icon, and the button is locked so that the chest cannot pay twice.
  Tap(PartOfChest(chests[0], "button"));
  EXPECT_TRUE(LiveOps::Get().WasItemPurchased(event, event.group->storeItems[0]));
  EXPECT_EQ(UserData::Powerup(PowerupType::Hint), hints + 2);
  EXPECT_EQ(BalancyProfile::GetCollectionEventBalance(), 30);
  EXPECT_TRUE(PartOfChest(chests[0], "goIconCheck").IsActive());
  EXPECT_FALSE(PartOfChest(chests[0], "iconClaim").IsActive());
  EXPECT_FALSE(PartOfChest(chests[0], "button").Get<Button>().IsInteractable());
  const TLEProgressInfoWithMissionId saved = UserData::LoadTLEProgressWithMissionId();
  EXPECT_EQ(saved.progressAmount, 30);
  // The step counts claimed chests, not reached ones: two are reached at 30 keys, one is claimed.
  EXPECT_EQ(saved.step, 1);
}

TEST_F(CollectionEventScreensTest, TheInfoButtonHoldsOneActionWhileShownAndNoneAfter) {
  const OfferGroupInfo event = OpenEvent();
  CollectionEventPopup& popup = ThePopup();
  Node& info = Part(World::Get().ActiveScene(), "DadEduvodiInfoPopup");
  // Shown twice on purpose: if each showing added an action without dropping the last, the info
  // button would hold two by now.
  for (int show = 0; show < 2; ++show) {
    popup.ShowPopup(event);
    RunSeconds(1);
  }
  Tap(Part(popup.GetNode(), "buttonTutorialInfo"), 3);
  EXPECT_TRUE(Part(info, "window").IsActiveInHierarchy());
  Tap(Part(info, "continueButton"));
  ASSERT_FALSE(Part(info, "window").IsActiveInHierarchy());

  // The close button goes through the activator, which hides the popup.
  Tap(*popup.ButtonClose());
  EXPECT_FALSE(popup.IsPopupShowing());
  EXPECT_FALSE(Part(popup.GetNode(), "window").IsActiveInHierarchy());
  // Raised directly, since a button in a hidden window cannot be tapped. Nothing may answer,
  // because hiding has to take the action off.
  Part(popup.GetNode(), "buttonTutorialInfo").Get<Button>().onClick.Raise();
  RunSeconds(3);
  EXPECT_FALSE(Part(info, "window").IsActiveInHierarchy());

  // Shown again before its hide has ended, it stays up.
  popup.ShowPopup(event);
  RunSeconds(1);
  popup.HidePopup();
  // A few frames only, so the hide is still under way when the popup is shown again. Its late end
  // must not switch off the window or the overlay.
  RunFrames();
  popup.ShowPopup(event);
  RunSeconds(1);
  EXPECT_TRUE(popup.IsPopupShowing());
  EXPECT_TRUE(Part(popup.GetNode(), "window").IsActiveInHierarchy());
  EXPECT_TRUE(Part(popup.GetNode(), "overlay").IsActiveInHierarchy());
}

TEST_F(CollectionEventScreensTest, AChestPaidOutOnThisDeviceIsMarkedClaimedOnlyForItsOwnEvent) {
  const OfferGroupInfo event = OpenEvent();
  const int mission = BalancyManager::Instance()->GetProfile()->events.collectionEventCount;
  const std::vector<StoreItem>& chests = event.group->storeItems;
  // An earlier event's record says nothing of this one.
  UserData::SetTLEProgressInfoWithMissionId(
      {.progressAmount = 30, .missionID = mission + 7, .step = 2});
  CollectionEventPopup& popup = ThePopup();
  popup.ShowPopup(event);
  RunFrames();
  EXPECT_FALSE(LiveOps::Get().WasItemPurchased(event, chests[0]));

  // Now the id matches. Step 1 stands for one chest paid out, so the first is marked as purchased
  // and the second is not.
  UserData::SetTLEProgressInfoWithMissionId(
      {.progressAmount = 30, .missionID = mission, .step = 1});
  const int hints = UserData::Powerup(PowerupType::Hint);
  // The popup is already open, so it must be told to read the changed record.
  popup.UpdateUI();
  RunFrames();
  EXPECT_TRUE(LiveOps::Get().WasItemPurchased(event, chests[0]));
  EXPECT_FALSE(LiveOps::Get().WasItemPurchased(event, chests[1]));
  // Marking a chest from the saved record must not pay its reward again.
  EXPECT_EQ(UserData::Powerup(PowerupType::Hint), hints);
  EXPECT_TRUE(ChestsOf(popup.GetNode())[0]->WasPurchased());
}

TEST_F(CollectionEventScreensTest, ABarWithFewerCheckpointsThanChestsSpreadsTheRest) {
  const OfferGroupInfo event = OpenEvent();
  // A copy, so that cutting it to one checkpoint does not touch the shared layout other bars use.
  CollectionBarLayout layout = CollectionBarLayout::Get();
  layout.checkpoints.resize(1);
  Node& screen = CollectionEventProgressionUI::Build(layout).Build(World::Get().ActiveScene());
  RunFrames();
  CollectionEventProgressionUI& bar = *screen.Find<CollectionEventProgressionUI>();
  // 65 is halfway between the prices 30 and 100, which makes the slider value easy to follow.
  UserData::ConsumeKeys(65);
  bar.SetData(event.group->storeItems, event);
  RunFrames();
  const std::vector<Ref<CollectionProgressionItemUI>> chests = bar.Items();
  ASSERT_EQ(chests.size(), 3u);
  // The first chest keeps its checkpoint at 0.2 and the last stands at 1, so the one without a
  // checkpoint goes midway: 0.2 + 0.8 / 2 = 0.6.
  EXPECT_FLOAT_EQ(chests[1]->NormalizedPosition(), 0.6f);
  // Halfway from 0.6 to 1, which shows that the slider follows the spread positions and not just
  // the checkpoints given.
  EXPECT_FLOAT_EQ(SliderOf(screen), 0.8f);
}

TEST_F(CollectionEventScreensTest, TheShopBannerKeepsTheEventsWordsInTheFirstTimeChain) {
  const OfferGroupInfo event = OpenEvent("");
  // Everything below depends on the first-time chain being on, so the test stops here if it is
  // not.
  ASSERT_TRUE(DadEduvodiTutorialPopupInfo::IsLinearFtueEnabled());
  const CollectionEventUI& words = *event.group->AsCollectionEvent();
  CollectionEventShopItem& banner = CollectionEventShopItem::AddTo(World::Get().ActiveScene());
  // The banner starts hidden and appears through ShowItem.
  EXPECT_FALSE(banner.IsActive());
  banner.ShowItem(event);
  RunFrames();
  EXPECT_TRUE(banner.IsActive());
  // The banner has to show the event's text unchanged, unlike the popup below.
  EXPECT_EQ(TextOf(banner.GetNode(), "headlineText"), words.headline);
  EXPECT_EQ(TextOf(banner.GetNode(), "descriptionText"), words.description);
  EXPECT_EQ(ChestsOf(banner.GetNode()).size(), 3u);
  EXPECT_FALSE(TextOf(banner.GetNode(), "durationText").empty());

  // The popup tells it in gems.
  ThePopup().ShowPopup(event);
  RunFrames();
  // Both checks are needed: one finds the new word, the other makes sure that no old one is left
  // beside it.
  EXPECT_THAT(TextOf(ThePopup().GetNode(), "descriptionText"), testing::HasSubstr("gems"));
  EXPECT_THAT(TextOf(ThePopup().GetNode(), "descriptionText"),
              testing::Not(testing::HasSubstr("keys")));
}

TEST_F(CollectionEventScreensTest, TheDevelopersWidgetsSetTheBalanceAndTheLevel) {
  OpenEvent();
  Node& widgets = LiveOpsDevWidgets().Build(World::Get().ActiveScene());
  RunFrames();
  // Moving the slider changes the label; the balance is written when the button is pressed. Half
  // of the range is 300 keys.
  Part(widgets, "sliderKeys").Get<Slider>().SetValue(0.5f);
  EXPECT_EQ(TextOf(widgets, "textKeys"), "KEYS AMOUNT: 300");
  Part(widgets, "buttonSetKeys").Get<Button>().onClick.Raise();
  EXPECT_EQ(BalancyProfile::GetCollectionEventBalance(), 300);

  TextField& level = Part(widgets, "inputLevel").Get<TextField>();
  // The rows build on each other. Text that is not wholly a number, or no text, leaves the level
  // at 12, and the last row shows that a good value is still taken afterwards.
  for (const auto& [typed, expected] :
       {std::pair<std::string_view, int>{"12", 12}, {"7x", 12}, {"", 12}, {"9", 9}}) {
    level.SetText(typed);
    Part(widgets, "buttonSetLevel").Get<Button>().onClick.Raise();
    EXPECT_EQ(BalancyProfile::GetLevel(), expected) << typed;
  }
}

TEST_F(CollectionEventScreensTest, TheShippedBarHasACheckpointForEveryChest) {
  const OfferGroupInfo event = OpenEvent();
  const CollectionBarLayout& layout = CollectionBarLayout::Get();
  // More checkpoints than chests are allowed. With fewer, the bar would still work but place the
  // rest by spreading them.
  EXPECT_GE(layout.checkpoints.size(), event.group->storeItems.size());
  // The last checkpoint lies on the bar's right end, where the last chest is placed anyway.
  EXPECT_FLOAT_EQ(layout.checkpoints.back().x, layout.width);
}

TEST(CollectionBarLayoutTest, ABadCheckpointIsRefusedByName) {
  // Returns the refusal's message, or an empty string if the layout was accepted, so an accepted
  // bad layout fails the substring checks below.
  const auto error = [](std::string_view text) {
    try {
      CollectionBarLayout::Read(JsonReader::Parse(text, "collection_bar.json"));
    } catch (const std::exception& refused) {
      return std::string(refused.what());
    }
    return std::string();
  };
  EXPECT_THAT(error(R"({"width": 720, "checkpoints": []})"), testing::HasSubstr("checkpoints"));
  // The checkpoint at 900 lies beyond the width of 720. The message has to name the field at
  // fault.
  EXPECT_THAT(error(R"({"width": 720, "checkpoints": [{"x": 900, "chest": [0, 0, 9, 9],
      "notif": [0, 0, 9, 9], "check": [0, 0, 9, 9]}]})"),
              testing::HasSubstr("x"));
  // Here x is fine, but the chest's rectangle has three numbers where four are needed.
  EXPECT_THAT(error(R"({"width": 720, "checkpoints": [{"x": 9, "chest": [0, 0, 9],
      "notif": [0, 0, 9, 9], "check": [0, 0, 9, 9]}]})"),
              testing::HasSubstr("chest"));
}

TEST_F(CollectionEventScreensTest, TheGridSwitchPushesItsContentDownWhileEnabled) {
  OpenEvent();
  Node& grid = World::Get().ActiveScene().AddChild("grid");
  GridLayout& layout = grid.Add<GridLayout>();
  grid.SetLocalPosition({30, 400});
  // The component is given the layout it changes, so the grid must have its GridLayout first.
  DadEduvodiGridSettingsUI& settings = grid.Add<DadEduvodiGridSettingsUI>(layout);
  RunFrames();
  EXPECT_FLOAT_EQ(layout.Padding().top, 700);
  // Only the height is reset, from 400 to 0; x stays at 30. The space comes from the top padding
  // instead.
  EXPECT_EQ(grid.LocalPosition(), Vec2(30, 0));
  settings.SetEnabled(false);
  // Switching it off has to take the padding back, or the content would stay pushed down.
  EXPECT_FLOAT_EQ(layout.Padding().top, 0);
}

}  // namespace
}  // namespace peel
