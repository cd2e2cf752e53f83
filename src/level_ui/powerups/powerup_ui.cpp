/*
 * Drives one power-up button from the player's stock, which Update polls. With stock the button is
 * enabled and shows the amount; without, linear play picks between video and shop, and the badge
 * gives way to that offer's icon. shouldDoOnEmptyAction tells OnClick what a tap means and tells
 * ShowOffer that the icon is already in place. isForcedDisable stops the polling from switching
 * the button back on. Since the polling repeats, the show and hide methods test a flag first, so
 * their tweens start once per change.
 */
#include "level_ui/powerups/powerup_ui.h"

#include "core/animation/tween_sequences.h"
#include "core/animation/tween_shortcuts.h"
#include "core/levels/level.h"
#include "core/player/user_data.h"
#include "core/theme/art.h"
#include "core/theme/theme.h"
#include "engine/base/clock.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_ui/powerups/powerup_refill.h"
#include "puzzle/game_controller.h"
#include "puzzle/powerups/compass_powerup.h"

namespace peel {
namespace {

/// The Normal book from whose end on a player with keys is sent to the shop rather than to videos.
constexpr int ShopLevel = 4;
constexpr float AmountInSeconds = 0.75f;
constexpr float PulseScale = 1.2f;
constexpr float PulseSeconds = 1.6f;

void SetGrey(Image& image, bool isGrey) {
  image.SetMaterial(isGrey ? Material::Make(Shader::Grayscale) : nullptr);
}

void PopIn(Image& icon) { TweenShortcuts::ScaleIn(icon, ui::PopInSeconds); }
void PopOut(Image& icon) { TweenShortcuts::ScaleOutDeactivate(icon, ui::PopInSeconds); }

}  // namespace

void PowerupUI::OnStart() {
  // Read once, so finishing that book while this component lives does not change the offer.
  isCompletedNormalLevelFour = Level::GetScore(LevelMode::Normal, ShopLevel) > 0;
  view.button->onClick.Connect(this, &PowerupUI::OnClick);
}

void PowerupUI::Update() {
  if (isPauseUIUpdate) return;
  const int owned = UserData::Powerup(powerupType);
  // Rewrites the text only on a change: with amount 2 and 3 owned, exchange returns 2, stores 3
  // and "3" is written. The field starts at 0, as does the text in the built badge.
  if (std::exchange(amount, owned) != owned) view.textAmount->SetText(std::to_string(owned));
  if (amount > 0) {
    if (!isForcedDisable) Enable();
    ShowAmount();
  } else {
    UpdateEmptyState();
  }
  UpdatePulse();
}

void PowerupUI::OnClick() {
  if (!shouldDoOnEmptyAction) {
    // A frozen face can still show a power-up that has been spent.
    if (UserData::Powerup(powerupType) > 0) onPowerupClicked.Raise();
    return;
  }
  switch (onEmptyAction) {
    case OnEmptyAction::WatchAds:
      return PowerupRefill::OfferVideo(*this);
    case OnEmptyAction::ListenAds:
      return ListenForCompass();
    case OnEmptyAction::OpenShop:
      return PowerupRefill::OpenShop();
    case OnEmptyAction::None:
      return;
  }
}

void PowerupUI::ListenForCompass() {
  CompassPowerup& compass = GameController::Instance()->Compass();
  if (powerupType != PowerupType::Compass || compass.IsActive()) return;
  ForceDisable();
  // The callback ignores its bool, so the button is revived whatever the result was.
  compass.TryPowerupOnAdsListened(powerupType, {this, [this](bool) { RevokeForceDisable(); }});
}

// ---- Switching it off

void PowerupUI::Enable() {
  // Only an offer that is in place has an icon to remove. Videos and audio ads share iconAds, so
  // the shop is the one case to tell apart.
  if (std::exchange(shouldDoOnEmptyAction, false) && onEmptyAction != OnEmptyAction::None) {
    PopOut(onEmptyAction == OnEmptyAction::OpenShop ? *view.iconBuy : *view.iconAds);
  }
  view.button->SetInteractable(true);
  SetGrey(*view.iconBackgroundAmount, false);
  SetGrey(*view.iconPowerup, false);
}

void PowerupUI::Disable() {
  view.button->SetInteractable(false);
  SetGrey(*view.iconBackgroundAmount, true);
  SetGrey(*view.iconPowerup, true);
}

void PowerupUI::ForceDisable() {
  // Calls do not nest: after two ForceDisable calls a single revoke switches the button on again.
  if (std::exchange(isForcedDisable, true)) return;
  DisableRVIcon();
  Disable();
}

void PowerupUI::RevokeForceDisable() {
  if (!std::exchange(isForcedDisable, false)) return;
  EnableRVIcon();
  // This also clears the empty state, so without stock the next unpaused Update brings a video or
  // shop offer in afresh.
  Enable();
}

void PowerupUI::DisableRVIcon() { SetGrey(*view.iconAds, true); }
void PowerupUI::EnableRVIcon() { SetGrey(*view.iconAds, false); }

// ---- The empty state

void PowerupUI::UpdateEmptyState() {
  // Chosen anew on each pass in linear play, so the offer follows the keys and the videos left.
  // Otherwise the action last set stays.
  if (GameController::IsLinearFTUEEnabledOnStart()) SetOnEmptyAction(LinearEmptyAction());
  if (onEmptyAction == OnEmptyAction::OpenShop) BuyMode();
  if (onEmptyAction == OnEmptyAction::WatchAds) AdsMode();
}

PowerupUI::OnEmptyAction PowerupUI::LinearEmptyAction() const {
  const bool canBuy = isCompletedNormalLevelFour && PowerupRefill::CanAffordBoosterPack();
  // The shop is also the answer when the videos are used up, even if the player cannot afford a
  // pack.
  return !canBuy && PowerupRefill::HasVideosLeft(powerupType) ? OnEmptyAction::WatchAds
                                                              : OnEmptyAction::OpenShop;
}

void PowerupUI::SetOnEmptyAction(OnEmptyAction action) {
  // Clearing the flag on a change lets ShowOffer run again; otherwise it would return early and
  // leave the old icon up.
  if (std::exchange(onEmptyAction, action) != action) shouldDoOnEmptyAction = false;
}

void PowerupUI::AdsMode() { ShowOffer(*view.iconAds, *view.iconBuy); }
void PowerupUI::BuyMode() { ShowOffer(*view.iconBuy, *view.iconAds); }

void PowerupUI::ShowOffer(Image& icon, Image& otherIcon) {
  if (std::exchange(shouldDoOnEmptyAction, true)) return;
  PopIn(icon);
  // The other icon may still be scaling in or out, and such a tween would go on changing it after
  // it is switched off.
  KillTweens(otherIcon);
  otherIcon.SetActive(false);
  HideAmount();
  if (!isForcedDisable) view.button->SetInteractable(true);
}

// Leaves onEmptyAction alone, so a tap listens only after SetOnEmptyAction(ListenAds). That call
// must come first, because a change of action clears the flag set here.
void PowerupUI::ListenMode() {
  if (shouldDoOnEmptyAction) return;
  Enable();
  EnableRVIcon();
  shouldDoOnEmptyAction = true;
  ShowAudioAdIcon();
}

void PowerupUI::DisabledListenMode() {
  if (isForcedDisable) return;
  shouldDoOnEmptyAction = false;
  ShowAudioAdIcon();
  view.button->SetInteractable(false);
}

void PowerupUI::ShowAudioAdIcon() {
  view.iconAds->SetSprite(ui::IconSprite("headphone"));
  view.iconAds->SetPreserveAspect(true);
  PopIn(*view.iconAds);
}

// ---- The amount

void PowerupUI::ShowAmount() {
  // The flag starts true, as the badge is built visible, so a button that starts with stock plays
  // no entrance.
  if (std::exchange(isShowingAmount, true)) return;
  TweenSequences::ElasticIn(view.badgeAmount, AmountInSeconds);
  for (const Ref<Image>& icon : {view.iconAds, view.iconBuy}) {
    if (icon->IsActive()) PopOut(*icon);
  }
}

void PowerupUI::HideAmount() {
  if (!std::exchange(isShowingAmount, false)) return;
  TweenShortcuts::ScaleOutDeactivate(view.badgeAmount, ui::PopOutSeconds);
}

void PowerupUI::ShowCurrencyAmount() {
  view.textFakeAmount->SetText(std::to_string(amount));
  view.textFakeAmount->SetActive(true);
  view.textAmount->SetActive(false);
}

void PowerupUI::HideCurrencyAmount() {
  view.textFakeAmount->SetActive(false);
  view.textAmount->SetActive(true);
}

// ---- The idle pulse

void PowerupUI::UpdatePulse() {
  if (!isPlayingAnimation || isForcedDisable) return;
  // The wait equals the pulse's length, 1.6 seconds, so pulses follow each other without a rest.
  // It starts at 0, which makes the first pulse immediate.
  if (animationInterval > 0) {
    animationInterval -= Clock::Get().DeltaTime();
    return;
  }
  animationInterval = PulseSeconds;
  if (pulse) return pulse.Restart();
  // Ends a scale tween left over from StopAnimation, which would fight the pulse over the same
  // scale.
  KillTweens(*this);
  pulse = MakeSequence(*this)
              .Append(TweenScale(*this, PulseScale, PulseSeconds / 2).From(1).Ease(Ease::OutSine))
              .Append(TweenScale(*this, 1, PulseSeconds / 2).Ease(Ease::OutSine))
              .Reusable();
}

void PowerupUI::StopAnimation() {
  isPlayingAnimation = false;
  animationInterval = 0;
  pulse.Kill();
  // Must come before the tween back to scale 1, or it would kill that one too.
  KillTweens(*this);
  TweenScale(*this, 1, ui::PopInSeconds);
}

}  // namespace peel
