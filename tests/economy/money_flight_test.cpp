/*
 * Checks that the callback of a money flight comes once, after the coins have landed, or at once
 * when there is no counter to fly to.
 */
#include "economy/counters/money_currency_ui_controller.h"
#include "support/screen_test.h"

namespace peel {
namespace {

class MoneyFlight : public ScreenTest {
 protected:
  void SetUp() override { Boot(); }
};

TEST_F(MoneyFlight, TellsOnceWhenTheLastCoinsLandAndAtOnceWhenNoneFly) {
  int landed = 0;
  const auto count = Callback<>::Unowned([&landed] { ++landed; });
  ASSERT_FALSE(MoneyCurrencyUIController::Instances().empty());
  MoneyCurrencyUIController::AddMoneyWithCurrencyEffect(100, Vec2(0), count);
  EXPECT_EQ(landed, 0);
  RunSeconds(4);
  EXPECT_EQ(landed, 1);

  MoneyCurrencyUIController::HideAllInstances();
  // With the counters hidden nothing flies, so the count is already 2 before any time runs.
  MoneyCurrencyUIController::AddMoneyWithCurrencyEffect(100, Vec2(0), count);
  EXPECT_EQ(landed, 2);
}

}  // namespace
}  // namespace peel
