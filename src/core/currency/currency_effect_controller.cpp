/*
 * Turns a request to fly currency into a flight. SpawnCurrency finds the entry for the target's
 * currency and hands it to Spawn, which picks the icon count and converts pixels to canvas units
 * before CurrencyFlights takes over.
 */
#include "core/currency/currency_effect_controller.h"

#include "core/kit/containers.h"
#include "core/player/user_data_hooks.h"
#include "core/theme/art.h"
#include "engine/ui/canvas.h"

namespace peel {

int CurrencyEffectController::IconCountFor(int count) {
  if (count <= 10) return count;
  // The count drops from 10 icons for 10 to 5 for 11. Icons carry whole shares: 47 flies as 5
  // icons of 9, and the 2 left over are credited when the flight is cleared.
  if (count <= 50) return 5;
  if (count <= 90) return 9;
  if (count <= 150) return 15;
  return count <= 200 ? 20 : 25;
}

void CurrencyEffectController::SpawnCurrency(int count, Vec2 screenPoint, Ref<PanelCurrency> target,
                                             const FlightOptions& options) {
  Currency* currency = flights->FindCurrency(target);
  if (!currency) return;
  // The linear first-time flow presents keys as gems.
  if (currency->id == "Key" && UserDataHooks::Get().isLinearFtueEnabled()) {
    currency->icon = ui::IconSprite("gem-stone");
  }
  Spawn(*currency, count, screenPoint, target, options);
}

void CurrencyEffectController::Spawn(const Currency& currency, int count, Vec2 screenPoint,
                                     Ref<PanelCurrency> target, FlightOptions options) {
  // Here the burst is measured in pixels, and the flights work in canvas units.
  options.spreadMultiplier /= Canvas::ScaleFactor();
  // The start point is converted to the flights' own node, because the icons are placed by local
  // position.
  flights->Spawn(currency, count, IconCountFor(count),
                 ScreenToLocal(flights->GetNode(), screenPoint), target, options);
}

CurrencyEffectController& AddCurrencyEffects(Node& root) {
  const auto entry = [](std::string id, std::string_view icon) {
    return Currency{std::move(id), ui::IconSprite(icon), "click", "coin"};
  };
  Node& node = ui::ScreenCanvas("CurrencyEffectController", CurrencyEffectController::SortingOrder)
                   .Build(root);
  // The flights are added first, as the controller holds a reference to them. The ids must equal
  // what the panels return from CurrencyId(), or SpawnCurrency finds no entry.
  return node.Add<CurrencyEffectController>(node.Add<CurrencyFlights>(
      std::vector{entry("Money", "coin"), entry("Key", "key"), entry("Hint", "light-bulb"),
                  entry("Compass", "compass"), entry("Bookmark", "bookmark")}));
}

}  // namespace peel
