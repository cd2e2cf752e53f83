/*
 * Plays the opening of a paid chest and shows what was in it. GivePrizes rolls and grants the
 * prizes and has to run before Show, which only animates the stored result: the chest pops in,
 * shakes, bursts open and gives way to the window with the prizes. From there Collect hides the
 * popup, while a watched video grants the same prizes again and hides it after a short delay. The
 * popup is reused, so each opening and closing step also undoes what the last run left behind.
 */
#include "menus/premium/premium_chest_popup_ui_controller.h"

#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/player/user_data.h"
#include "economy/popup/popup_prize_ui.h"
#include "engine/base/random.h"
#include "engine/render/particles/particle_presets.h"
#include "engine/ui/ui_particles.h"
#include "menus/premium/double_prize_ui_button.h"
#include "platform/orvo_analytics.h"
#include "shell/sound_controller.h"
#include "shell/tib_controller.h"

namespace peel {

using namespace ui;

namespace {

constexpr float ChestSize = 640;
constexpr float ConfettiHeight = 900;
constexpr Vec2 PrizeIconSize{IconSize::Large};
constexpr float PrizeScale = 1.25f;
// One cell for each kind that Roll can return, hints and compasses. A further kind needs a further
// cell, or the lookup with at() throws.
constexpr int PrizeKinds = 2;

constexpr float PopInChestSeconds = 0.65f;
constexpr float PopInAmplitude = 0.25f;
constexpr float ShakeDegrees = 17;
constexpr float ShakeSeconds = 1;
constexpr Punch ShakePunch{.vibrato = 9};
/// When the eased shake is three quarters through.
constexpr float OpenAfterSeconds = 0.84f;
constexpr float BurstScale = 0.5f;
constexpr float BurstSeconds = 0.2f;
constexpr Punch BurstPunch{.vibrato = 5};
constexpr float ConfettiDelay = 0.35f;
constexpr float ConfettiSeconds = 0.5f;
constexpr float PrizeDelay = 0.25f;
constexpr float DoubledSeconds = 1.5f;

// The chest starts hidden, and so do its rays and confetti, which OpenChest and OpenRoutine turn
// on in their turn.
Element Chest(PremiumChestPopupUIController::View& view) {
  const Element confetti =
      Element("confettiParticle").Size(Vec2(0)).Hidden().Do([&view](Node& node) {
        view.confettiParticle =
            UiParticles::AddTo(node, particle_presets::ConfettiBurst(ConfettiHeight));
      });
  return Stack{
      Rays(ChestSize * 2).Name("chestOpenedAddons").Hidden().Into(view.chestOpenedAddons),
      Picture(ArtSprite("chest/closed"), Vec2(ChestSize)).Name("chestImage").Into(view.chestImage),
      confetti}
      .Name("chest")
      .Size(Vec2(ChestSize))
      .Hidden()
      .Into(view.chest);
}

}  // namespace

void PremiumChestPopupUIController::AddTo(Node& menu, const PremiumChest& contents) {
  View view;
  // Into is called once per cell and collects them in order, so prize i is shown in cell i.
  const auto cell = [&view](int) {
    return PopupPrize().Size(PopupPrizeSize * PrizeScale).Hidden().Into(view.popupPrizeUIs);
  };
  view.popup = Popup(
      menu, "PremiumChestPopup", {.title = "You found", .tone = tone::Plum, .closeButton = true},
      Column{
          Stack{Rays(ChestSize), Row(Repeat(PrizeKinds, cell)).Gap(space::Medium)}.Height(
              ChestSize * 0.8f),
          VideoButton("doubleClaimButton", "Claim x2")
              .Add<ImageShineEffect>(ShineOptions{.playOnAwake = true})
              .Add<DoublePrizeUIButton>()
              .Into(view.doublePrizeButton),
          PrimaryButton("collectButton", "Collect")
              .Add<ImageShineEffect>()
              .Into(view.collectButton)
              .Into(view.collectShineEffect),
      });
  // Built on the popup's node and not inside the window, so the chest can play while the window is
  // still inactive.
  Chest(view).Build(view.popup->GetNode());
  view.popup->GetNode().Add<PremiumChestPopupUIController>(view, contents);
}

void PremiumChestPopupUIController::OnWake() {
  using Self = PremiumChestPopupUIController;
  view.collectButton->onClick.Connect(this, &Self::Hide);
  view.popup->buttonClose->onClick.Connect(this, &Self::Hide);
  view.doublePrizeButton->onFinishedWatchingAd.Connect(this, &Self::OnDoublePrize);
}

void PremiumChestPopupUIController::GivePrizes() {
  // Kept in the member because Show, ShowPrizes and OnDoublePrize all have to work on the same
  // roll.
  prizes = contents.Roll(Random::Shared());
  GrantPrizes();
}

void PremiumChestPopupUIController::Show() {
  // Collect is the way out; the close button appears only briefly in OnDoublePrize.
  view.popup->buttonClose->SetActive(false);
  view.collectShineEffect->Play();
  RestartRoutine(opening, OpenRoutine());
  OrvoAnalytics::EconomyEvent({.purchaseName = "premium_chest",
                               .spentProducts = UserData::GetAccumulatedConsumedKeys(),
                               .receivedProducts = UserData::GetAccumulatedProducts(true)});
}

// Adds the full set on every call, so each call is one more helping: one from GivePrizes and one
// from OnDoublePrize.
void PremiumChestPopupUIController::GrantPrizes() const {
  for (const auto& [type, count] : prizes) UserData::AddPowerup(type, count);
}

Routine PremiumChestPopupUIController::OpenRoutine() {
  view.popup->overlay->SetActive(true);
  view.chest->SetActive(true);
  // Back to nothing and to the closed picture, since an earlier opening left the chest at full
  // size and open.
  view.chest->SetScale(0);
  view.chestImage->SetSprite(ArtSprite("chest/closed"));
  co_await TweenShortcuts::FadeIn(view.popup->overlay, DimmerOpacity, PopInSeconds)
      .Ease(Ease::InQuint);
  // Unscaled, so the chest pops in at the same speed whatever the game's time scale.
  co_await TweenScale(view.chest, 1.0f, PopInChestSeconds)
      .Ease(Ease::OutElastic, PopInAmplitude)
      .Unscaled();

  const Sequence shake =
      MakeSequence(this)
          .Append(PunchRotation(view.chestImage, ShakeDegrees, ShakeSeconds, ShakePunch))
          .Ease(Ease::InSine)
          .Unscaled();
  // The shake lasts 1 second but is cut at 0.84, where the InSine ease has reached 1 - cos(0.84 x
  // 90°), about 0.75.
  co_await WaitRealSeconds(OpenAfterSeconds);
  // Killed before the chest opens, or the shake would go on turning the image that OpenChest sets
  // straight.
  shake.Kill();
  OpenChest();

  // At normal time scale the prizes follow 0.35 + 0.5 + 0.25 = 1.1 seconds after the chest opens.
  co_await WaitSeconds(ConfettiDelay);
  view.confettiParticle->SetActive(true);
  view.confettiParticle->Play();
  co_await WaitSeconds(ConfettiSeconds);
  co_await WaitRealSeconds(PrizeDelay);
  ShowPrizes();
}

void PremiumChestPopupUIController::OpenChest() const {
  view.chestImage->SetSprite(ArtSprite("chest/open"));
  // The shake was stopped midway and may have left the image tilted.
  view.chestImage->GetNode().SetRotation(0);
  PunchScale(view.chest, BurstScale, BurstSeconds, BurstPunch);
  view.chestOpenedAddons->SetActive(true);
  SoundController::PlayOpenChestSFX();
}

void PremiumChestPopupUIController::ShowPrizes() const {
  view.chest->SetActive(false);
  view.chestOpenedAddons->SetActive(false);
  view.confettiParticle->SetActive(false);
  // Hide switched this off, so without it the buttons would be dead from the second chest on.
  view.popup->group->SetInteractable(true);
  view.popup->window->SetActive(true);
  // Cells past the last prize stay hidden: three hints are one entry and fill one cell with a
  // count of 3.
  for (size_t i = 0; i < prizes.size(); ++i) {
    const char* icon = prizes[i].type == PowerupType::Hint ? "light-bulb" : "compass";
    view.popupPrizeUIs.at(i)->Show(IconSprite(icon), PrizeIconSize, prizes[i].count, {});
  }
  // The window has to be active and its cells filled before it grows into view.
  TweenShortcuts::ScaleIn(view.popup->window, PopInSeconds);
}

void PremiumChestPopupUIController::OnDoublePrize() {
  GrantPrizes();
  for (size_t i = 0; i < prizes.size(); ++i) {
    // The first helping was granted by GivePrizes, so a prize of 2 now reads 4, the total the
    // player received.
    view.popupPrizeUIs.at(i)->UpdateQuantity(prizes[i].count * 2);
  }
  // Saved after the second grant, so that the progress written includes it.
  TibController::Instance()->SaveProgress();

  Button& cancelButton = *view.popup->buttonClose;
  // The close button is shown only to shrink away, so it must not take a tap meanwhile.
  cancelButton.SetInteractable(false);
  cancelButton.SetActive(true);
  // An earlier shrink may have left the button small, and this one has to start from full size.
  cancelButton.GetNode().SetScale(1);
  TweenShortcuts::ScaleOutDeactivate(cancelButton, PopInSeconds);
  // Leaves the doubled counts on screen for 1.5 seconds. The handle is kept so that Hide can
  // cancel the call if the player collects sooner.
  delayedHide = DelayedCall(this, DoubledSeconds, [this] { Hide(); }).Unscaled(false);
}

void PremiumChestPopupUIController::Hide() {
  // Or it could close the next chest.
  delayedHide.Kill();
  // Blocks further taps on Collect or the video while the window shrinks.
  view.popup->group->SetInteractable(false);
  // The shine, overlay and cells are put away only once the window is gone, so that nothing
  // vanishes from it while it is still in view.
  TweenShortcuts::ScaleOutDeactivate(view.popup->window, PopInSeconds).OnComplete([this] {
    view.collectShineEffect->Stop();
    view.popup->overlay->SetActive(false);
    // A later chest may hold fewer kinds, and a cell left showing would display an old prize.
    for (const Ref<PopupPrizeUI>& cell : view.popupPrizeUIs) cell->Hide();
  });
}

}  // namespace peel
