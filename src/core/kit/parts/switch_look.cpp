/*
 * Draws a toggle from one number that trails its state: enabling snaps it there, so a switch
 * appears settled, and Update slides it after a change.
 */
#include "core/kit/parts/switch_look.h"

#include "core/kit/element.h"
#include "engine/base/clock.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"

namespace peel::ui {

void SwitchLook::OnEnable() {
  toggle = GetNode().Get<Toggle>();
  track = PartOf(GetNode(), "track").Get<Image>();
  knob = PartOf(GetNode(), "knob");
  position = toggle->IsOn() ? 1 : 0;
  Show();
}

void SwitchLook::Update() {
  constexpr float SlideSeconds = 0.1f;
  const float target = toggle->IsOn() ? 1 : 0;
  // MoveTowards stops exactly on the target, so this holds once the slide is over.
  if (position == target) return;
  position = MoveTowards(position, target, Clock::Get().RealDeltaTime() / SlideSeconds);
  Show();
}

void SwitchLook::Show() {
  track->SetColor(Lerp(tone::Grey.face, palette::Green, position));
  knob->SetAnchors({position, 0.5f}, {position, 0.5f});
}

}  // namespace peel::ui
