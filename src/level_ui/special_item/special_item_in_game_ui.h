#pragma once

#include <optional>

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace peel {

struct SpecialItemSO;

/// The equipped souvenir as a level shows it. This plain kind is only its picture; the others add
/// how far its next bonus is, or what it gives.
class SpecialItemInGameUI : public Component {
 public:
  /// The widget of that souvenir's kind, as a new child of `parent`.
  static SpecialItemInGameUI& Create(Node& parent, const SpecialItemSO& item);

  /// Shows the perk's count. Only when that is full does a bonus play, and then `onComplete`.
  virtual void UpdateUI(Callback<> /*onComplete*/) {}
  /// Told when the compass appears and when it is switched off.
  virtual void SetActiveParticle(bool /*isActive*/) {}
  void HandlePulsate(bool shouldPulsate);

 private:
  std::optional<Vec2> originalScale;
};

}  // namespace peel
