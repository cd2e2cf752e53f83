/*
 * Checks that all remove-ads buttons go once the purchase is through, and that a failed restore
 * reaches both its listener and the player. Buttons are placed straight into the active scene and
 * clicked by calling their handler, then the local store gets 1.5 seconds to answer.
 */
#include "core/kit/button_ex.h"
#include "core/kit/buttons.h"
#include "store/buttons/button_remove_ads.h"
#include "store/buttons/button_restore.h"
#include "support/purchase_test.h"

namespace peel {
namespace {

class StoreButtons : public PurchaseTest {
 protected:
  template <class T, class Setting>
  static T& Place(Setting setting) {
    return ui::PrimaryButton("button", "Go").Build(World::Get().ActiveScene()).Add<T>(setting);
  }
  static void Click(AnyNode button) { button->Get<ButtonEx>().OnPointerClick({}); }
};

TEST_F(StoreButtons, EveryRemoveAdsButtonGoesOnceTheRightIsBought) {
  Boot();
  auto& button = Place<ButtonRemoveAds>("menu");
  const auto& other = Place<ButtonRemoveAds>("pause");
  int purchases = 0;
  button.onPurchased.Connect(&button, [&purchases] { ++purchases; });

  Click(button);
  EXPECT_EQ(Journaled("haptics", "pop").size(), 1u);
  EXPECT_TRUE(other.IsActive());
  TapOverlay("TestStore", "buttonBuy");
  RunSeconds(1.5);
  EXPECT_EQ(purchases, 1);
  // The button placed last comes after the purchase and hears no event of it, so it has to look up
  // the right as it is added.
  EXPECT_FALSE(button.IsActive() || other.IsActive() || Place<ButtonRemoveAds>("late").IsActive());
}

TEST_F(StoreButtons, AFailedRestoreIsReportedAsOne) {
  Boot();
  EXPECT_FALSE(Place<ButtonRestore>(false).IsActive());
  auto& button = Place<ButtonRestore>(true);
  // Both handlers append to one string, so the comparison also rules out a second callback.
  std::string heard;
  button.onRestoreSuccess.Connect(&button, [&heard] { heard += "success"; });
  button.onRestoreFailed.Connect(&button, [&heard] { heard += "failure"; });

  services->SetMode("store", "fail");
  Click(button);
  RunSeconds(1.5);
  EXPECT_EQ(heard, "failure");
  EXPECT_EQ(dynamic_cast<LocalAlerts&>(Alerts::Get()).Current()->message,
            "Failed to restore transactions");
}

}  // namespace
}  // namespace peel
