#include "level_ui/hud/button_city_notification.h"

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

}  // namespace
}  // namespace peel
