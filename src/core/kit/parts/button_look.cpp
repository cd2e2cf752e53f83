/*
 * Eases a button's body between its resting scale and a slightly flattened one, and its Chunk
 * towards grey once the button has been off for a while. Update drives both in real time through
 * the references that OnWake fetched; disabling resets the squash and the count of seconds.
 */
#include "core/kit/parts/button_look.h"

#include "core/kit/parts/chunk.h"
#include "engine/base/clock.h"
#include "engine/ui/controls/button.h"

namespace peel::ui {
namespace {

constexpr Vec2 SquashedScale{0.96f, 0.9f};
constexpr float SquashSeconds = 0.06f;

// Screens switch buttons off while they pop in and out; waiting keeps those from flashing grey.
constexpr float GreyingStarts = 0.4f;
constexpr float GreyingEnds = 0.5f;

}  // namespace

void ButtonLook::OnWake() {
  button = GetNode().Get<Button>();
  chunk = GetNode().Find<Chunk>();
}

void ButtonLook::OnDisable() {
  if (body) Squash(0);
  secondsOff = 0;
}

void ButtonLook::Update() {
  const float seconds = Clock::Get().RealDeltaTime();
  // A button that is switched off under a held finger springs back.
  const bool isPressed = button->IsPressed() && button->IsInteractable();
  Squash(MoveTowards(squash, isPressed ? 1 : 0, seconds / SquashSeconds));

  const bool isOff = greysOut && !button->Interactable();
  // One frame switched on starts the count anew; at 0.45 seconds the Chunk is half grey.
  secondsOff = isOff ? secondsOff + seconds : 0;
  if (chunk) chunk->SetGreyness(InverseLerp(GreyingStarts, GreyingEnds, secondsOff));
}

void ButtonLook::Squash(float amount) {
  if (std::exchange(squash, amount) == amount) return;
  body->SetScale(restScale * Lerp(Vec2(1), SquashedScale, squash));
}

}  // namespace peel::ui
