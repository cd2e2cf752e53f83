/*
 * Builds the key counters and keeps them in step through one shared KeyCount. Each counter joins a
 * static list when it wakes and leaves it when destroyed, and the static operations walk that
 * list. Changes to the stored keys arrive through UserData's signals and are read into KeyCount
 * unless updates are paused. Rewards can instead be added to KeyCount directly, with or without a
 * flight of icons.
 */
#include "economy/counters/key_currency_ui_controller.h"

#include "core/currency/currency_counter.h"
#include "core/currency/currency_effect_controller.h"
#include "core/kit/buttons.h"
#include "core/player/user_data.h"
#include "economy/counters/currency_panels.h"
#include "economy/gem_icon.h"
#include "engine/ui/controls/button.h"
#include "menus/main/main_menu_ui_controller.h"
#include "shell/app_controller.h"
#include "store/shop/shop_ui_controller.h"

namespace peel {

ui::Element KeyCounter() {
  return ui::Tappable("keyButton", ui::CurrencyCounter<PanelKey>("panelKey", "key"))
      .Do([](Node& node) { ui::PartOf(node, "label").SetName("textKeys"); })
      .Add<KeyCurrencyUIController>();
}

void KeyCurrencyUIController::OnWake() {
  instances.emplace_back(this);
  panelKey = GetNode().FindInChildren<PanelKey>();
  keyButton = GetNode().Get<Button>();
  // Taken on waking, before OnStart can put the gem in its place, so that RefreshIcon can return
  // to the key.
  defaultSprite = panelKey->image->GetSprite();
}

void KeyCurrencyUIController::OnStart() {
  UserData::onKeysAdded.Connect(this, &KeyCurrencyUIController::FetchPrefs);
  UserData::onKeysReduced.Connect(this, &KeyCurrencyUIController::FetchPrefs);
  keyButton->onClick.Connect(this, &KeyCurrencyUIController::GoToShop);
  RefreshIcon();
  ReadKeyCount();
}

bool KeyCurrencyUIController::IsLinearFtueEnabled() { return UserData::IsLinearFtueEnabled(); }

void KeyCurrencyUIController::ReadKeyCount() {
  // A balance of 10 with 3 held back gives 7. Saturation keeps an extreme result at the limit of
  // the type instead of wrapping round.
  KeyCount = SaturatingSubtract(UserData::Keys(), fakeReducedKeys);
}

void KeyCurrencyUIController::FetchPrefs() {
  if (!PauseUpdateUI) ReadKeyCount();
}

void KeyCurrencyUIController::UpdateAllUIInstances() {
  for (const auto& counter : instances) counter->FetchPrefs();
}

void KeyCurrencyUIController::Refresh() {
  for (const auto& counter : instances) {
    if (counter->IsActiveInHierarchy()) counter->RefreshIcon();
  }
}

void KeyCurrencyUIController::RefreshIcon() {
  panelKey->image->SetSprite(IsLinearFtueEnabled() ? GemIcon() : defaultSprite);
}

void KeyCurrencyUIController::HidePanel() {
  // Hidden counters stay in the list, so ShowPanel can bring each of them back.
  for (const auto& counter : instances) counter->SetPanelShown(false);
}

void KeyCurrencyUIController::SetPanelShown(bool shown) {
  SetActive(shown);
  keyButton->SetInteractable(shown);
}

void KeyCurrencyUIController::AddKeyInstant(int64_t amount) {
  KeyCount = SaturatingAdd(KeyCount, amount);
}

void KeyCurrencyUIController::AddKeyWithCurrencyEffect(int64_t amount, Vec2 screenPosition) {
  // Comes before the early return, so the count rises even when no icons fly.
  AddKeyInstant(amount);
  const auto effects = CurrencyEffectController::Instance();
  if (!effects || AppController::Instance()->HidePanelKeys()) return;
  // Limits the flight alone: 5,000,000,000 keys fly as 2,147,483,647 and a negative amount as 0,
  // while KeyCount has received the full amount.
  const auto count = static_cast<int>(std::clamp<int64_t>(amount, 0, INT32_MAX));
  for (const auto& counter : instances) {
    if (counter->IsActiveInHierarchy()) {
      effects->SpawnCurrency(count, screenPosition, counter->panelKey);
    }
  }
}

void KeyCurrencyUIController::GoToShop() {
  // The menu has its own shop tab and takes precedence; without a menu the standalone shop opens,
  // if there is one.
  if (const auto menu = MainMenuUIController::Instance()) {
    menu->SelectShop();
    menu->ScrollToShopKeypacksSection();
  } else if (const Ref<ShopUIController> shop = ShopUIController::Instance()) {
    shop->Show();
    shop->ScrollToKeypacksSection();
  }
}

}  // namespace peel
