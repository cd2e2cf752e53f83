/*
 * Checks when the live-ops service announces a new offer group and when a set of pictures counts
 * as loaded. Both tests count signals, since an extra announcement is as wrong as a lacking one.
 * The first follows a profile change through to the popup's pictures, and the second drives a
 * separate set directly.
 */
#include "store/live_ops/balancy_offer_group_service.h"

#include <gmock/gmock.h>

#include "shell/tib_controller.h"
#include "store/live_ops/balancy_manager.h"
#include "store/live_ops/balancy_profile.h"
#include "support/game_test.h"

namespace peel {
namespace {

class BalancyOfferGroupServiceTest : public GameTest {
 protected:
  static BalancyManager& Manager() { return *BalancyManager::Instance(); }
  const Object* Owner() { return &*TibController::Instance(); }
};

TEST_F(BalancyOfferGroupServiceTest, TheCurrentGroupChangesOnceAndItsPicturesAreFetched) {
  Boot();
  BalancyOfferGroupService& service = Manager().OfferGroupService();
  int updates = 0;
  // Connected before the level changes, so that the first announcement is counted.
  service.OnCurrentOfferGroupUpdated.Connect(Owner(), [&] { ++updates; });
  BalancyProfile::SetLevel(5);
  RunFrames();
  ASSERT_TRUE(service.CurrentOfferGroupInfo());
  EXPECT_EQ(updates, 1);

  // The collection event's popup needs its chests' pictures, which are still on their way.
  BalancySpritesPreload& popup = Manager().SpritesPreLoadService().PopupSpritesPreload();
  int loaded = 0;
  popup.OnAllSpritesLoaded.Connect(Owner(), [&] { ++loaded; });
  EXPECT_FALSE(popup.IsAllSpritesLoaded());
  RunSeconds(1);
  EXPECT_TRUE(popup.IsAllSpritesLoaded());
  EXPECT_EQ(loaded, 1);

  // The same groups again announce nothing. Of the two empty lists only the first is a change,
  // which takes the count from 1 to 2.
  service.UpdateOffers(LiveOps::Get().ActiveOfferGroups());
  EXPECT_EQ(updates, 1);
  service.UpdateOffers({});
  service.UpdateOffers({});
  EXPECT_FALSE(service.CurrentOfferGroupInfo());
  EXPECT_EQ(updates, 2);
}

TEST_F(BalancyOfferGroupServiceTest, APictureIsFetchedOnceAndTrackingAnIdleSetAnswersAtOnce) {
  Boot();
  BalancySpritesPreload set;
  int loaded = 0;
  set.OnAllSpritesLoaded.Connect(Owner(), [&] { ++loaded; });
  // Nothing is pending, so the answer comes within the call.
  set.TrackSpritesLoaded();
  EXPECT_EQ(loaded, 1);

  set.PreloadSprite("package");
  set.PreloadSprite("package");
  set.PreloadSprite("");
  RunSeconds(1);
  EXPECT_EQ(loaded, 2);  // one answer, for the one load
  // Reset ends the tracking begun above: the pictures still load, but no answer follows.
  set.Reset();
  set.PreloadSprite("package");
  set.PreloadSprite("crown");
  RunSeconds(1);
  EXPECT_EQ(loaded, 2);  // not tracking
  EXPECT_TRUE(set.IsAllSpritesLoaded());
}

}  // namespace
}  // namespace peel
