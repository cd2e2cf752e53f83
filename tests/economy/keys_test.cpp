/*
 * Checks the ways keys are bought, converted and doubled, from the bare conversion table to the
 * popups on the menu screen. The popup cases compare balances before and after, and the conversion
 * case also reads the save file itself, since the order of saving and showing is what it guards.
 */
#include "economy/keys/keypacks_offer_popup_ui.h"
#include "economy/keys/keys_convert_ui_controller.h"
#include "economy/reward_library.h"
#include "economy/rows/reward_pop_up.h"
#include "shell/tib_controller.h"
#include "support/overlay_taps.h"
#include "support/screen_test.h"

namespace peel {
namespace {

TEST(KeyConversion, TakesCompassesAndHintsInTurn) {
  // A remainder is not simply lost: 7 keys give as much as 10. At 29 keys there are two of the
  // second kind, at 35 one of the first instead, and at 40 one of each.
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
  // 9000 is more than the offered pack covers, so 750 is the fallback; 101 just misses the pack of
  // 100, and 100 fits it exactly. That pack comes last because it is the one bought below.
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

// The whole balance and the power-ups it buys are on disk before the screen lists them.
TEST_F(Keys, TheConversionIsOnDiskBeforeItsRowsShow) {
  // Reads the file on disk and not the player data in memory; a key that is absent counts as 0.
  const auto saved = [this](const std::string& key) {
    const auto store = SecurePrefs::DeserializeToDictionary(files.Read(files.DataPath("save.dat")));
    return store.contains(key) ? std::stoi(store.at(key)) : 0;
  };
  // Brings the balance to exactly 40, which converts into one hint and one compass. The save after
  // it makes the file a true starting point.
  UserData::AddKeys(40 - UserData::Keys());
  TibController::Instance()->SaveProgress();
  const int hints = saved("powerupsHint"), compasses = saved("powerupsCompass");
  const auto screen = KeysConvertUIController::Instance();
  Node& rows = ui::PartOf(screen->GetNode(), "rewardContainer");
  std::vector<size_t> rowsAtSaves;
  TibController::Instance()->onProgressSaved.ConnectUnowned(
      [&] { rowsAtSaves.push_back(rows.Children().size()); });

  screen->Show();
  RunSeconds(1);
  // One entry means that the progress was saved once, and the 0 that no row was there yet.
  EXPECT_EQ(rowsAtSaves, std::vector<size_t>{0});
  EXPECT_EQ(rows.Children().size(), 2u);
  EXPECT_EQ(saved("currency_key"), 0);
  EXPECT_EQ(saved("powerupsHint"), hints + 1);
  EXPECT_EQ(saved("powerupsCompass"), compasses + 1);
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
  // The popup shows five keys and ends at x10, but pays only the five that the video adds.
  EXPECT_EQ(UserData::Keys(), keys + 5);
  EXPECT_EQ(TextOf(popup, "textAmount"), "x10");
  EXPECT_EQ(hides, 1);
}

}  // namespace
}  // namespace peel
