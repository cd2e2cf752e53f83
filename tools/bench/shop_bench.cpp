// The frames in which the shop sells: a pack of boosters for keys, and a card pack of the album,
// each confirmed in its popup once a second.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/phone.h"
#include "core/player/balances/wallet.h"
#include "core/save/secure_prefs.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/widgets.h"
#include "engine/ui/controls/button.h"
#include "events/daily_reward/daily_reward_controller.h"
#include "menus/main/main_menu_ui_controller.h"
#include "tutorials/onboarding/steps/card_pack_steps.h"
#include "tutorials/onboarding/steps/special_item_steps.h"

namespace peel {
namespace {

/// Carries out driver commands, as a player's taps, between the measured frames.
void Do(Driver& driver, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) Execute(driver, line);
}

/// Raises the click of the first shown control that the target means.
void Click(std::string_view target) {
  const std::vector<Ref<Node>> found = FindTargets(target);
  if (!found.empty()) found.front()->Get<Button>().onClick.Raise();
}

/// In the shop, with keys for every purchase: `open` opens the popup of the card, whose
/// confirmation is tapped inside a frame; `collect` puts the shop back.
void BuyInTheShop(benchmark::State& state, const std::vector<std::string>& open,
                  std::string_view confirmation, const std::function<void(Driver&)>& collect) {
  const Phone phone;
  Driver driver({.dataFolder = phone.folder,
                 .engine = {.virtualStart = DateTime::UnixEpoch().AddDays(20'000)}});
  Wallet::AddKeys(1'000'000);
  // The lessons of the packs and the album, which would take the taps, were seen before.
  for (const std::string_view lesson :
       {OnBoardingGetEpicPack::PrefsID, OnBoardingGachaCardCollection::PrefsID,
        OnBoardingAssembleCards::PrefsID, OnBoardingEquipSouvenir::PrefsID,
        OnBoardingUpgradeSouvenir::PrefsID}) {
    SecurePrefs::SetBool(lesson, true);
  }
  GoToTheMenu(driver);
  MainMenuUIController::Instance()->SelectShop();
  driver.RunSeconds(2);
  Do(driver, open);

  const int64_t keys = Wallet::Keys();
  MeasureTapFrames(
      state, driver, [confirmation](int) { Click(confirmation); },
      [&] {
        collect(driver);
        Do(driver, open);
      });
  // That each tap bought what it meant to.
  state.counters["keysSpent"] = static_cast<double>(keys - Wallet::Keys());
}

void BuyKeyPack(benchmark::State& state) {
  BuyInTheShop(state, {"tap currencyPackBooster_Hints/buyButton", "step 0.5"},
               "CurrencyPackConfirmationPopup/buttonPurchase", [](Driver& driver) {
                 Do(driver, {"step 1", "tap RewardPopup/content/buttons/okButton", "step 1"});
               });
}
BENCHMARK(BuyKeyPack)->Iterations(600)->Unit(benchmark::kMillisecond);

void BuyCardPack(benchmark::State& state) {
  BuyInTheShop(
      state, {"tap epicGachaCardPack/buttonPurchase", "step 1.5"},
      "GachaPackConfirmationPopup/buttonPurchase", [](Driver& driver) {
        // Torn open (a stroke may come before the pack is ready for it), each card
        // turned, and collected.
        Do(driver, {"step 1"});
        for (int stroke = 0; stroke < 4 && FindTargets("rectRewardHighlightPanel").empty();
             ++stroke) {
          Do(driver, {"press 100 380", "move 260 380", "move 420 380", "release", "step 1.5"});
        }
        Do(driver, {"step 0.5"});
        for (int card = 0; card < 20 && !FindTargets("textRewardRemaining").empty(); ++card) {
          Do(driver, {"tap rectRewardHighlightPanel", "step 1"});
        }
        Do(driver, {"step 2", "tap buttonCollect", "step 1"});
      });
}
BENCHMARK(BuyCardPack)->Iterations(600)->Unit(benchmark::kMillisecond);

/// The login calendar's day, claimed again and again from the menu.
void ClaimLoginReward(benchmark::State& state) {
  const Phone phone;
  Driver driver({.dataFolder = phone.folder,
                 .engine = {.virtualStart = DateTime::UnixEpoch().AddDays(20'000)}});
  GoToTheMenu(driver);
  if (!DailyRewardController::Instance()) {
    state.SkipWithError("the menu holds no login calendar");
    return;
  }
  MeasureTapFrames(
      state, driver,
      [](int tap) {
        const RewardList& days = DailyRewardController::Instance()->Rewards();
        DailyRewardController::Instance()->Claim(*days[tap % days.size()]);
      },
      [&] {
        Do(driver, {"step 1", "tap RewardPopup/content/buttons/okButton", "step 1"});
      });
}
BENCHMARK(ClaimLoginReward)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace peel
