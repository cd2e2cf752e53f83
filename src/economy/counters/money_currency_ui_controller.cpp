/*
 * Shows the money balance on every live counter and flies coins to them when a reward arrives.
 * Counters register in a static list on waking, and the static operations act on that list. The
 * text is worked out from the stored balance less the amounts held back, so a flight carries no
 * money itself: its end just triggers a fresh reading. Each landing coin pulses the icon and may
 * play a sound, and the end of the flight rearms that sound.
 */
#include "economy/counters/money_currency_ui_controller.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "collections/city/ui/building_shop_popup_ui_controller.h"
#include "core/audio/audio_manager.h"
#include "core/currency/currency_counter.h"
#include "core/currency/currency_effect_controller.h"
#include "core/kit/buttons.h"
#include "core/player/user_data.h"
#include "core/util/number_format.h"
#include "economy/counters/currency_panels.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "level_ui/marks/currency_effect_in_board_controller.h"
#include "menus/main/main_menu_ui_controller.h"
#include "shell/scene_names.h"
#include "store/shop/shop_ui_controller.h"

namespace peel {
namespace {

constexpr float PulseScale = 1.5f;
constexpr float PulseSeconds = 0.25f;
constexpr std::string_view SfxMoneyFinished = "coin";

}  // namespace

ui::Element MoneyCounter() {
  return ui::Tappable("moneyButton", ui::CurrencyCounter<PanelMoneyCurrency>("panelMoney", "coin"))
      .Do([](Node& node) { ui::PartOf(node, "label").SetName("textMoney"); })
      .Add<MoneyCurrencyUIController>();
}

void MoneyCurrencyUIController::OnWake() {
  instances.emplace_back(this);
  panelMoney = GetNode().FindInChildren<PanelMoneyCurrency>();
  moneyButton = GetNode().Get<Button>();
}

void MoneyCurrencyUIController::OnStart() {
  UpdateUI();
  moneyButton->onClick.Connect(this, &MoneyCurrencyUIController::GoToShop);
  // In a level the amount waits for the coins to land.
  if (GetNode().Root().Name() == scenes::Menu) {
    UserData::onMoneyChanged.Connect(this, &MoneyCurrencyUIController::UpdateUI);
  }
}

void MoneyCurrencyUIController::UpdateUI() {
  // With 1000 stored, 200 in fakeReducedMoney and 50 in moneyBeforeTakeOff, the counter shows 750.
  FakeUpdateUI(UserData::Money() - fakeReducedMoney - moneyBeforeTakeOff);
}

void MoneyCurrencyUIController::FakeUpdateUI(const BigInteger& amount) {
  // The pause freezes the text alone; listeners are still told.
  if (!PauseUpdateUI) panelMoney->valueText->SetText(Utils::FormatNumber(amount).Joined());
  OnUpdateUI.Raise();
}

void MoneyCurrencyUIController::UpdateAllUIInstances() {
  // A copy, since a listener may open or close a screen with a counter of its own.
  for (const auto& counter : std::vector(instances)) {
    // Skips a counter that went away while listeners of earlier ones ran.
    if (counter) counter->UpdateUI();
  }
}

void MoneyCurrencyUIController::HideAllInstances() {
  for (const auto& counter : instances) counter->SetActive(false);
}

void MoneyCurrencyUIController::SetInteractable(bool interactable) {
  for (const auto& counter : instances) counter->moneyButton->SetInteractable(interactable);
}

void MoneyCurrencyUIController::AddMoneyWithCurrencyEffect(const BigInteger& amount,
                                                           Vec2 screenPosition,
                                                           Callback<> onComplete) {
  const auto effects = CurrencyEffectController::Instance();
  // Gathered before any flight starts, so that the pending count is complete when the first one
  // lands.
  std::vector<Ref<MoneyCurrencyUIController>> flying;
  if (effects) {
    std::ranges::copy_if(instances, std::back_inserter(flying),
                         [](const auto& counter) { return counter->IsActiveInHierarchy(); });
  }
  if (flying.empty()) return onComplete();
  // Counts the flights still in the air, so that `onComplete` runs once, as the last one lands.
  const auto pending = std::make_shared<size_t>(flying.size());
  for (const auto& counter : flying) {
    // Each flight holds its own copy of this closure, and they share one count. With two active
    // counters it goes from 2 to 1 to 0, and the second arrival calls `onComplete`. The counter
    // refreshes first, so the callback finds its text up to date.
    const auto arrive = [counter, onComplete, pending] {
      counter->OnFlightEnded();
      if (--*pending == 0) onComplete();
    };
    effects->SpawnCurrency(
        amount.ToInt(), screenPosition, counter->panelMoney,
        {.onComplete = {counter.Get(), arrive},
         .onSequenceComplete = {counter.Get(), &MoneyCurrencyUIController::OnCoinLanded}});
  }
}

void MoneyCurrencyUIController::AddMoneyWithCurrencyEffectInBoard(const BigInteger& amount,
                                                                  Vec2 canvasPosition) {
  const auto effects = CurrencyEffectInBoardController::Instance();
  for (const auto& counter : instances) {
    // Without the effect controller nothing flies and the text is left as it is.
    if (!effects || !counter->IsActiveInHierarchy()) continue;
    effects->SpawnCurrency(amount.ToInt(), counter->panelMoney, canvasPosition,
                           CurrencyEffectInBoardController::PlacementBurst(
                               {counter.Get(), &MoneyCurrencyUIController::OnFlightEnded},
                               {counter.Get(), &MoneyCurrencyUIController::OnCoinLanded}));
  }
}

void MoneyCurrencyUIController::OnCoinLanded() {
  Pulsate();
  PlaySFXMoneyFinished();
}

// Reads the balance anew instead of adding the flown amount, so overlapping flights cannot count a
// reward twice. Money that is still held back at this point stays out of view.
void MoneyCurrencyUIController::OnFlightEnded() {
  UpdateUI();
  ResetPlaySFXMoneyFinished();
}

void MoneyCurrencyUIController::Pulsate() {
  // Coins can land faster than a pulse plays. The two tweens take 0.25 seconds each, so coins that
  // land within that half second share one pulse, and the icon does not start growing again from
  // an enlarged scale.
  if (pulsateSequence.IsAlive()) return;
  const Ref<Node> iconMoney = panelMoney->marker;
  pulsateSequence = MakeSequence(*this)
                        .Append(TweenScale(iconMoney, PulseScale, PulseSeconds).Ease(Ease::OutBack))
                        .Append(TweenScale(iconMoney, 1, PulseSeconds).Ease(Ease::OutBack))
                        .Unscaled();
}

void MoneyCurrencyUIController::PlaySFXMoneyFinished() {
  // The exchange sets the flag and returns its former value, so the first coin plays the sound and
  // later ones stay silent until OnFlightEnded clears the flag.
  if (!std::exchange(isSFXMoneyFinishedPlaying, true)) {
    AudioManager::Instance()->Play(SfxMoneyFinished);
  }
}

void MoneyCurrencyUIController::GoToShop() {
  const Ref<ShopUIController> shop = ShopUIController::Instance();
  const auto menu = MainMenuUIController::Instance();
  if (!menu) {
    if (!shop) return;
    shop->Show();
    return shop->ScrollToMoneypacksSection();
  }
  // While the building screen is up, the shop tab is not selected, even if the city shop is
  // absent.
  if (menu->IsBuildingUIActive()) {
    if (const auto cityShop = BuildingShopPopupUIController::Instance()) cityShop->Show();
    return;
  }
  menu->SelectShop();
  if (shop) shop->ScrollToMoneypacksSection();
}

// A missing canvas reads as no override. The getters leave the node unchanged, whereas the setters
// add a canvas when they need one.
bool MoneyCurrencyUIController::CanvasOverrideSorting() const {
  const Canvas* canvas = GetNode().Find<Canvas>();
  return canvas && canvas->OverrideSorting();
}

void MoneyCurrencyUIController::SetCanvasOverrideSorting(bool overrides) {
  GetNode().GetOrAdd<Canvas>().SetOverrideSorting(overrides);
}

int MoneyCurrencyUIController::CanvasSortingOrder() const {
  const Canvas* canvas = GetNode().Find<Canvas>();
  // 0 stands for a counter without a canvas of its own as well as for a canvas whose order is 0.
  return canvas ? canvas->SortingOrder() : 0;
}

void MoneyCurrencyUIController::SetCanvasSortingOrder(int order) {
  GetNode().GetOrAdd<Canvas>().SetSortingOrder(order);
}

}  // namespace peel
