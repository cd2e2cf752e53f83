#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/base/callback.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace peel {

class PanelCurrency;

/// How one currency looks and sounds in flight. An empty name is no sound.
struct Currency {
  /// Matched against a counter's `CurrencyId`.
  std::string id;
  SpritePtr icon;
  /// Played as the icons burst out, and as each one lands.
  std::string soundReward{};
  std::string soundFinished{};
};

/// What a caller may ask of one flight.
struct FlightOptions {
  /// Called once the whole amount has arrived, and for each icon that lands.
  Callback<> onComplete{};
  Callback<> onSequenceComplete{};
  /// Widens the burst.
  float spreadMultiplier = 1;
  /// From 0 for icons of one size.
  float randomScaleFactor = 0;

  /// Floats "+count" where the icons start, and `information` below it unless that is empty.
  bool showText = false;
  std::string information{};
  /// Of the "+count".
  Color color = Color::White();
  /// How far the texts drift.
  Vec2 positionModifier{0};
};

/// The currency icons under its node, which is on a canvas: they burst out of a point, are pulled
/// into a counter, and credit it as they land. Each fly-in controller keeps one.
class CurrencyFlights : public Component {
 public:
  /// A flight ends on the frame after its last icon lands, or on that very frame.
  enum class Settling { NextFrame, AtOnce };

  explicit CurrencyFlights(std::vector<Currency> currencies,
                           Settling settling = Settling::NextFrame)
      : currencies(std::move(currencies)), settling(settling) {}

  /// The first entry for the counter's currency; null without one, or without a counter.
  Currency* FindCurrency(Ref<PanelCurrency> target);

  /// Flies `count` as `iconsCount` icons from `start`, a point in its node's space.
  void Spawn(const Currency& currency, int count, int iconsCount, Vec2 start,
             Ref<PanelCurrency> target, const FlightOptions& options);
  /// Ends every flight now: the icons go, the counters are credited and the callers are told.
  void CompleteAll();

  bool IsFlying() const { return !effect.empty(); }
  /// How many icons it has made so far.
  int AnimatedObjects() const { return animatedObjects; }

  std::vector<Currency> currencies;

 private:
  struct CurrencyMove;

  void Update() override;
  /// Answers whether the flight is ready to be settled.
  bool Advance(CurrencyMove& flight) const;

  Settling settling;
  // Shared, since a callback may start or end flights while one is being advanced.
  std::vector<std::shared_ptr<CurrencyMove>> effect;
  int animatedObjects = 0;
};

}  // namespace peel
