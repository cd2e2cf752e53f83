#include "economy/keys/keypacks_offer_popup_ui.h"
#include "economy/keys/keys_convert_ui_controller.h"
#include "economy/reward_library.h"
#include "economy/rows/reward_pop_up.h"
#include "support/overlay_taps.h"
#include "support/screen_test.h"

namespace peel {
namespace {

TEST(KeyConversion, TakesCompassesAndHintsInTurn) {
  const std::pair<int64_t, ConvertedKeys> cases[]{{0, {0, 0}},  {7, {0, 1}},  {10, {0, 1}},
                                                  {29, {0, 2}}, {35, {1, 0}}, {40, {1, 1}},
                                                  {100, {2, 4}}};
  for (const auto& [keys, expected] : cases) EXPECT_EQ(ConvertKeys(keys), expected) << keys;
}

class Keys : public ScreenTest {
 protected:
  void SetUp() override {
    Boot();
    Game().GoToMenu();
    RunUntilUncovered();
    RunSeconds(3);
  }
};

TEST_F(Keys, TheOfferIsTheSmallestPackThatCoversAndClosesOnceBought) {
  const auto offer = KeypacksOfferPopupUI::Instance();
  for (const auto& [missing, offered] : {std::pair{9000, "750"}, {101, "300"}, {100, "100"}}) {
    offer->HideImmediately();
    offer->Show(missing);
    EXPECT_EQ(TextOf(offer, "keyQuantityText"), offered);
  }
  const int64_t keys = UserData::Keys();
  RunSeconds(1);
  TapOn(offer, "buttonBuyPack");
  RunSeconds(1);
  TapOverlay("TestStore", "buttonBuy");
  RunSeconds(1);
  EXPECT_EQ(UserData::Keys(), keys + 100);
  EXPECT_FALSE(offer->IsShowing());
}

TEST_F(Keys, TheDailyPopupClaimsOnlyWhatItsVideoAdds) {
  RewardPopUp& popup = RewardPopUp::AddTo(KeypacksOfferPopupUI::Instance()->GetNode().Root(), 800);
  int hides = 0;
  popup.onHide = {&popup, [&hides] { ++hides; }};
  const int64_t keys = UserData::Keys();
  popup.AnimateShow(RewardSO::Multiply(*RewardLibrary::Keys(), 5), /*showDouble=*/true);
  RunSeconds(1);
  TapOn(popup, "buttonDouble");
  RunSeconds(7);
  EXPECT_EQ(UserData::Keys(), keys + 5);
  EXPECT_EQ(TextOf(popup, "textAmount"), "x10");
  EXPECT_EQ(hides, 1);
}

}  // namespace
}  // namespace peel
