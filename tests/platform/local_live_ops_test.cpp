/*
 * Checks the local live-ops service: its launch limit, the configuration record, the offers with
 * their purchase books, the news windows and the pictures. Modes and overrides are set before
 * `Start`, which initialises the service and collects its answers. Long spans pass by shifting the
 * server clock and running frames, which makes the service look at the new time. A relaunch in the
 * middle of a test shows what the service has kept.
 */
#include "platform/local/live_ops/local_live_ops.h"

#include <gmock/gmock.h>

#include "support/services_test.h"

namespace peel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class LocalLiveOpsTest : public ServicesTest {
 protected:
  // The service is looked up at each call, so no reference is held across a relaunch. The cast
  // throws if the running service is of another type.
  static LocalLiveOps& Service() { return dynamic_cast<LocalLiveOps&>(LiveOps::Get()); }
  // Valid only once the configuration is up, since the pointer is null before that. An unknown id
  // or a value that is not an int throws.
  static int Value(const char* id) { return std::get<int>(Service().Configuration()->at(id)); }
  // Throws when no offer is active, so a test that expects one fails here.
  static OfferGroupInfo Offer() { return Service().ActiveOfferGroups().at(0); }

  void Start() {
    Service().Initialize({.launchLimitSeconds = 15},
                         LiveOpsAnswer::Unowned([this](const auto& error) {
                           answers.push_back(error ? error->code : "ready");
                         }));
    RunSeconds(0.2);
  }

  // The clock jumps, so the service sees the moment of arrival and none of the hours between.
  void PassHours(double hours) {
    services->GetServerClock().Shift(TimeSpan::FromHours(hours));
    RunFrames();
  }

  std::vector<std::string> answers;
};

TEST_F(LocalLiveOpsTest, ReportsTheLaunchLimitAndMayStillComeUp) {
  services->SetMode("liveops", "fail");
  Start();
  // With the 0.2 seconds of `Start` this makes 14.7, still under the limit of 15, and the server
  // time shows whole seconds, hence 14. The next half second leads to 15.2 and the timeout.
  RunSeconds(14.5);
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_EQ(Service().ServerTime(), StartUnixSeconds + 14);
  RunSeconds(0.5);
  EXPECT_EQ(Service().Configuration(), nullptr);

  services->SetMode("liveops", "ok");
  RunFrames();
  EXPECT_NE(Service().Configuration(), nullptr);
  // The configuration arrives late, but the callback has had its one answer and gets no "ready"
  // after the timeout.
  EXPECT_THAT(answers, ElementsAre("Timeout"));
}

TEST_F(LocalLiveOpsTest, TheRecordFollowsTheConfigurationAndOverrides) {
  // Both sections set interOpenPause, and the 9 of gameConfiguration wins over the 8 of hub.
  // interstitialTimer stands in hub alone and comes through as 7.
  Relaunch(R"({"hub": {"interstitialTimer": 7, "interOpenPause": 8},
               "liveOps": {"gameConfiguration": {"interOpenPause": 9}}})");
  // An override is given as text and read back as an int; the return value tells whether the name
  // was accepted.
  EXPECT_TRUE(Service().OverrideVariable("linearFtue", "0"));
  EXPECT_FALSE(Service().OverrideVariable("spawnMode", "0"));
  EXPECT_FALSE(Service().OverrideVariable("rvInterstitialTimer", "0"));
  Start();
  EXPECT_EQ(Value("interstitialTimer"), 7);
  EXPECT_EQ(Value("interOpenPause"), 9);
  EXPECT_EQ(Value("linearFtue"), 0);

  // A value of the wrong type and an unknown field both fail during the relaunch itself, with the
  // full path of the field in the message.
  for (const std::string field : {"linearFtue", "noSuchField"}) {
    EXPECT_THAT(
        [&] { Relaunch(R"({"liveOps": {"gameConfiguration": {")" + field + R"(": "x"}}})"); },
        ThrowsMessage<DataError>(HasSubstr("liveOps.gameConfiguration." + field)));
  }
}

TEST_F(LocalLiveOpsTest, OffersTakeTurnsAndKeepTheirBooksAcrossLaunches) {
  Start();
  // No offer runs until a profile level has been reported.
  EXPECT_THAT(Service().ActiveOfferGroups(), IsEmpty());
  Service().SetProfileLevel(5);
  RunFrames();
  const OfferGroupInfo hunt = Offer();
  ASSERT_TRUE(hunt.group->AsCollectionEvent());
  Service().SetProfile({.events = {.collectionEventCount = 1, .collectionEventBalance = 70}});
  Service().ReportSoftPurchase(hunt, hunt.group->storeItems[1]);
  EXPECT_TRUE(Service().CanPurchase(hunt, hunt.group->storeItems[0]));
  EXPECT_FALSE(Service().CanPurchase(hunt, hunt.group->storeItems[1]));

  PassHours(96);
  EXPECT_THAT(Service().ActiveOfferGroups(), IsEmpty());
  // This item was not bought, but its offer has ended, which is enough to refuse it.
  EXPECT_FALSE(Service().CanPurchase(hunt, hunt.group->storeItems[0]));
  PassHours(12);
  const std::vector<StoreItem> steps = Offer().group->storeItems;
  // Reported out of turn, before step 0, this purchase is not booked: after the relaunch step 2
  // counts as not bought, while step 0 is booked and opens step 1.
  Service().ReportSoftPurchase(Offer(), steps[2]);
  Service().ReportSoftPurchase(Offer(), steps[0]);

  Relaunch();
  // The 96 + 12 hours passed before the relaunch and one more. The offer found then is the one
  // whose steps were bought, with 71 hours left.
  services->GetServerClock().Shift(TimeSpan::FromHours(109));
  Start();
  EXPECT_EQ(Service().SessionCount(), 2);
  EXPECT_NEAR(Service().SecondsLeftBeforeDeactivation(Offer()), 71 * 3600, 2);
  EXPECT_TRUE(Service().WasItemPurchased(Offer(), steps[0]));
  EXPECT_TRUE(Service().CanPurchase(Offer(), steps[1]));
  EXPECT_FALSE(Service().CanPurchase(Offer(), steps[2]));
  EXPECT_FALSE(Service().WasItemPurchased(Offer(), steps[2]));
  EXPECT_EQ(Service().GetProfile().events, (Profile::Events{1, 1, 70}));

  PassHours(100);
  // A later turn has begun: the count goes from 1 to 2 and the balance of 70 falls back to 0.
  EXPECT_EQ(Service().GetProfile().events, (Profile::Events{2, 1, 0}));
  EXPECT_FALSE(Service().WasItemPurchased(Offer(), Offer().group->storeItems[1]));
}

TEST_F(LocalLiveOpsTest, ANewsItemHoldsFromItsAnnouncementToTheEndOfItsLastDay) {
  Service().OverrideVariable("tleSpaceStart", std::to_string(StartUnixSeconds + 100 * 3600));
  Service().OverrideVariable("tleSpaceEnd", std::to_string(StartUnixSeconds + 200 * 3600));
  Start();
  std::vector<std::pair<std::string, bool>> heard;
  for (const NewsFeedData& item : Service().NewsItems()) {
    Service().SubscribeCondition(
        item, Callback<bool>::Unowned([&](bool holds) { heard.emplace_back(item.action, holds); }));
  }
  // At 27 hours nothing is announced yet. At 27 + 2 + 172 = 201 the end set at 200 is past, but
  // its day is not, so only the true has been heard; 24 hours later the false follows.
  PassHours(27);
  EXPECT_THAT(heard, IsEmpty());
  PassHours(2);
  PassHours(172);
  // The window, as the game reads it, runs to the last second of its end day.
  EXPECT_THAT(heard, ElementsAre(testing::Pair("play:space", true)));
  PassHours(24);
  EXPECT_THAT(heard,
              ElementsAre(testing::Pair("play:space", true), testing::Pair("play:space", false)));
}

TEST_F(LocalLiveOpsTest, EveryPictureOfTheContentLoads) {
  const LiveOpsContent content = LiveOpsContent::Load();
  std::vector<PictureRef> pictures;
  for (const NewsDefinition& news : content.news) pictures.push_back(news.item.image);
  for (const GameOfferGroup& group : content.offers.groups) {
    for (const StoreItem& item : group.storeItems) pictures.push_back(item.sprite);
  }
  // Each load is waited for in turn, and a null sprite fails with the name of its picture.
  for (const PictureRef& picture : pictures) {
    EXPECT_TRUE(AnswerOf<SpritePtr>([&](auto done) { Service().LoadPicture(picture, done); }))
        << picture;
  }
}

}  // namespace
}  // namespace peel
