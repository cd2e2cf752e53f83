/*
 * Plays card packs through their popup by gestures: slashes open the pack, taps page through its
 * items, and a grid of rewards ends with the collect button. The fixture turns the visible texts
 * into lists and records callbacks by name, so a test can compare whole screens and the exact
 * order of events. The last test uses the same fixture under another name for the progress bar and
 * popups that announce a new collection. Waits between gestures matter, because input that comes
 * too early is ignored.
 */
#include "cards_test.h"
#include "collections/cards/gacha_card_ui.h"
#include "collections/unlock/gacha_collection_unlock_progress_ui.h"
#include "collections/unlock/gacha_collection_unlocked_popup_ui_controller.h"
#include "core/kit/containers.h"
#include "economy/counters/money_currency_ui_controller.h"
#include "economy/popup/popup_prize_ui.h"
#include "engine/ui/ui_particles.h"
#include "menus/linear/linear_ftue_books_controller.h"

namespace peel {
namespace {

using Texts = std::vector<std::string>;

class PackPopup : public CardsTest {
 protected:
  static bool Shows(std::string_view name) { return IsShown(Widget(name)); }

  /// One press that travels far enough for that many slashes.
  void Swipe(int slashes) {
    Press({20, 500});
    // Each move of 110 within the same press counts as one slash, so Swipe(2) goes from x 20 to
    // 130 and then 240.
    for (int step = 1; step <= slashes; ++step) Move({20 + 110 * step, 500});
    Release();
  }
  /// From the last slash to the grid; answers what each item's screen said.
  std::vector<Texts> PageThrough() {
    RunSeconds(1.4);
    std::vector<Texts> pages;
    // Each tap leads to the next item, and the tap on the last one closes the panel and ends the
    // loop. If the pack never opened, the answer is an empty list.
    while (Shows("rectRewardHighlightPanel")) {
      pages.push_back(TextsIn("rectRewardHighlightPanel"));
      TapWidget("rectRewardHighlightPanel", 0.8);
    }
    return pages;
  }
  Callback<> Note(std::string event) {
    // The name is copied into the callback, but the fixture is held by pointer with no owner to
    // cancel the call.
    return Callback<>::Unowned([this, event] { events.push_back(event); });
  }

  Texts events;
};

TEST_F(PackPopup, OpensAtItsLastSlashInAnyMixOfSwipesAndTaps) {
  // Each letter is one gesture, s for a swipe and t for a tap. The small and medium packs need two
  // and the large one needs three.
  const std::pair<const GachaPack&, std::string> cases[] = {{GachaPack::Small, "st"},
                                                            {GachaPack::Medium, "tt"},
                                                            {GachaPack::Large, "tst"},
                                                            {GachaPack::Large, "sss"}};
  for (const auto& [pack, gestures] : cases) {
    Cards().GivePack(pack);
    // If this tap counted, the pack would open one gesture early and the last round would no
    // longer find its button.
    Tap({270, 480});  // Too early to count.
    for (const char gesture : gestures) {
      RunSeconds(1.4);
      ASSERT_TRUE(Shows("buttonCard")) << gestures;
      gesture == 's' ? Swipe(1) : TapWidget("buttonCard");
    }
    RunSeconds(1.4);
    EXPECT_TRUE(Shows("rectRewardHighlightPanel")) << gestures;
  }
}

TEST_F(PackPopup, ShowsMoneyThenCardsThenTheBonus) {
  const auto& set = Cards().GetGachaConfig(1).cardCollectionSOList;
  // A card passed with false is captioned NEW, and one passed with true is not. Of the two rewards
  // the first is shown ahead of the cards and the second after them. The last text kept from each
  // page counts the items still to come, from 3 down to 0.
  Popup().Show(GachaPack::Small, {{&set[2], false}, {&set[4], true}},
               {std::make_shared<RewardMoneySO>(500), std::make_shared<RewardKeySO>(10)},
               Note("hidden"));
  Swipe(2);
  std::vector<Texts> pages = PageThrough();
  for (Texts& page : pages) page.resize(page.size() - 2);  // The same two captions end each.
  EXPECT_EQ(pages, (std::vector<Texts>{{"Money", "x 500", "3"},
                                       {"Pizza Slice", "NEW", "Card", "x 1", "2"},
                                       {"Bagel", "Card", "x 1", "1"},
                                       {"Gems", "x 10", "0"}}));
  EXPECT_EQ(TextsIn("rectGachaRewardPanel"),
            (Texts{"Rewards", "x500", "Pizza Slice", "NEW", "Bagel", "x10", "Collect"}));
  TapWidget("buttonCollect", 0.4);
  EXPECT_EQ(events, Texts{"hidden"});
  EXPECT_FALSE(Shows("GachaRewardPopup"));
}

TEST_F(PackPopup, UselessCardsTurnIntoMoneyBeforeItCanBeClosed) {
  Own(1, 5);
  Cards().GivePack(GachaPack::Small);
  Swipe(2);
  PageThrough();
  RunSeconds(0.5);
  // At least two, because a small pack draws two or three cards and each of them is already at its
  // limit.
  EXPECT_GE(std::ranges::count(TextsIn("layoutParent"), "MAX"), 2);
  // Collecting has to wait until the cards have changed into money, so the button is missing at
  // first and can be tapped once the amounts are shown.
  EXPECT_FALSE(Shows("buttonCollect"));
  RunSeconds(2);
  EXPECT_GE(std::ranges::count(TextsIn("layoutParent"), "x490"), 2);
  // Each card that turned into money burst over the prize that took its place.
  const Node& grid = Widget("layoutParent");
  int turned = 0;
  for (int index = 0; index < grid.ChildCount(); ++index) {
    const Node& cell = grid.Child(index);
    const auto* prize = cell.FindInChildren<PopupPrizeUI>();
    // Inactive ones are included so that a burst that has already ended is still found.
    const auto* spark = cell.FindInChildren<UiParticles>(Search::IncludeInactive);
    // Cells lacking either part are passed over, so the count after the loop is needed to prove
    // that something was compared.
    if (!prize || !spark) continue;
    ++turned;
    // A later sibling is drawn on top, which puts the burst over the prize.
    EXPECT_GT(spark->GetNode().SiblingIndex(), prize->GetNode().SiblingIndex()) << index;
  }
  EXPECT_GE(turned, 2);
  EXPECT_FALSE(Widget("layoutParent").FindInChildren<GachaCardUI>());
  EXPECT_TRUE(CanTap("buttonCollect"));
}

TEST_F(PackPopup, TheNextPackShowsOnlyItsOwnItemsInTheCellsTheLastOneLeft) {
  Own(1, 5);
  Cards().GivePack(GachaPack::Small);
  Swipe(2);
  PageThrough();
  RunSeconds(2.5);
  TapWidget("buttonCollect", 1);
  const auto& set = Cards().GetGachaConfig(1).cardCollectionSOList;
  // This pack has fewer items than the one before, so anything left in a reused cell would show up
  // as an extra text. The keys are the first reward here, which is why x10 comes before the card.
  Popup().Show(GachaPack::Small, {{&set[2], true}}, {std::make_shared<RewardKeySO>(10)}, {});
  Swipe(2);
  PageThrough();
  RunSeconds(0.5);
  EXPECT_EQ(TextsIn("rectGachaRewardPanel"), (Texts{"Rewards", "x10", "Pizza Slice", "Collect"}));
  EXPECT_TRUE(CanTap("buttonCollect"));
}

TEST_F(PackPopup, OpenAgainGivesOneMorePackAndTheGiverHearsOnceAtTheEnd) {
  Popup().SetResultCallbacks(Note("shaken"), Note("swiped"), Note("opened"), Note("shown"),
                             Note("collected"));
  Popup().SetShouldShowOpenAgain(Note("again"));
  Cards().OnGivePack.Connect(Note("given"));
  Cards().GivePack(GachaPack::Small, Note("hidden"), true);
  Swipe(2);
  PageThrough();
  TapWidget("buttonOpenAgain", 5);
  // The money counter stays paused across the second pack and is released only after collecting.
  EXPECT_TRUE(MoneyCurrencyUIController::PauseUpdateUI);
  Swipe(2);
  PageThrough();
  EXPECT_FALSE(Shows("buttonOpenAgain"));
  TapWidget("buttonCollect", 0.7);
  // Each pack is given and shown, but the swipe is reported for the first one only, and the
  // giver's hidden comes once, after the second pack. The shaken and opened callbacks are set too
  // and must stay silent here.
  EXPECT_EQ(events,
            (Texts{"given", "swiped", "shown", "again", "given", "shown", "collected", "hidden"}));
  EXPECT_FALSE(MoneyCurrencyUIController::PauseUpdateUI);
}

TEST_F(PackPopup, TheNextPackMayBeGivenAsItHidesOrLeftBehindWithTheScene) {
  // The large pack is given from inside the callback that reports the small one hidden, so the
  // popup must be ready to start again at that moment.
  Cards().GivePack(GachaPack::Small, {&Cards(), [] { Cards().GivePack(GachaPack::Large); }});
  Swipe(2);
  PageThrough();
  TapWidget("buttonCollect", 1);
  EXPECT_TRUE(CanTap("buttonCard"));
  EXPECT_TRUE(MoneyCurrencyUIController::PauseUpdateUI);
  // Loading a level abandons the open pack. The pause flag is static, so if it were not cleared
  // here the money counter would stay frozen in the new scene.
  Open(LevelMode::Normal, 1);
  EXPECT_FALSE(MoneyCurrencyUIController::PauseUpdateUI);
}

using CollectionUnlock = PackPopup;

TEST_F(CollectionUnlock, TheBarGainsTheWonBookAndThePopupsAnnounceTheCollection) {
  for (int position = 1; position <= 3; ++position)
    Level::Complete(LevelMode::Normal, position, 1, 0);
  ASSERT_EQ(LinearFtueBooksController::TotalCompletedLinearLevels(), 3);
  EXPECT_EQ(Cards().GetNextGachaLinearLevel(), 5);

  Ref<GachaCollectionUnlockProgressUI> progress;
  // Building the canvas fills the reference, so the bar can be shown only after this.
  ui::ScreenCanvas("host", 800, {GachaCollectionUnlockProgress().Into(progress)})
      .Build(World::Get().ActiveScene());
  progress->Show(0, 3, true, Note("filled"));
  // The bar still reads 2/3 after 0.5 s and reaches 3/3 by 1.6 s, so the won book is added while
  // the player watches.
  RunSeconds(0.5);
  EXPECT_EQ(TextsIn("host").back(), "2/3");
  RunSeconds(1.1);
  EXPECT_EQ(TextsIn("host").back(), "3/3");
  // The tap point is optional, and value() throws if there is none, so a button that can't be
  // reached fails the test here.
  Tap(TapPointOf(ui::PartOf(Widget("host"), "buttonInfo")).value());
  RunSeconds(0.6);
  EXPECT_EQ(TextsIn("CollectionUnlockInfoPopup").front(),
            "These cards are now\navailable in card packs!");

  GachaCollectionUnlockedPopupUIController::Instance()->Show(3, Note("revealed"));
  // The reveal is reported between 3.6 s and 3.8 s after the popup opens.
  RunSeconds(3.6);
  EXPECT_EQ(events, Texts{"filled"});
  RunSeconds(0.2);
  EXPECT_EQ(events, (Texts{"filled", "revealed"}));
  const Texts texts = TextsIn("CollectionUnlockedPopup");
  EXPECT_EQ(Texts(texts.begin(), texts.begin() + 3),
            (Texts{"New Collection", "Unlocked", "Croissant"}));
}

}  // namespace
}  // namespace peel
