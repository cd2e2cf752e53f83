#include "level_ui/hud/button_city_notification.h"

#include "core/player/records.h"
#include "core/player/user_data.h"
#include "engine/ui/controls/button.h"
#include "menus/main/menu_snapshots.h"
#include "support/screen_test.h"

namespace peel {
namespace {

class CityButtonOff : public ScreenTest {};

TEST_F(CityButtonOff, DoesNothingWhileTheCityIsOff) {
  // Cards first, and nothing built: the city is off, whatever the money.
  Boot(R"({"liveOps": {"gameConfiguration": {"metaIntroMode": 1}}})");
  UserData::AddMoney(100'000);
  Node& button = ui::PartOf(World::Get().ActiveScene(), "buttonCityNotification");
  button.SetActive(true);
  RunSeconds(0.5);
  EXPECT_FALSE(button.Get<Button>().IsInteractable());
  EXPECT_FALSE(ui::PartOf(button, "icon").IsActive());
  Tap(ScreenRectOf(button).Center());
  RunSeconds(1);
  EXPECT_FALSE(MenuSnapshots::IsRedirectToBuildingPage());
  EXPECT_EQ(World::Get().ActiveScene().Name(), "Game");
}

// Once the city's first building is bought the button never locks again: a finished city starts
// the next with an empty list.
TEST(CityButtonLock, TheFirstBuildingCountsAsBoughtFromItsPurchaseOn) {
  struct Case {
    BuildingInfo city;
    bool isBought;
  };
  const Case cases[] = {
      {{}, false},
      {{.stickerLevelIndexList = {0}}, false},
      {{.stickerLevelIndexList = {0, -1, -1}}, false},
      {{.stickerLevelIndexList = {-1, 0, -1}}, true},
      {{.completedLevel = 1}, true},
      {{.completedLevel = 1, .stickerLevelIndexList = {-1, -1}}, true},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(ButtonCityNotification::HasBuyFirstFtueStickerBuilding(each.city), each.isBought)
        << each.city.completedLevel << " with " << each.city.stickerLevelIndexList.size();
  }
}

}  // namespace
}  // namespace peel
