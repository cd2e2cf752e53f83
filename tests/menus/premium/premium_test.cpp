/*
 * Drives the premium page of a booted game through its nodes: the chest bought with keys, its
 * doubling, the paid list, the collection event's banner, and the scroll place and filter kept
 * over a reload. Two plain tests check the chest's roll and its data without a game. The fixture's
 * helpers put the player in a known state first, so AskForChest has to run before Buy can find its
 * popup. Results are read from the shown nodes, from UserData in memory and from the save file,
 * since some tests are about which of these changes first.
 */
#include "engine/base/random.h"
#include "engine/ui/controls/scroll_view.h"
#include "menus/books/book_cards_fixture.h"
#include "menus/premium/premium_chest.h"
#include "menus/premium/premium_page_controller.h"
#include "menus/tabs/menu_page.h"
#include "platform/live_ops.h"
#include "shell/tib_controller.h"
#include "store/collection_event/collection_event_popup.h"
#include "store/collection_event/collection_event_progression_ui.h"
#include "store/live_ops/balancy_manager.h"
#include "store/live_ops/balancy_profile.h"

namespace peel {
namespace {

TEST(PremiumChest, RollsOneToThreePowerupsByItsChances) {
  const PremiumChest chest{1, {0.6f, 0.35f, 0.05f}};
  // The fixed seed repeats the same rolls on each run, so the tolerances below do not fail now and
  // then by chance.
  Random random(7);
  std::array<int, 4> rolls{};
  for (int i = 0; i < 10000; ++i) {
    const auto prizes = chest.Roll(random);
    // Two prizes must differ in type; two powerups of one kind come as a single prize with a count
    // of 2.
    ASSERT_TRUE(prizes.size() == 1 || (prizes.size() == 2 && prizes[0].type != prizes[1].type));
    // The total of the roll is the index. at() throws on a total above 3 instead of writing past
    // the array.
    ++rolls.at(static_cast<size_t>(prizes[0].count + (prizes.size() > 1 ? prizes[1].count : 0)));
  }
  // Each expected tally is the chance times 10000 rolls, so 0.35 gives 3500. The standard
  // deviation for 0.6 is about 49, which makes 200 roughly four of them.
  EXPECT_NEAR(rolls[1], 6000, 200);
  EXPECT_NEAR(rolls[2], 3500, 200);
  EXPECT_NEAR(rolls[3], 500, 100);
}

TEST(PremiumChest, ChancesThatCouldLeaveItEmptyAreRefused) {
  // These chances add up to 0.9, so one roll in ten would give nothing.
  const auto data = R"({"price": 5, "chances": {"one": 0.5, "two": 0.3, "three": 0.1}})";
  EXPECT_THROW(PremiumChest::Read(JsonReader::Parse(data, "chest")), DataError);
}

class PremiumTest : public BookCardsTest {
 protected:
  // Leaves the player with exactly the chest's price plus spareKeys, then taps the chest. Keys
  // given by the boot are consumed first, and a negative spareKeys leaves the player that many
  // short. The price comes from the chest's content file, so the tests hold when it is changed
  // there.
  void AskForChest(int spareKeys) {
    BootWith(Classic);
    OpenMenu();
    UserData::ConsumeKeys(UserData::Keys());
    UserData::AddKeys(PremiumChest::Read(JsonReader::LoadContent(PremiumChest::File)).price +
                      spareKeys);
    OpenHomePage(Menu().homePremiumModePageTabIndicator);
    Tap(Part(Menu().contentPremium, "chestButton"));
  }

  // The confirmation popup must already be up, so the chest's button has to be tapped first, by
  // AskForChest or directly.
  void Buy() { Tap(Part(Popup("PremiumChestConfirmationPopup"), "purchaseButton"), 4); }

  /// A value of the save as the next launch would read it.
  int Saved(const std::string& key) {
    // The file is read and decoded afresh on each call, so a change that is only in memory does
    // not show here. A missing key counts as 0.
    const auto saved = SecurePrefs::DeserializeToDictionary(files.Read(files.DataPath("save.dat")));
    return saved.contains(key) ? std::stoi(saved.at(key)) : 0;
  }
  // Summed because the roll decides which of the two kinds the chest gives.
  int SavedPowerups() { return Saved("powerupsHint") + Saved("powerupsCompass"); }

  /// The kinds of the list's shown tiles and cards in order, each run of one kind once.
  static std::vector<std::string> PaidList() {
    std::vector<std::string> kinds;
    for (const auto& child : Menu().contentPremium->Children()) {
      // A child without a BookUI is a tile and goes by its node's name; a card goes by its level
      // mode, or "soon" for the placeholder.
      const auto* card = child->Find<BookUI>();
      const std::string kind = !card                  ? child->Name()
                               : card->IsComingSoon() ? "soon"
                                                      : card->GetLevelMode().ToString();
      // Hidden children are skipped before they can end a run: member, hidden tile, member,
      // premium gives "member", "premium".
      if (child->IsActive() && (kinds.empty() || kinds.back() != kind)) kinds.push_back(kind);
    }
    return kinds;
  }

  // Looked up on each call, because a test may open the menu again and must then see the new one's
  // banner.
  static Node& Banner() { return Part(Menu().contentPremium, "dadEduvodiBanner"); }

  /// The collection event starts once the menu is up, as it does for a player reaching its level.
  void StartEvent() {
    BalancyProfile::SetLevel(5);
    RunSeconds(1);
    // A failed ASSERT returns from this helper only; the calling test carries on with its own
    // checks.
    ASSERT_TRUE(BalancyManager::Instance()->OfferGroupService().CurrentOfferGroupInfo());
  }
};

TEST_F(PremiumTest, TheChestTakesItsExactPriceAndItsVideoDoublesOnce) {
  AskForChest(0);
  // The prize is random, so it is measured as a difference. A prize of 2 must become a gain of 4
  // after the doubling.
  const int before = UserData::TotalPowerup();
  Buy();
  const int prize = UserData::TotalPowerup() - before;
  EXPECT_EQ(UserData::Keys(), 0);
  EXPECT_GE(prize, 1);

  Node& popup = Popup("PremiumChestPopup");
  Tap(Part(popup, "doubleClaimButton"), 7);
  EXPECT_EQ(UserData::TotalPowerup() - before, 2 * prize);
  EXPECT_TRUE(IsTappable(Menu().buttonSettings->GetNode()));

  // The first chest took the last key, so the second needs new ones. It must come without the
  // doubling offer and be left by the collect button.
  UserData::AddKeys(100);
  Tap(Part(Menu().contentPremium, "chestButton"));
  Buy();
  EXPECT_FALSE(Shows(popup, "doubleClaimButton"));
  Tap(Part(popup, "collectButton"));
  EXPECT_TRUE(IsTappable(Menu().buttonSettings->GetNode()));
}

// The keys, the prize and its doubling are on disk before the chest opens, before analytics hear of
// it, and before the cells show the doubled prize.
TEST_F(PremiumTest, TheChestAndItsDoublingAreOnDiskBeforeTheyShow) {
  AskForChest(5);
  const int before = UserData::TotalPowerup();
  // Counts the journaled purchases of the chest; each comparison adds 0 or 1.
  const auto reports = [this] {
    int count = 0;
    for (const JsonReader& event : Journaled("analytics", "economy_event")) {
      count += event["purchase_name"].Text() == "premium_chest";
    }
    return count;
  };
  Node& popup = Popup("PremiumChestPopup");
  std::vector<std::string> atSaves;
  // Each save appends a snapshot of what analytics and the screen had at that moment, so front()
  // is the state at the first save.
  TibController::Instance()->onProgressSaved.ConnectUnowned([&] {
    atSaves.push_back(fmt::format("{} reports, chest {}, {}", reports(),
                                  Shows(popup, "chest") ? "open" : "closed",
                                  TextOf(popup, "quantityText")));
  });

  Buy();
  const int prize = UserData::TotalPowerup() - before;
  ASSERT_FALSE(atSaves.empty()) << "the purchase was never saved";
  // The quantity text is still empty at the first save, which is why the string ends in a comma
  // and a space.
  EXPECT_EQ(atSaves.front(), "0 reports, chest closed, ");
  EXPECT_EQ(Saved("currency_key"), 5);
  EXPECT_EQ(SavedPowerups(), before + prize);
  EXPECT_EQ(reports(), 1);

  // Cleared so that front() now means the first save of the doubling, which must still find the
  // single prize's text on screen.
  atSaves.clear();
  const std::string first = TextOf(popup, "quantityText");
  Tap(Part(popup, "doubleClaimButton"), 7);
  ASSERT_FALSE(atSaves.empty()) << "the doubling was never saved";
  EXPECT_EQ(atSaves.front(), "1 reports, chest closed, " + first);
  EXPECT_NE(TextOf(popup, "quantityText"), first);
  EXPECT_EQ(SavedPowerups(), before + 2 * prize);
  EXPECT_EQ(Saved("rewardedCount"), 1);
}

TEST_F(PremiumTest, ThreeKeysShortOpensTheOfferAndSpendsNothing) {
  // The shortage does not stop the confirmation popup from opening; it is met only when the
  // purchase button is tapped.
  AskForChest(-3);
  const int64_t keys = UserData::Keys();
  const int powerups = UserData::TotalPowerup();
  Buy();
  EXPECT_EQ(UserData::Keys(), keys);
  EXPECT_EQ(UserData::TotalPowerup(), powerups);
  Node& offer = Popup("KeypacksOfferPopup");
  EXPECT_TRUE(Shows(offer, "descriptionText"));

  // Closing the offer must lead back to the confirmation with its button usable, not to a blocked
  // screen.
  Tap(Part(offer, "buttonClose"));
  EXPECT_TRUE(IsTappable(Part(Popup("PremiumChestConfirmationPopup"), "purchaseButton")));
}

TEST_F(PremiumTest, ThePaidListRunsFromTheChestToThePlaceholder) {
  BootWith(Classic);
  // Done before the menu opens, so the list is built with this level already unlocked.
  UserData::UnlockMemberOnlyLevel(1);
  OpenMenu();
  EXPECT_EQ(PaidList(),
            (std::vector<std::string>{"chestButton", "member", "premium", "vip", "soon"}));
}

TEST_F(PremiumTest, TheEventsBannerHeadsTheListWhileTheEventRuns) {
  BootWith(Classic);
  UserData::UnlockMemberOnlyLevel(1);
  OpenMenu();
  StartEvent();
  const std::vector<std::string> withBanner{"dadEduvodiBanner", "chestButton", "member",
                                            "premium",          "vip",         "soon"};
  EXPECT_EQ(PaidList(), withBanner);
  EXPECT_EQ(TextOf(Banner(), "headlineText"), "Treasure Hunt");
  // A menu loaded while it runs shows it from the start.
  OpenMenu();
  EXPECT_EQ(PaidList(), withBanner);

  // The ladder that follows the event has no tile here.
  services->GetServerClock().Shift(TimeSpan::FromHours(24 * 5));
  RunSeconds(2);
  // An offer group is still running here, so the banner is gone because of the group's kind and
  // not for want of one.
  ASSERT_TRUE(BalancyManager::Instance()->OfferGroupService().CurrentOfferGroupInfo());
  EXPECT_EQ(PaidList(),
            (std::vector<std::string>{"chestButton", "member", "premium", "vip", "soon"}));
}

TEST_F(PremiumTest, WhereMembershipsAreSoldTheBannerStaysAwayWhateverTheEventDoes) {
  BootWith(R"("linearFtue": 0, "subscriptionEnabled": 1)");
  OpenMenu();
  StartEvent();
  EXPECT_FALSE(Banner().IsActive());
  OpenMenu();
  EXPECT_FALSE(Banner().IsActive());
  // The third way the banner could come up, after the event's start under an open menu and a menu
  // loaded during the event.
  BalancyManager::Instance()->OfferGroupService().OnCurrentOfferGroupUpdated.Raise();
  RunFrames();
  EXPECT_FALSE(Banner().IsActive());
  // The shop still has its own.
  EXPECT_TRUE(Part(Menu().pageShop, "CollectionEventShopItem").IsActive());
}

TEST_F(PremiumTest, TheBannerOpensTheEventsPopupAndItsChestsAreClaimedWhereTheyStand) {
  BootWith(Classic);
  OpenMenu();
  StartEvent();
  OpenHomePage(Menu().homePremiumModePageTabIndicator);
  // The popup is not showing yet, so the search has to include inactive nodes.
  CollectionEventPopup& popup = *World::Get().Find<CollectionEventPopup>(Search::IncludeInactive);
  Tap(Part(Banner(), "headlineText"));
  ASSERT_TRUE(popup.IsPopupShowing());
  Tap(popup.ButtonClose()->GetNode());
  ASSERT_FALSE(popup.IsPopupShowing());

  // Adding ten keys first lets ten be spent whatever the player holds. After that spending the
  // banner's first chest can be claimed.
  UserData::AddKeys(10);
  UserData::ConsumeKeys(10);
  RunFrames();
  const OfferGroupInfo event =
      BalancyManager::Instance()->OfferGroupService().CurrentOfferGroupInfo().value();
  const auto chests = Banner().FindInChildren<CollectionEventProgressionUI>()->Items();
  ASSERT_EQ(chests.size(), 3u);
  Tap(Part(chests[0]->GetNode(), "button"));
  EXPECT_TRUE(LiveOps::Get().WasItemPurchased(event, event.group->storeItems[0]));
  EXPECT_FALSE(popup.IsPopupShowing());
}

TEST_F(PremiumTest, ThePageKeepsItsPlaceAndItsFilterForTheRun) {
  BootWith(NewOriginal);
  // Finds the list anew each time, because OpenMenu runs between the uses and a kept pointer would
  // not lead to the new menu's list.
  const auto list = [] {
    return &Part(Menu().pagePremiumLevels, "scrollRectPremiumLevels").Get<ScrollView>();
  };
  OpenMenu();
  Tap(Menu().premiumPageTabIndicator);
  list()->SetVerticalNormalizedPosition(0.25f);
  RunFrames(2);
  OpenMenu();
  EXPECT_NEAR(list()->VerticalNormalizedPosition(), 0.25f, 0.01f);

  Tap(Menu().premiumPageTabIndicator);
  Tap(Part(Menu().pagePremiumLevels, "filterCulture"));
  OpenMenu();
  const auto shown = list()->Content().FindAllInChildren<BookUI>();
  // Without this check an empty list would pass the loop below unnoticed.
  ASSERT_FALSE(shown.empty());
  for (const auto& card : shown) EXPECT_EQ(card->Metadata().bookCategory, BookCategory::Culture);
}

}  // namespace
}  // namespace peel
