#pragma once

#include "core/currency/currency_flights.h"
#include "core/currency/panel_currency.h"
#include "core/framework/scene_singleton.h"

namespace peel {

/// Flies earned currency from a point of the screen into its counter, above the scene's popups.
/// Grant the currency first: the counter holds back what is in flight.
class CurrencyEffectController : public SceneSingleton<CurrencyEffectController> {
 public:
  static constexpr int SortingOrder = 5000;

  explicit CurrencyEffectController(Ref<CurrencyFlights> flights) : flights(flights) {}

  /// Flies the target's own currency. When it has no entry, or `count` is 0, nothing flies and
  /// nobody is called back.
  void SpawnCurrency(int count, Vec2 screenPoint, Ref<PanelCurrency> target,
                     const FlightOptions& options = {});
  /// The same with any look.
  void Spawn(const Currency& currency, int count, Vec2 screenPoint, Ref<PanelCurrency> target,
             FlightOptions options = {});

  /// Makes one more currency flyable.
  void AddCurrency(Currency currency) { flights->currencies.push_back(std::move(currency)); }
  const CurrencyFlights& Flights() const { return *flights; }

  /// How many icons stand for an amount.
  static int IconCountFor(int count);

 private:
  Ref<CurrencyFlights> flights;
};

/// Adds the controller, which knows "Money", "Key", "Hint", "Compass" and "Bookmark".
CurrencyEffectController& AddCurrencyEffects(Node& root);

}  // namespace peel
