#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/component.h"

namespace peel {

class Image;
class Text;

/// Base of every currency counter. It shows the balance less what is still flying towards it, so
/// that the number climbs as the icons land.
class PanelCurrency : public Component {
 public:
  /// Names the currency, which decides what flies here.
  virtual std::string_view CurrencyId() const = 0;
  virtual int64_t GetCurrentValue() const { return 0; }

  /// Empty for a counter that is only a target.
  Ref<Text> valueText;
  /// Where the icons fly to; the counter itself when empty.
  Ref<Node> marker;
  /// The counter's icon. Unless it is set, the first image in the counter is taken at the start.
  Ref<Image> image;
  /// The amount in flight.
  int64_t valueToBeAdded = 0;

 protected:
  void OnStart() override;
  /// Writes the text when the amount to show has changed.
  void Update() override;

 private:
  int64_t lastValue = -1;
};

}  // namespace peel
