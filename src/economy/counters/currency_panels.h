#pragma once

#include <algorithm>
#include <vector>

#include "core/currency/currency_flights.h"
#include "core/currency/panel_currency.h"
#include "core/enums.h"

namespace peel {

/// How the currency of every counter here looks in flight. One without an entry would never arrive.
std::vector<Currency> AllCurrencies();

/// Only a target: MoneyCurrencyUIController writes the amount, which can outgrow 64 bits.
class PanelMoneyCurrency : public PanelCurrency {
 public:
  std::string_view CurrencyId() const override { return "Money"; }

 protected:
  void Update() override {}
};

class PanelKey : public PanelCurrency {
 public:
  std::string_view CurrencyId() const override { return "Key"; }
  int64_t GetCurrentValue() const override;
};

/// The stock of one power-up.
class PanelPowerupCurrency : public PanelCurrency {
 public:
  explicit PanelPowerupCurrency(PowerupType type) : type(type) {}

  std::string_view CurrencyId() const override { return ToString(type); }
  int64_t GetCurrentValue() const override;

 private:
  PowerupType type;
};

/// A currency's id as a template argument.
template <size_t Size>
struct CurrencyName {
  constexpr CurrencyName(const char (&id)[Size]) { std::copy_n(id, Size, text); }
  char text[Size];
};

/// A target with no balance of its own: its id only chooses the icon that flies to it.
template <CurrencyName Name>
class PanelTargetCurrency : public PanelCurrency {
 public:
  std::string_view CurrencyId() const override { return Name.text; }
  int64_t GetCurrentValue() const override { return 1; }
};

using PanelStarCurrency = PanelTargetCurrency<"Star">;
using PanelCarrotCurrency = PanelTargetCurrency<"Carrot">;
using PanelFirecrackerCurrency = PanelTargetCurrency<"Firecracker">;
using PanelHalloweenCurrency = PanelTargetCurrency<"Halloween">;
using PanelLeafAutumnCurrency = PanelTargetCurrency<"LeafAutumn">;
using PanelLeafCurrency = PanelTargetCurrency<"Leaf">;
using PanelLunarCoinCurrency = PanelTargetCurrency<"LunarCoin">;
using PanelMedalCurrency = PanelTargetCurrency<"Medal">;
using PanelPlanetCurrency = PanelTargetCurrency<"Planet">;
using PanelSnowCurrency = PanelTargetCurrency<"Snow">;
using PanelStarfishCurrency = PanelTargetCurrency<"Starfish">;
using PanelThanksgivingCurrency = PanelTargetCurrency<"Thanksgiving">;
using PanelValentineCurrency = PanelTargetCurrency<"Valentine">;

/// The icon of the currency with that id, as the art set names it. Throws when there is none.
std::string_view CurrencyIconName(std::string_view id);

}  // namespace peel
