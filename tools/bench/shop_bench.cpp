// The frames in which the game sells: a pack of boosters for keys and a card pack of the album in
// the shop, each confirmed in its popup once a second; the login calendar's claim; and the live-ops
// ladder's steps, its paid ones bought through the store's sheet and its free ones taken.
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

/// The control of the first shown widget that the target means, or null; found before the frame
/// of its tap, as the touch's own search is not the game's cost.
Ref<Button> ButtonOf(std::string_view target) {
  const std::vector<Ref<Node>> found = FindTargets(target);
  return found.empty() ? nullptr : found.front()->FindInParents<Button>();
}

/// Collects what a reward popup shows, if one does.
void Collect(Driver& driver) {
  Do(driver, {"step 1"});
  if (!FindTargets("RewardPopup/content/buttons/okButton").empty()) {
    Do(driver, {"tap RewardPopup/content/buttons/okButton", "step 1"});
  }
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
  Ref<Button> button = ButtonOf(confirmation);
  MeasureTapFrames(
      state, driver,
      [&button](int) {
        if (button) button->onClick.Raise();
      },
      [&] {
        collect(driver);
        Do(driver, open);
        button = ButtonOf(confirmation);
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

/// A level-5 player in the menu while the live-ops ladder runs, with its popup open; the ladder's
/// steps in turn, each answered a second later. With `measurePaid` the frames measured are those
/// of a tap on the store's Buy for each paid step, whose sheet opens from the ladder; without,
/// those of taking each free step. The steps of the other kind are taken between.
void ClimbTheLadder(benchmark::State& state, bool measurePaid) {
  constexpr int64_t Start = 1'780'272'000;  // 1 June 2026
  // The collection event runs first, then, after it and a rest, the ladder.
  constexpr int LadderRunsAfterSeconds = 400'000;
  const Phone phone;
  Driver driver(
      {.dataFolder = phone.folder, .engine = {.virtualStart = DateTime::FromUnixSeconds(Start)}});
  Do(driver, {"ready", "open main 5", "ready", "step 3",
              "clock server " + std::to_string(LadderRunsAfterSeconds), "step 3", "tap buttonHome",
              "step 1", "ready", "step 2"});
  if (FindTargets("ProgressiveOfferPopup/safeArea/window").empty()) {
    Do(driver, {"tap floatingButtonV2/button", "step 2"});
  }
  const auto freeStep = [] { return ButtonOf("\"FREE\""); };
  const auto paidStep = [] {
    for (const std::string_view price : {"\"$0.99\"", "\"$2.99\""}) {
      if (Ref<Button> button = ButtonOf(price); button && button->IsInteractable()) return button;
    }
    return Ref<Button>();
  };
  const auto openSheet = [&](Button& step) {
    step.onClick.Raise();
    Do(driver, {"step 1"});
    return ButtonOf("buttonBuy");
  };
  // Readies the next step of the measured kind, taking those of the other kind on the way.
  const auto next = [&]() -> Ref<Button> {
    for (int step = 0; step < 5; ++step) {
      const Ref<Button> free = freeStep();
      const Ref<Button> paid = paidStep();
      if (measurePaid && paid) return openSheet(*paid);
      if (!measurePaid && free && free->IsInteractable()) return free;
      if (free && free->IsInteractable()) {
        free->onClick.Raise();
      } else if (paid) {
        if (const Ref<Button> buy = openSheet(*paid)) buy->onClick.Raise();
        Do(driver, {"step 1"});
      } else {
        break;
      }
      Collect(driver);
    }
    return nullptr;
  };

  Ref<Button> button = next();
  int taken = 0;
  MeasureTapFrames(
      state, driver,
      [&](int) {
        // The store's sheet goes at the tap, and its button with it.
        if (!button) return;
        ++taken;
        button->onClick.Raise();
      },
      [&] {
        Collect(driver);
        button = next();
      });
  state.counters["stepsTaken"] = taken;
}

void BuyOffer(benchmark::State& state) { ClimbTheLadder(state, true); }
// The ladder's two paid steps.
BENCHMARK(BuyOffer)->Iterations(120)->Unit(benchmark::kMillisecond);

void ClaimLadderStep(benchmark::State& state) { ClimbTheLadder(state, false); }
// Its three free ones.
BENCHMARK(ClaimLadderStep)->Iterations(180)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace peel
