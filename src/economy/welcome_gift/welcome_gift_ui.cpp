/*
 * Builds the gift popup, shows its countdown and pays the gift after a rewarded video. Show pauses
 * the game when the popup starts to appear, and Hide unpauses it from its callback. The
 * controller's signals move the clock and close the popup when the time stops. Claim leads through
 * the video to Pay, which hides the popup, claims inside a Grant and then has the HUD spawn the
 * reward.
 */
#include "economy/welcome_gift/welcome_gift_ui.h"

#include <fmt/core.h>

#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/player/grant.h"
#include "economy/welcome_gift/welcome_gift_controller.h"
#include "engine/ui/inspection.h"
#include "level_ui/gift/power_up_gift.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/popups/staged_popup.h"
#include "puzzle/game_controller.h"
#include "shell/app_controller.h"

namespace peel {
namespace {

using namespace ui;

constexpr const char* VideoPlacement = "welcome_gift";

Element Countdown(Ref<Text>& textRemaining) {
  constexpr Vec2 Size{520, 104};
  return Pill({Icon("stopwatch", IconSize::Small), Line("", style::Body.Colored(palette::White))
                                                       .Name("textRemaining")
                                                       .Grow()
                                                       .Into(textRemaining)})
      .Size(Size);
}

}  // namespace

void WelcomeGiftUI::AddTo(Node& root) {
  View view;
  view.popup = Popup(root, "WelcomeGiftPopup",
                     {.title = "Welcome Gift", .tone = tone::Plum, .closeButton = true},
                     Column{
                         PowerUpGiftPicture().Part("iconGift", view.iconGift),
                         Heading("A free hint or compass to get you started!"),
                         Countdown(view.textRemaining),
                         VideoButton("buttonClaim", "Claim")
                             .Add<ImageShineEffect>()
                             .Into(view.buttonClaim)
                             .Into(view.shineEffectButtonClaim),
                     }
                         .Gap(space::Medium));
  // The Into calls fill `view` as the popup is built, so it can be handed over only afterwards.
  view.popup->GetNode().Add<WelcomeGiftUI>(view);
}

void WelcomeGiftUI::OnStart() {
  view.popup->buttonClose->onClick.Connect(this, &WelcomeGiftUI::Hide);
  view.buttonClaim->onClick.Connect(this, &WelcomeGiftUI::Claim);
  WelcomeGiftController& gift = *WelcomeGiftController::Instance();
  gift.TimeTick.Connect(this, &WelcomeGiftUI::ActualizeRemainingTime);
  // This fires at a claim too, after Pay's own Hide, and also when the time runs out with the
  // popup closed, so Hide is not only called while it is showing.
  gift.TimeStop.Connect(this, &WelcomeGiftUI::Hide);
}

bool WelcomeGiftUI::IsShowing() const { return view.popup->IsShowing(); }

void WelcomeGiftUI::Show() {
  // A second call would stage the popup and pause the game again.
  if (IsShowing()) return;
  ShowStaged(*view.popup).OnStart([this] {
    view.shineEffectButtonClaim->Play();
    // Hide passes the same `this` to UnpauseGame, so the two have to stay matched.
    GameController::Instance()->PauseGame(this);
  });
}

void WelcomeGiftUI::Hide() {
  view.popup->Hide({this, [this] {
                      view.shineEffectButtonClaim->Stop();
                      GameController::Instance()->UnpauseGame(this);
                    }});
}

void WelcomeGiftUI::ActualizeRemainingTime(float seconds) {
  const int whole = TruncateToInt(seconds);
  // Ticks come each frame, whether or not the popup is showing, so the text is rewritten only for
  // a new whole second.
  if (std::exchange(shownSeconds, whole) == whole) return;
  // The default 1500 seconds read "00 : 25 : 00".
  view.textRemaining->SetText(
      fmt::format("{:02} : {:02} : {:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60));
}

void WelcomeGiftUI::Claim() {
  AppController::Instance()->PayAfterRewardedAd(VideoPlacement, {this, &WelcomeGiftUI::Pay});
}

void WelcomeGiftUI::Pay() {
  // Measured before Hide, so that the closing popup can't shift the point where the reward sets
  // out.
  const Vec2 positionIconGift = ScreenRectOf(*view.iconGift).Center();
  view.popup->buttonClose->SetInteractable(false);
  Hide();
  WelcomeGiftController& gift = *WelcomeGiftController::Instance();
  // Then reads the Reward() that Claim draws, so the claim has to be in Give, ahead of it.
  Grant("the welcome gift")
      .Give([&gift] { gift.Claim(); })
      .Then([positionIconGift] {
        // Both are looked up afresh, as either may be gone by now. The gift is claimed even so,
        // and only its flight is skipped.
        const auto hud = InGameUIController::Instance();
        const auto drawn = WelcomeGiftController::Instance();
        if (hud && drawn) {
          hud->SpawnReward(drawn->Reward().get(), positionIconGift, HudPowerUps::RewardsOwnAmount);
        }
      })
      .Commit();
}

}  // namespace peel
