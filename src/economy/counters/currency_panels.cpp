/*
 * Holds the table that ties each currency id to its icon name, and supplies the amounts that the
 * key and power-up panels show. AllCurrencies turns the whole table into sprites for flights,
 * while CurrencyIconName looks up one entry.
 */
#include "economy/counters/currency_panels.h"

#include <stdexcept>

#include "core/player/user_data.h"
#include "core/theme/art.h"
#include "economy/counters/key_currency_ui_controller.h"

namespace peel {
namespace {

struct CurrencyIcon {
  std::string_view id;
  std::string_view icon;
};

constexpr CurrencyIcon Icons[] = {
    {"Money", "coin"},
    {"Key", "key"},
    {"Hint", "light-bulb"},
    {"Compass", "compass"},
    {"Bookmark", "bookmark"},
    {"Star", "star"},
    {"Carrot", "carrot"},
    {"Firecracker", "firecracker"},
    {"Halloween", "jack-o-lantern"},
    {"LeafAutumn", "maple-leaf"},
    {"Leaf", "leaf-fluttering-in-wind"},
    {"LunarCoin", "red-envelope"},
    {"Medal", "sports-medal"},
    {"Planet", "ringed-planet"},
    {"Snow", "snowflake"},
    {"Starfish", "spiral-shell"},
    {"Thanksgiving", "pie"},
    {"Valentine", "heart-with-ribbon"},
};

}  // namespace

std::vector<Currency> AllCurrencies() {
  std::vector<Currency> currencies;
  for (const auto& [id, icon] : Icons) {
    currencies.push_back({std::string(id), ui::IconSprite(icon)});
  }
  return currencies;
}

// Compares whole ids, so "Leaf" does not find "LeafAutumn". The returned view points into the
// constant table and stays valid after the call.
std::string_view CurrencyIconName(std::string_view id) {
  const auto found = std::ranges::find(Icons, id, &CurrencyIcon::id);
  if (found == std::end(Icons))
    throw std::invalid_argument("No currency is called " + std::string(id));
  return found->icon;
}

// During a pause the panel follows the shared KeyCount, which AddKeyInstant can raise without
// touching the stored balance.
int64_t PanelKey::GetCurrentValue() const {
  return KeyCurrencyUIController::PauseUpdateUI ? KeyCurrencyUIController::KeyCount
                                                : UserData::Keys();
}

int64_t PanelPowerupCurrency::GetCurrentValue() const { return UserData::Powerup(type); }

}  // namespace peel
