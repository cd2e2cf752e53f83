/*
 * A tap reaches SetOn, which raises onValueChanged only after SetOnWithoutNotify has stored the
 * value, switched the mark and raised onStateChanged.
 */
#include "engine/ui/controls/toggle.h"

namespace peel {

void Toggle::SetOn(bool on) {
  if (on == isOn) return;
  SetOnWithoutNotify(on);
  onValueChanged.Raise(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
  if (std::exchange(isOn, on) == on) return;
  if (mark) mark->SetActive(on);
  onStateChanged.Raise();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) SetOn(!isOn);
}

void Toggle::OnWake() {
  if (mark) mark->SetActive(isOn);
}

}  // namespace peel
