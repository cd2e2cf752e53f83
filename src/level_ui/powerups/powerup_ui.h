#pragma once

#include "core/enums.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace peel {

class Button;
class Text;
namespace ui {
class Element;
}

/// A power-up's button, with how many of it the player owns. Its node is also where such rewards
/// fly to.
// Not yet built: the offers without stock, the idle pulse and the stand-by amount. Without stock
// the button is only switched off.
class PowerupUI : public Component {
 public:
  PowerupUI(PowerupType powerupType, Ref<Button> button, Ref<Text> textAmount)
      : powerupType(powerupType), button(button), textAmount(textAmount) {}

  /// A tap with stock.
  Signal<> onPowerupClicked;

  void ForceDisable() { isForcedDisable = true; }
  void RevokeForceDisable() { isForcedDisable = false; }
  void PauseUpdateUI() { isPauseUIUpdate = true; }
  void ResumeUpdateUI() { isPauseUIUpdate = false; }
  void PlayAnimation() {}
  void StopAnimation() {}
  void ShowCurrencyAmount() {}
  void HideCurrencyAmount() {}

 protected:
  void OnStart() override;

 private:
  void Update() override;

  PowerupType powerupType;
  Ref<Button> button;
  Ref<Text> textAmount;
  int amount = -1;
  bool isForcedDisable = false;
  bool isPauseUIUpdate = false;
};

/// "buttonCompass", "buttonHint" or "buttonBookmark", with its PowerupUI and PanelCurrency.
ui::Element PowerupButton(PowerupType type);

}  // namespace peel
