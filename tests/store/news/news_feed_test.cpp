/*
 * Tests the news feed from its lookup functions up to the cards in the menu, by moving the server
 * clock around two announced events and watching cards come and go. The fixture boots with the
 * event times as configuration and reloads the menu; each test then sets the clock and lets about
 * a second pass for the conditions to be checked. Some tests call the feed controller's pass and
 * fail handlers directly, to reach states the clock alone would not give. The last one follows a
 * card's button through a level download into the event's scene.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/levels/level_mode.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/live_ops.h"
#include "platform/local/device/local_alerts.h"
#include "puzzle/downloads/download_controller.h"
#include "store/news/news_feed_actions.h"
#include "store/news/news_feed_controller.h"
#include "store/news/news_feed_ui.h"
#include "store/news/news_feed_ui_controller.h"
#include "support/contrast.h"
#include "support/game_test.h"
#include "support/widget_path.h"

namespace peel {
namespace {

constexpr int64_t Hour = 3600;
/// A month after the game's first day, so that the test chooses where the clock stands.
constexpr int64_t FireworkStart = 1780272000 + 30 * 24 * Hour;
constexpr int64_t FireworkEnd = FireworkStart + 5 * 24 * Hour;
// Halloween opens 12 hours after the firework, so any time before FireworkStart lies ahead of both
// events and gives two cards.
constexpr int64_t HalloweenStart = FireworkStart + 12 * Hour;
constexpr int FireworkLevel = 9;

TEST(NewsFeedActionsTest, ActionsPickTheirEventsAndTheGatedItemsTheirs) {
  using enum LevelEventType;
  EXPECT_EQ(EventOfNewsAction(NewsFeedAction::PLAY_WINTER), WinterV2);
  EXPECT_EQ(EventOfNewsAction(NewsFeedAction::PLAY_SUMMER_GAMES), Olympics);
  EXPECT_EQ(EventOfNewsAction(NewsFeedAction::PLAY_HALLOWEEN), Halloween);
  EXPECT_EQ(EventOfNewsAction(NewsFeedAction::PLAY_NORMAL), std::nullopt);
  // An action nobody knows gives no event, just as the ordinary play action does, and does not
  // throw.
  EXPECT_EQ(EventOfNewsAction("play:lunar"), std::nullopt);

  EXPECT_EQ(EventGatingNewsItem("3197"), Summer);
  EXPECT_EQ(EventGatingNewsItem("3582"), Space);
  EXPECT_EQ(EventGatingNewsItem("3771"), Olympics);
  EXPECT_EQ(EventGatingNewsItem("4010"), std::nullopt);
}

/// The menu, with the firework and halloween events announced by the stand-in.
class NewsFeedTest : public GameTest {
 protected:
  void SetUp() override {
    // The doubled braces are fmt's escape for literal ones; only the three single pairs take the
    // times. An end of 0 stands for no end, which the countdown test relies on for Halloween.
    Boot(fmt::format(R"({{"liveOps": {{"gameConfiguration": {{"linearFtue": 0,
        "tleFireworkStart": {}, "tleFireworkEnd": {}, "tleHalloweenStart": {},
        "tleHalloweenEnd": 0}}}}}})",
                     FireworkStart, FireworkEnd, HalloweenStart));
    World& world = World::Get();
    // The menu is loaded afresh in place of the scene that Boot left active. The frames in between
    // let the unloading finish first.
    world.UnloadScene(world.ActiveScene().Name());
    RunFrames();
    world.LoadScene("Menu");
    RunSeconds(1);
  }

  void SetServerTime(int64_t unixSeconds) {
    // The shift is the distance from the present server time to the wanted one, so calls set an
    // absolute time and do not add up, whatever shifts came before.
    services->GetServerClock().Shift(DateTime::FromUnixSeconds(unixSeconds) -
                                     DateTime::FromUnixSeconds(LiveOps::Get().ServerTime()));
  }

  static NewsFeedUIController& Panel() { return *NewsFeedUIController::Instance(); }
  // at() throws for an id without a card, so a test that expects a card stops here.
  static NewsFeedUI& Card(const std::string& id) { return *Panel().NewsFeedUIs().at(id); }
  static const NewsFeedData& Item(const std::string& id) {
    for (const NewsFeedData& item : LiveOps::Get().NewsItems()) {
      if (item.id == id) return item;
    }
    throw std::runtime_error("no news item " + id);
  }
  static std::string TextOf(Node& root, std::string_view path) {
    return WidgetAt(root, path).Get<Text>().GetText();
  }
  /// The titles of the cards, top to bottom.
  static std::vector<std::string> CardTitles() {
    std::vector<std::string> titles;
    for (const auto& child : WidgetAt(Panel().GetNode(), "newsFeedContent").Children()) {
      // A card that has been removed can still hang in the tree until its destruction is carried
      // out; counting it would make a removal look as if it had failed.
      if (!child->IsBeingDestroyed()) titles.push_back(TextOf(*child, "textTitle"));
    }
    return titles;
  }
};

TEST_F(NewsFeedTest, ACardCountsDownThenOffersItsEventAndGoesAtTheEnd) {
  // 50 hours and 30 minutes ahead is two days, two hours and a half; the timer drops the half hour
  // and reads "2d 2h".
  SetServerTime(FireworkStart - 50 * Hour - 30 * 60);
  RunSeconds(1.5);
  // Both pass in one check, and are listed in the service's order.
  EXPECT_EQ(CardTitles(), (std::vector<std::string>{"Firework Night", "Halloween Party"}));
  Node& card = Card("4010").GetNode();
  EXPECT_EQ(TextOf(card, "textTimer"), "2d 2h");
  EXPECT_FALSE(WidgetAt(card, "goButtonGreen").IsActive());
  EXPECT_FALSE(WidgetAt(card, "buttonAction").Get<Button>().Interactable());

  SetServerTime(FireworkStart);
  RunSeconds(1);
  // The same card node is read again after the clock moves: it has to change from countdown to
  // button in place, without being replaced.
  EXPECT_FALSE(WidgetAt(card, "goTimer").IsActive());
  EXPECT_TRUE(WidgetAt(card, "goButtonGreen").IsActive());
  EXPECT_EQ(TextOf(card, "buttonAction/label"), "Play");
  EXPECT_TRUE(WidgetAt(card, "buttonAction").Get<Button>().Interactable());

  // The firework runs to the end of its last day, and its card with it.
  SetServerTime(FireworkEnd + 1);
  RunSeconds(1.5);
  EXPECT_EQ(CardTitles(), (std::vector<std::string>{"Firework Night", "Halloween Party"}));
  // Halloween never ends; the firework's card alone goes.
  SetServerTime(FireworkEnd + 24 * Hour);
  RunSeconds(1.5);
  EXPECT_EQ(CardTitles(), std::vector<std::string>{"Halloween Party"});
  EXPECT_TRUE(Panel().HasNewsFeedUI());
  // With no end time, no clock setting would remove this card, so the failure is reported by hand.
  // It empties the panel, which must then say that it has nothing to show.
  NewsFeedController::Instance()->ConditionFailed(Item("4030"));
  RunFrames();
  EXPECT_FALSE(Panel().HasNewsFeedUI());
}

TEST_F(NewsFeedTest, ARepeatedPassKeepsOneCardAndALatePictureIsDropped) {
  SetServerTime(FireworkStart - 24 * Hour);
  RunSeconds(1.5);
  ASSERT_EQ(Panel().NewsFeedUIs().size(), 2u);
  // The item has already passed once, so its card exists; a second pass must neither add another
  // nor change the order.
  NewsFeedController::Instance()->ConditionPassed(Item("4010"));
  RunFrames();
  EXPECT_EQ(CardTitles(), (std::vector<std::string>{"Firework Night", "Halloween Party"}));

  // After a refresh the service passes both items again. The firework's card asks for its picture
  // at once and goes before the picture arrives.
  services->SetMode("liveops", "slow");
  NewsFeedController::Instance()->RefreshCondition();
  // Stops at the first frame in which the card is back, ten at most, so that it can be removed
  // while its picture is still on the way. A fixed longer wait could let the picture arrive first.
  for (int frame = 0; frame < 10 && !Panel().NewsFeedUIs().contains("4010"); ++frame) RunFrames();
  ASSERT_EQ(CardTitles(), (std::vector<std::string>{"Firework Night", "Halloween Party"}));
  NewsFeedController::Instance()->ConditionFailed(Item("4010"));
  // Time for the slow picture to come in after its card has gone; it must neither bring the card
  // back nor disturb the one that is left.
  RunSeconds(5);
  EXPECT_EQ(CardTitles(), std::vector<std::string>{"Halloween Party"});
}

TEST_F(NewsFeedTest, ThePanelIsAsTallAsItsCards) {
  SetServerTime(FireworkStart - 24 * Hour);
  RunSeconds(1.5);
  ASSERT_EQ(Panel().NewsFeedUIs().size(), 2u);
  Node& list = WidgetAt(Panel().GetNode(), "newsFeedScroll");
  Node& cards = WidgetAt(Panel().GetNode(), "newsFeedContent");
  Panel().Show();
  RunSeconds(1);
  const float twoCards = list.Size().y;
  EXPECT_NEAR(twoCards, cards.Size().y, 1);

  Panel().Hide();
  // The card goes while the panel is hidden, so the height has to be worked out anew for the next
  // showing, not kept from the last.
  NewsFeedController::Instance()->ConditionFailed(Item("4010"));
  RunSeconds(1);
  Panel().Show();
  RunSeconds(1);
  EXPECT_LT(list.Size().y, twoCards);
  EXPECT_NEAR(list.Size().y, cards.Size().y, 1);
}

TEST_F(NewsFeedTest, EachCardsTitleCanBeReadOnItsCard) {
  SetServerTime(FireworkStart - 24 * Hour);
  RunSeconds(1.5);
  ASSERT_FALSE(Panel().NewsFeedUIs().empty());
  for (const auto& [id, card] : Panel().NewsFeedUIs()) {
    const Color title = WidgetAt(card->GetNode(), "textTitle").Get<Text>().GetColor();
    const Color face = WidgetAt(card->GetNode(), "face").Get<Image>().GetColor();
    // 4.5 to 1 is the common accessibility minimum for the contrast of normal text.
    EXPECT_GE(ContrastRatio(title, face), 4.5f) << id;
  }
}

TEST_F(NewsFeedTest, TheSubscriptionsEndWithTheMenu) {
  World& world = World::Get();
  world.UnloadScene("Menu");
  RunFrames();
  // This moment would change the firework's card if anything still listened. With the menu gone,
  // the pass must run through without reaching the destroyed panel.
  SetServerTime(FireworkStart);
  RunSeconds(1.5);
  EXPECT_FALSE(NewsFeedUIController::Instance());
}

TEST_F(NewsFeedTest, PlayingWaitsForTheDownloadAndThenOpensTheEventsScene) {
  SetServerTime(FireworkStart + Hour);
  RunSeconds(1.5);
  Panel().Show();
  RunSeconds(1);
  // Removes any cached copy of the level, so that the first press is sure to meet the missing
  // download.
  DownloadController::Instance()->DeleteCache(LevelMode::Custom, FireworkLevel);
  Button& play = WidgetAt(Card("4010").GetNode(), "buttonAction").Get<Button>();
  // Raised directly, without a tap, so where the button lies on screen plays no part here.
  play.onClick.Raise();
  auto& alerts = dynamic_cast<LocalAlerts&>(Alerts::Get());
  ASSERT_NE(alerts.Current(), nullptr);
  EXPECT_EQ(alerts.Current()->title, "Oops");
  EXPECT_EQ(alerts.Current()->message, "The level is being downloaded, please wait...");
  alerts.Choose(0);
  RunFrames();
  // Dismissing the alert must not start the event: the player stays in the menu.
  EXPECT_EQ(World::Get().ActiveScene().Name(), "Menu");

  DownloadController::Instance()->InitiateDownloadCustomLevel(LevelMode::Custom, FireworkLevel,
                                                              /*autoRetry=*/false);
  RunSeconds(20);
  // Asserted, since the second press only means something once the level is there. It is the same
  // button as before, and now it leads to the scene.
  ASSERT_TRUE(DownloadController::Instance()->HasBeenCached(LevelMode::Custom, FireworkLevel));
  play.onClick.Raise();
  EXPECT_EQ(RunUntilUncovered(), "GameFirework");
}

}  // namespace
}  // namespace peel
