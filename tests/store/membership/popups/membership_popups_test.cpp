/*
 * Drives the membership popups in a running game with subscriptions switched on, tapping widgets
 * and reading back what is drawn. The fixture's helpers boil a popup down to a short string or
 * list, so that one comparison covers several rows or tabs. The offer popup is checked while it
 * changes tabs and across a purchase in the test store, and the info popup plan by plan. The last
 * test uses the book cards fixture instead, and follows a locked book to the plans in the shop.
 * Times matter throughout: some checks run before an animation ends, others after.
 */
#include <gmock/gmock.h>

#include "economy/popup/reward_popup_controller.h"
#include "menus/books/book_cards_fixture.h"
#include "menus/tabs/menu_page.h"
#include "platform/local/device/local_alerts.h"
#include "store/membership/membership_controller.h"
#include "store/membership/popups/member_level_only_popup_ui.h"
#include "store/membership/popups/membership_info_popup_ui.h"
#include "store/membership/popups/membership_offer_popup_ui.h"
#include "store/packs/iap_pack_so.h"
#include "store/purchasing/iap_manager.h"
#include "support/overlay_taps.h"
#include "support/popup_test.h"

namespace peel {
namespace {

using enum SubscriptionMembership;

class MembershipPopupsTest : public PopupTest {
 protected:
  void SetUp() override {
    Boot(R"({"liveOps": {"gameConfiguration": {"subscriptionEnabled": 1}}})");
  }

  /// Taps a part of that popup, where other popups have parts of the same name.
  void TapIn(std::string_view popup, std::string_view part, double seconds = 0) {
    // A part that cannot be tapped has no tap point, and value() then throws and ends the test at
    // that spot instead of letting it go on without the tap.
    Tap(TapPointOf(ui::PartOf(Widget(popup), part)).value());
    RunSeconds(seconds);
  }

  static MembershipOfferPopupUI& Offer() { return *MembershipOfferPopupUI::Instance(); }

  /// Which of the offer's rows are ticked, and which have a ground that is still growing or
  /// shrinking.
  static std::string Rows() {
    // Each row adds three characters: the tick, the motion mark and a space. "+  +  +~ " therefore
    // reads as three ticked rows of which only the last, rowDaily, is still moving.
    std::string rows;
    for (const char* row : {"rowPremium", "rowMember", "rowDaily"}) {
      Node& background = ui::PartOf(ui::PartOf(Widget("MembershipOfferPopup"), row), "background");
      const bool ticked =
          ui::PartOf(ui::PartOf(Widget("MembershipOfferPopup"), row), "available").IsActive();
      rows += ticked ? "+" : "-";
      // A ground that is switched off counts as still whatever scale it was left at, so a row that
      // has finished shrinking reads the same as one that never grew.
      const bool moving = background.IsActive() && background.Scale().x != 1;
      rows += moving ? "~ " : "  ";
    }
    return rows;
  }

  // The names come out in tab order, Weekly, Silver, Gold, which the ordered ElementsAre matchers
  // count on.
  static std::vector<std::string> Marked() {
    std::vector<std::string> marked;
    for (const char* plan : {"Weekly", "Silver", "Gold"}) {
      Node& tab = Widget(std::string("button") + plan);
      if (IsShown(ui::PartOf(tab, "purchased"))) marked.emplace_back(plan);
    }
    return marked;
  }
};

TEST_F(MembershipPopupsTest, TheOfferShowsThePlansBenefitsAndAnimatesOnlyWhatChanges) {
  Offer().Show(Gold);
  RunSeconds(0.5);
  EXPECT_EQ(Rows(), "+  +  +  ");
  EXPECT_FALSE(CanTap("buttonGold"));
  EXPECT_THAT(TextsIn("MembershipOfferPopup"), testing::Contains("Gold Club"));

  TapWidget("buttonWeekly");
  // Read right after the tap, with no time run in between: the ticks have already flipped while
  // the grounds are still shrinking. Half a second later the same rows are at rest.
  EXPECT_EQ(Rows(), "-~ -~ -~ ");
  RunSeconds(0.5);
  EXPECT_EQ(Rows(), "-  -  -  ");
  EXPECT_THAT(TextsIn("MembershipOfferPopup"), testing::Contains("Weekly Pass"));

  TapWidget("buttonSilver", 0.5);
  EXPECT_EQ(Rows(), "+  +  -  ");
  TapWidget("buttonGold");
  // From Silver to Gold only rowDaily differs, so it alone may move; a popup that replayed all its
  // rows would show "~" on the first two as well.
  EXPECT_EQ(Rows(), "+  +  +~ ");
  EXPECT_TRUE(Offer().IsShowing());

  TapIn("MembershipOfferPopup", "buttonClose", 0.5);
  EXPECT_FALSE(Offer().IsShowing());
  EXPECT_FALSE(IsShown(ui::PartOf(Widget("MembershipOfferPopup"), "window")));
}

TEST_F(MembershipPopupsTest, TheHeldPlanIsMarkedOnEveryTabAndAPlanBoughtHereIsMarkedToo) {
  Offer().Show(Weekly);
  RunSeconds(0.5);
  EXPECT_THAT(Marked(), testing::IsEmpty());
  EXPECT_THAT(TextsIn("purchaseGroupWeekly"), testing::Contains("$1.99"));
  TapWidget("buttonSilver", 0.5);
  TapWidget("buttonBuySilver");
  ASSERT_TRUE(IsOverlayOpen("TestStore"));
  TapOverlay("TestStore", "buttonBuy");
  // The purchase has to reach the membership controller and the tabs before either is read.
  RunSeconds(1.5);
  EXPECT_EQ(MembershipController::Instance()->LatestSubscriptionMembership(), Silver);
  EXPECT_THAT(Marked(), testing::ElementsAre("Silver"));
  // A new member's first daily booster shows at once, above the rest.
  RewardPopupController::Instance()->Hide();
  RunSeconds(0.5);
  // This popup lies over the offer, so it has to be collected before the offer's close button can
  // be tapped.
  TapIn("NewMemberOnlyLevelPopup", "buttonCollect", 0.5);
  const JsonReader sold = Journaled("store", "initiate").at(0);
  EXPECT_EQ(sold["product"].Text(), ProductIdOf("sub.silver"));

  TapIn("MembershipOfferPopup", "buttonClose", 0.5);
  // Opened on Gold, a plan that is not held, to show that the mark follows the membership and not
  // the tab the popup opens on.
  Offer().Show(Gold);
  RunSeconds(0.5);
  for (const char* tab : {"buttonWeekly", "buttonSilver"}) {
    TapWidget(tab, 0.5);
    EXPECT_THAT(Marked(), testing::ElementsAre("Silver")) << tab;
  }
}

TEST_F(MembershipPopupsTest, ThePlanInfoTicksWhatThePlanGives) {
  MembershipInfoPopupUI& info = *MembershipInfoPopupUI::Instance();
  // The flags follow the order of the row names in the loop below: ads, booster, premium, daily,
  // member. Silver thus lacks only rowDaily, and Weekly has just the first two.
  const std::pair<SubscriptionMembership, std::vector<bool>> cases[] = {
      {Weekly, {true, true, false, false, false}},
      {Silver, {true, true, true, false, true}},
      {Gold, {true, true, true, true, true}}};
  for (const auto& [plan, expected] : cases) {
    info.ShowPlan(plan);
    RunSeconds(0.6);
    std::vector<bool> ticked;
    for (const char* row : {"rowAds", "rowBooster", "rowPremium", "rowDaily", "rowMember"}) {
      ticked.push_back(
          ui::PartOf(ui::PartOf(Widget("MembershipInfoPopup"), row), "available").IsActive());
    }
    EXPECT_EQ(ticked, expected) << static_cast<int>(plan);
    TapIn("MembershipInfoPopup", "buttonClose");
    // The tap above runs no extra seconds, so the popup has to count as closed at once, before any
    // closing animation could end.
    EXPECT_FALSE(info.IsShowing());
  }
}

using MemberLevelOnlyPopupTest = BookCardsTest;

TEST_F(MemberLevelOnlyPopupTest, ALockedMembersBookLeadsToTheShopsMemberships) {
  BootWith(R"("subscriptionEnabled": 1)");
  OpenMenu();
  OpenHomePage(Menu().homePremiumModePageTabIndicator);
  Tap(Card(*Menu().contentPremium, LevelMode::Member, 1));
  const MemberLevelOnlyPopupUI& popup = *MemberLevelOnlyPopupUI::Instance();
  ASSERT_TRUE(popup.IsShowing());
  Node& plans = Popup("sectionSubscriptionPacks");
  // The plans start off screen; without this check the last expectation could pass with no
  // scrolling at all.
  EXPECT_FALSE(IsVisibleOnScreen(plans));

  Tap(Part(Popup("MemberLevelOnlyPopup"), "buttonSubscribe"), 0.1);
  EXPECT_FALSE(popup.IsShowing()) << "gone at once";
  RunSeconds(1);
  EXPECT_TRUE(Menu().pageShop->IsSelected());
  EXPECT_TRUE(IsTappable(Part(Part(plans, "subscriptionPackSilver"), "buttonBuy")))
      << "scrolled to the plans";
}

}  // namespace
}  // namespace peel
