/*
 * Buys locked books in each way they are sold: with keys, store money, videos, membership and
 * in-game money. A test boots with the settings that switch a way of selling on, opens the menu,
 * taps a card and usually confirms in the shared popup. It then compares the card's lock with the
 * balance or the save, so that a book is neither given away nor charged for wrongly. The settings
 * have to be chosen before the menu opens, because the cards are built from them.
 */
#include "book_cards_fixture.h"
#include "core/kit/containers.h"
#include "menus/books/book_cards.h"
#include "menus/books/cards/mode_cards.h"
#include "menus/books/popups/premium_confirmation_ui_controller.h"
#include "menus/tabs/menu_page.h"

namespace peel {
namespace {

class PaidCardsTest : public BookCardsTest {
 protected:
  BookUI& HomeCard(const LevelMode& mode, int level) {
    // The page is opened before the card is looked up, so the card returned can be tapped at once.
    OpenHomePage(Menu().homePremiumModePageTabIndicator);
    return Card(*Menu().contentPremium, mode, level);
  }

  /// The premium page's card of the first Premium book that is sold that way, alone above the menu.
  BookUI& PageCard(PurchaseOption option) {
    BootWith(std::string(NewOriginal) + R"(, "premiumRVCashEnabled": 1)");
    OpenMenu();
    // Levels are tried from 1 upwards with no upper limit, so a Premium book with this option has
    // to exist.
    int level = 1;
    while (MetadataOf(LevelMode::Premium, level).purchaseOptionInPremiumPage != option) ++level;
    Node& canvas = ui::ScreenCanvas("Shelf", 50).Build(World::Get().ActiveScene());
    BookUI& card = AddPremiumPageCard(canvas, MetadataOf(LevelMode::Premium, level));
    RunFrames(2);
    return card;
  }

  static Node& PurchaseButton() {
    return Part(Popup("PremiumConfirmationPopup"), "purchaseButton");
  }
  static bool IsAsking() { return PremiumConfirmationUIController::Instance()->IsShowing(); }

  static void SetKeys(int64_t keys) {
    // Empties the balance before adding, so the result is exact whatever the player held: 7 keys
    // and a wish for 5 go 7, 0, 5.
    UserData::ConsumeKeys(UserData::Keys());
    UserData::AddKeys(keys);
  }
};

TEST_F(PaidCardsTest, KeysBuyABookOnceAndTooFewBuyNothing) {
  BootWith(Classic);
  OpenMenu();
  BookUI& card = HomeCard(LevelMode::Premium, 2);
  const int price = card.Metadata().keyUnlockPrice;
  SetKeys(price);
  Tap(card);
  EXPECT_EQ(TextOf(PurchaseButton(), "label"), fmt::format("{} <sprite=0/>", price));
  Tap(PurchaseButton(), 0.05);
  // Raises the click directly, so a second press arrives even if the button no longer takes input.
  // The balance was exactly one price and must end at 0.
  PurchaseButton().Get<Button>().onClick.Raise();
  RunSeconds(20);
  EXPECT_EQ(UserData::Keys(), 0);
  EXPECT_TRUE(UserData::IsPremiumLevelUnlocked(2));
  EXPECT_TRUE(Shows(card, "panelProgress"));
  EXPECT_FALSE(IsAsking());

  BookUI& next = HomeCard(LevelMode::Premium, 3);
  // One key short is the closest failing case: the book stays locked, the popup stays open and no
  // key is taken.
  SetKeys(next.Metadata().keyUnlockPrice - 1);
  Tap(next);
  Tap(PurchaseButton());
  EXPECT_TRUE(next.IsLocked());
  EXPECT_TRUE(IsAsking());
  EXPECT_EQ(UserData::Keys(), next.Metadata().keyUnlockPrice - 1);
}

TEST_F(PaidCardsTest, WhileMembershipsAreSoldTheStoreSellsTheBookAndAPlayedOneStaysOpen) {
  BootWith(R"("subscriptionEnabled": 1)");
  // A single placed sticker counts as played and keeps book 3 open, though it was not bought.
  Fill(LevelMode::Premium, 3, 1);
  OpenMenu();
  EXPECT_FALSE(HomeCard(LevelMode::Premium, 3).IsLocked());
  BookUI& card = HomeCard(LevelMode::Premium, 1);
  EXPECT_EQ(TextOf(card, "imageButtonPurchase"), "$1.99");

  Tap(card);
  Tap(PurchaseButton());
  TapOverlay("TestStore", "buttonBuy");
  RunSeconds(3);
  EXPECT_FALSE(card.IsLocked());
  EXPECT_FALSE(IsAsking());
  // The neighbouring book shows that the purchase opened one book and not the whole row.
  EXPECT_TRUE(Card(*Menu().contentPremium, LevelMode::Premium, 2).IsLocked());
}

TEST_F(PaidCardsTest, TheLastVideoOpensAVipBook) {
  BootWith(Classic);
  OpenMenu();
  BookUI& card = HomeCard(LevelMode::Vip, 1);
  // The label is read before each video. With three videos needed it shows 0, 1 and 2, and the
  // lock opens after the third.
  for (int watched = 0; watched < card.Metadata().minRvCount; ++watched) {
    EXPECT_TRUE(card.IsLocked());
    EXPECT_EQ(TextOf(card, "textCurrent"), std::to_string(watched));
    WatchVideoOf(card);
  }
  EXPECT_FALSE(card.IsLocked());
  EXPECT_FALSE(Shows(card, "progressBar"));
}

TEST_F(PaidCardsTest, MemberBooksShowUpToTheNextOneAndOpenAtOnce) {
  BootWith(R"("subscriptionEnabled": 1)");
  OpenMenu();
  BookUI& first = HomeCard(LevelMode::Member, 1);
  const auto isListed = [](int level) {
    return Card(*Menu().contentPremium, LevelMode::Member, level).IsActive();
  };
  EXPECT_TRUE(Shows(first, "subscribeButton"));

  UserData::UnlockMemberOnlyLevel(1);
  EXPECT_FALSE(first.IsLocked());
  for (const auto& card :
       Menu().contentPremium->FindAllInChildren<BookUIMember>(Search::IncludeInactive)) {
    card->UpdateVisibility(2);
  }
  EXPECT_TRUE(isListed(1) && isListed(2));
  // With book 1 unlocked and 2 passed as the level, books 1 and 2 are listed and 3 is not.
  EXPECT_FALSE(isListed(3));
}

TEST_F(PaidCardsTest, TooLittleMoneyLeadsToTheShopAndEnoughBuys) {
  BookUI& card = PageCard(PurchaseOption::Cash);
  const BigInteger price(card.Metadata().cashPriceInPremiumPage);
  Tap(card);
  Tap(PurchaseButton());
  EXPECT_TRUE(card.IsLocked());
  // The refused purchase selects the shop, which relies on the starting balance being lower than
  // the price.
  EXPECT_TRUE(Menu().pageShop->IsSelected());

  Menu().tabController->SelectPage(Menu().homePageTabIndicator);
  const BigInteger before = UserData::Money();
  // The price is added on top of the old balance, so ending at that old balance proves that
  // exactly the price was taken.
  UserData::AddMoney(price);
  Tap(card);
  Tap(PurchaseButton());
  EXPECT_FALSE(card.IsLocked());
  EXPECT_EQ(UserData::Money(), before);
  EXPECT_FALSE(Menu().pageShop->IsSelected());
}

TEST_F(PaidCardsTest, ThePremiumPageCountsVideosWithoutAsking) {
  BookUI& card = PageCard(PurchaseOption::RV);
  for (int watched = 0; watched < card.Metadata().minRvCountInPremiumPage; ++watched) {
    // The save and the label are both checked before each video, so neither may run ahead of the
    // other.
    EXPECT_FALSE(UserData::IsPremiumLevelUnlocked(card.LevelNumber()));
    EXPECT_EQ(TextOf(card, "textCurrent"), std::to_string(watched));
    WatchVideoOf(card);
  }
  EXPECT_TRUE(UserData::IsPremiumLevelUnlocked(card.LevelNumber()));
  EXPECT_FALSE(card.IsLocked());
}

}  // namespace
}  // namespace peel
