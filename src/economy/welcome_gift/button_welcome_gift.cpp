/*
 * Builds the gift button with its clock and ties it to the controller's countdown. At its start
 * the button takes itself away if there is no controller or nothing to claim. Otherwise it follows
 * two signals: ticks rewrite the clock, and the stop shrinks the button away.
 */
#include "economy/welcome_gift/button_welcome_gift.h"

#include <fmt/core.h>

#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "economy/welcome_gift/welcome_gift_controller.h"
#include "economy/welcome_gift/welcome_gift_ui.h"

namespace peel {

ui::Element WelcomeGiftButton() {
  using namespace ui;
  constexpr Vec2 ClockSize{156, 54};
  const Element time = Line("", style::Caption.Colored(palette::White)).Name("textRemainingTime");
  return IconButton("buttonWelcomeGift", "wrapped-gift", tone::Plum)
      .With(Shape(palette::Ink, radius::Pill)
                .Size(ClockSize)
                .CenteredAt(anchor::Bottom, {0, -space::Tiny})
                .With(time.Fill()))
      .Add<ButtonWelcomeGift>();
}

void ButtonWelcomeGift::OnStart() {
  const Ref<WelcomeGiftController> gift = WelcomeGiftController::Instance();
  if (!gift || !WelcomeGiftController::CanClaim()) return SetActive(false);

  textRemainingTime = ui::PartOf(GetNode(), "textRemainingTime").Get<Text>();
  // Fills the clock without waiting for the first tick, and needs the text found just above.
  ShowRemainingTime(WelcomeGiftController::WaitDuration());
  gift->TimeTick.Connect(this, &ButtonWelcomeGift::ShowRemainingTime);
  gift->TimeStop.Connect(this, &ButtonWelcomeGift::Hide);
  GetNode().Get<Button>().onClick.Connect(this, [] { WelcomeGiftUI::Instance()->Show(); });
}

void ButtonWelcomeGift::ShowRemainingTime(float seconds) {
  const int whole = TruncateToInt(seconds);
  // Ticks come each frame, but the text changes once a second. The initial -1 lets even a first 0
  // through.
  if (std::exchange(shownSeconds, whole) == whole) return;
  textRemainingTime->SetText(fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60));
}

void ButtonWelcomeGift::Hide() {
  // A tap while the button shrinks would open the popup of an offer that has ended.
  GetNode().Get<Button>().SetInteractable(false);
  TweenShortcuts::ScaleOutDeactivate(*this, ui::PopInSeconds);
}

}  // namespace peel
