#pragma once

#include "core/currency/currency_flights.h"
#include "core/framework/scene_singleton.h"

namespace peel {

/// Flies what a sticker earned from the page to its counter, on a canvas that the camera draws just
/// above the display.
class CurrencyEffectInBoardController : public SceneSingleton<CurrencyEffectInBoardController> {
 public:
  static constexpr int MaxIcons = 25;
  /// The wide, uneven burst of a placed sticker's earnings.
  static FlightOptions PlacementBurst(Callback<> onComplete, Callback<> onSequenceComplete);

  explicit CurrencyEffectInBoardController(Ref<CurrencyFlights> flights) : flights(flights) {}

  static void AddTo(Node& root);

  /// `position` is in canvas units from the screen's centre. When the target's currency has no
  /// entry, or `count` is 0, nothing flies and nobody is called back.
  void SpawnCurrency(int count, Ref<PanelCurrency> target, Vec2 position,
                     FlightOptions options = {});
  void UpdateSortingLayer(bool isNestedBookActive);
  /// Ends every flight as if it had arrived.
  void UnspawnCurrencies() { flights->CompleteAll(); }

 protected:
  void OnDestroy() override { UnspawnCurrencies(); }

 private:
  Ref<CurrencyFlights> flights;
};

}  // namespace peel
