/*
 * Runs a gift box that pops up near a placed sticker, and the popup that offers its power-up for a
 * rewarded ad. A tap on the box hides it and opens the popup; claiming goes through
 * PayAfterRewardedAd to Pay, which closes this popup and opens the reward popup. When that one has
 * hidden, the reward flies to its power-up button. Two pauses span these steps: ads are held from
 * the popup's opening until its Hide calls back, and the power-up buttons stop updating in Pay
 * until the flight calls back.
 */
#include "level_ui/gift/secret_gift_ui_controller.h"

#include <algorithm>

#include "ads/ad_break/ad_break_controller.h"
#include "ads/blimp/blimp_controller.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/util/screen_utils.h"
#include "economy/popup/reward_popup_controller.h"
#include "level_ui/gift/gift_box.h"
#include "level_ui/gift/power_up_gift.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/powerups/powerup_ui.h"
#include "puzzle/game_controller.h"
#include "shell/app_controller.h"

namespace peel {
namespace {

constexpr const char* VideoPlacement = "giftbox";
constexpr Vec2 CollectButtonPosition{0, 415};

void HoldAds() {
  if (const auto adBreak = AdBreakController::Instance()) adBreak->Pause();
  if (const auto blimp = BlimpController::Instance()) blimp->Pause();
}

void ReleaseAds() {
  if (const auto adBreak = AdBreakController::Instance()) adBreak->Unpause();
  // Under the reward popup the level is paused, and it lets the blimp go on itself.
  if (GameController::Instance()->IsGamePaused()) return;
  if (const auto blimp = BlimpController::Instance()) blimp->Unpause();
}

/// Beside its sticker, but wholly in the open part of the screen, so that no bar, no button down
/// the sides and not the tray covers the box where it lands.
Vec2 OpenPlaceNear(Vec2 stickerPosition) {
  const Vec2 point = VectorUtils::ToScreenPoint(stickerPosition);
  // Converting two points and subtracting them turns a world offset into a screen one, since the
  // camera's own position cancels out.
  const Vec2 half = VectorUtils::ToScreenPoint(stickerPosition + GiftBox::Extent() / 2.0f) - point;
  const Ref<InGameUIController> hud = InGameUIController::Instance();
  if (!hud) return stickerPosition;
  // Shrinks the open area by half a box on each side, so that a centre inside it keeps the whole
  // box in view. With an open width of 0 to 1000 and a half width of 100, centres run from 100 to
  // 900, and a sticker at 950 gets its box at 900.
  const Rect room = hud->OpenScreenRect().Expanded(-half);
  // The box doesn't fit at all. std::clamp needs its lower bound not to exceed the upper one, so
  // this has to return first.
  if (room.IsEmpty()) return stickerPosition;
  return VectorUtils::ToWorldPoint(
      {std::clamp(point.x, room.min.x, room.max.x), std::clamp(point.y, room.min.y, room.max.y)});
}

}  // namespace

void SecretGiftUIController::AddTo(Node& root) {
  View view;
  view.secretGiftBox = GiftBox::Create(root);
  view.popup =
      ui::Popup(root, "SecretGiftPopup",
                {.title = "Secret Gift", .tone = ui::tone::Plum, .closeButton = true},
                ui::Column{
                    PowerUpGiftPicture(),
                    ui::Heading("You found a gift! Is it a hint or a compass?"),
                    ui::VideoButton("buttonClaim", "Open")
                        .Add<ImageShineEffect>()
                        .Into(view.buttonClaim)
                        .Into(view.imageShineEffect),
                    ui::DeclineButton("buttonNoThanks", "No, thanks").Into(view.buttonNoThanks),
                }
                    .Gap(ui::space::Medium));
  // The controller takes the view by value, so the popup and the parts that Into fills in must be
  // there before this.
  view.popup->GetNode().Add<SecretGiftUIController>(view);
}

void SecretGiftUIController::OnWake() {
  view.secretGiftBox->OnClick().Connect(this, &SecretGiftUIController::SecretGiftBox_OnClick);
  view.buttonClaim->onClick.Connect(this, &SecretGiftUIController::ButtonClaim_OnClick);
  view.buttonNoThanks->onClick.Connect(this, &SecretGiftUIController::HideSecretGiftUI);
  view.popup->buttonClose->onClick.Connect(this, &SecretGiftUIController::HideSecretGiftUI);
}

// ---- The box

void SecretGiftUIController::ShowSecretGift(Vec2 stickerPosition, int placedStickersCount) {
  // The last sticker lands after the win, and its box would stand on the finished picture.
  if (GameController::Instance()->HasSimulationCompleted()) return;
  // A second gift while one is still out moves the same box and starts its count afresh.
  isSecretGiftShown = true;
  lastPlacedStickersCount = placedStickersCount;
  view.secretGiftBox->PopUp(OpenPlaceNear(stickerPosition));
}

void SecretGiftUIController::CheckSecretGift(int placedStickersCount) {
  // A box shown at 12 placed stickers is still there at 21 and goes at 22.
  const bool isOverdue =
      placedStickersCount >= lastPlacedStickersCount + PlacedStickersCountInterval;
  if (isSecretGiftShown && isOverdue) HideSecretGift(/*withAnim=*/false);
}

void SecretGiftUIController::HideSecretGift(bool withAnim) {
  isSecretGiftShown = false;
  view.secretGiftBox->Hide(withAnim);
}

void SecretGiftUIController::SecretGiftBox_OnClick() {
  const GameController& level = *GameController::Instance();
  // After the win or with a nested book open the tap does nothing, and the box stays.
  if (!level.HasSimulationCompleted() && !level.CurrentNestedBook()) ShowSecretGiftUI();
}

// ---- The popup

void SecretGiftUIController::ShowSecretGiftUI() {
  HideSecretGift(/*withAnim=*/false);
  // Claiming waits for Show's callback, so a tap while the popup is still coming in can't start
  // the ad.
  view.buttonClaim->SetInteractable(false);
  view.popup->Show({this, [this] {
                      view.buttonClaim->SetInteractable(true);
                      view.imageShineEffect->Play();
                    }});
  HoldAds();
  // The pop-in time is added because the wait counts from here, before the popup has settled.
  view.buttonNoThanks->GetNode().Get<ui::DelayedButton>().RevealAfter(
      ui::PopInSeconds + AppController::Instance()->NoThanksDelay());
}

// The common way out for declining, closing and being paid, so whatever opening the popup starts
// must be ended here.
void SecretGiftUIController::HideSecretGiftUI() {
  view.imageShineEffect->Stop();
  view.popup->Hide({this, ReleaseAds});
  // The overlay goes at once, while the ads wait for Hide's callback.
  view.popup->overlay->SetActive(false);
}

void SecretGiftUIController::ButtonClaim_OnClick() {
  // The gift is drawn in the capture, at the tap and before the ad, so the callback pays what was
  // already settled. Another tap draws again.
  AppController::Instance()->PayAfterRewardedAd(
      VideoPlacement, {this, [this, reward = DrawPowerUpGift()] { Pay(reward); }});
}

void SecretGiftUIController::Pay(const RewardPtr& reward) {
  // SpawnCurrencyEffect resumes these updates from the flight's callback. A new way out of this
  // sequence must resume them too, or the buttons stay frozen.
  InGameUIController::Instance()->PausePowerUpUpdateUI();
  if (const auto adBreak = AdBreakController::Instance()) adBreak->Reset();
  HideSecretGiftUI();

  RewardPopupOptions options({reward});
  options.buttonParentPos = CollectButtonPosition;
  // The level is paused and unpaused under the same owner, this controller, so the two calls must
  // keep matching.
  options.OnBeforeShow = {this, [this] { GameController::Instance()->PauseGame(this); }};
  // The reward pointer is captured by copy, because the parameter is a reference that may be gone
  // when the popup closes.
  options.OnHideComplete = {this, [this, reward](bool /*wasMultiplied*/) {
                              GameController::Instance()->UnpauseGame(this);
                              // The cast result is used unchecked: DrawPowerUpGift must go on
                              // giving power-up rewards, not bundles or currencies.
                              SpawnCurrencyEffect(*reward->As<RewardPowerUpSO>());
                            }};
  RewardPopupController::Instance()->Show(options);
}

// The flight starts where the box's node stands, although the box was hidden when the popup
// opened.
void SecretGiftUIController::SpawnCurrencyEffect(const RewardPowerUpSO& reward) const {
  InGameUIController& hud = *InGameUIController::Instance();
  hud.PowerUp(reward.Type())->ShowCurrencyAmount();
  hud.SpawnRewardPowerUp(reward,
                         VectorUtils::ToScreenPoint(view.secretGiftBox->GetNode().WorldPosition()),
                         reward.Amount(), {&hud, [&hud] { hud.ResumePowerUpUpdateUI(); }});
}

}  // namespace peel
