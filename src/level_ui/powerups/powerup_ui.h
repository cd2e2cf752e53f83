#pragma once

#include "core/enums.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace peel {

class Button;
class Image;
class Text;
namespace ui {
class Element;
}

/// A power-up's button. With stock it shows how many the player owns; without, how to get one more.
/// Its node is also where such rewards fly to.
class PowerupUI : public Component {
 public:
  enum class OnEmptyAction { WatchAds = 0, ListenAds = 1, None = 2, OpenShop = 3 };

  struct View {
    Ref<Button> button;
    Ref<Image> iconPowerup;
    Ref<Node> badgeAmount;
    Ref<Image> iconBackgroundAmount;
    Ref<Image> iconAds;
    Ref<Image> iconBuy;
    Ref<Text> textAmount;
    Ref<Text> textFakeAmount;
  };

  PowerupUI(PowerupType powerupType, View view) : powerupType(powerupType), view(view) {}

  /// A tap with stock.
  Signal<> onPowerupClicked;

  PowerupType Type() const { return powerupType; }
  void OnClick();

  // ---- Switching it off

  /// Also leaves the empty state.
  void Enable();
  void Disable();
  /// Keeps it off, whatever the stock, until that is revoked.
  void ForceDisable();
  void RevokeForceDisable();
  bool IsForceDisabled() const { return isForcedDisable; }
  void DisableRVIcon();
  void EnableRVIcon();

  // ---- The empty state

  OnEmptyAction GetOnEmptyAction() const { return onEmptyAction; }
  void SetOnEmptyAction(OnEmptyAction action);
  void AdsMode();
  void BuyMode();
  /// The offer of an audio ad, which the button never makes by itself.
  void ListenMode();
  void DisabledListenMode();

  // ---- The amount

  void ShowAmount();
  void HideAmount();
  /// Freezes it, and the pulse, while a reward is on its way.
  void PauseUpdateUI() { isPauseUIUpdate = true; }
  void ResumeUpdateUI() { isPauseUIUpdate = false; }
  /// Shows the present amount as a stand-by while the real one moves on, and goes back.
  void ShowCurrencyAmount();
  void HideCurrencyAmount();

  // ---- The idle pulse

  void PlayAnimation() { isPlayingAnimation = true; }
  void StopAnimation();

 protected:
  void OnStart() override;

 private:
  void Update() override;
  void UpdateEmptyState();
  void UpdatePulse();
  OnEmptyAction LinearEmptyAction() const;
  void ShowOffer(Image& icon, Image& otherIcon);
  void ShowAudioAdIcon();
  void ListenForCompass();

  PowerupType powerupType;
  View view;
  OnEmptyAction onEmptyAction = OnEmptyAction::WatchAds;
  Sequence pulse;
  float animationInterval = 0;
  int amount = 0;
  bool isPauseUIUpdate = false;
  bool isShowingAmount = true;
  bool isForcedDisable = false;
  bool isPlayingAnimation = false;
  bool shouldDoOnEmptyAction = false;
  bool isCompletedNormalLevelFour = false;
};

/// "buttonCompass", "buttonHint" or "buttonBookmark", with its PowerupUI and PanelCurrency.
ui::Element PowerupButton(PowerupType type);

}  // namespace peel
