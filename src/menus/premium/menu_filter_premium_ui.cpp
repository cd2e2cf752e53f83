/*
 * Builds the premium page's filter chips and moves the highlight they share. A click goes to the
 * PremiumPageController above the chip, and Select and Deselect then change the caption and start
 * or stop the slide. Every chip writes to the same image, so only the selected one should be
 * animating it.
 */
#include "menus/premium/menu_filter_premium_ui.h"

#include "core/kit/kit.h"
#include "engine/base/clock.h"
#include "engine/tween/animation_curve.h"
#include "menus/premium/premium_page_controller.h"

namespace peel {

using namespace ui;

namespace {

constexpr float SlideSeconds = 0.25f;

}  // namespace

Element MenuFilterPremiumUI::Chip(const Look& look, const Ref<Image>& sharedImageBg) {
  const Element content =
      Row{Icon(look.icon, IconSize::Small), Line(look.label, style::Body).Name("label")}
          .Gap(space::Tiny)
          .Padding({space::Small, 0});
  return Tappable(std::string("filter") + look.label, content)
      .Stretch()
      .Do([look, &sharedImageBg](Node& node) {
        // The reference is read when this step runs, so the Ref has to be filled and still alive
        // by then.
        node.Add<MenuFilterPremiumUI>(look, sharedImageBg);
      });
}

void MenuFilterPremiumUI::OnWake() {
  GetNode().Get<Button>().onClick.Connect(this, [this] {
    if (!interactable) return;
    PremiumPageController& page = *GetNode().FindInParents<PremiumPageController>();
    page.SelectCategory(*this);
    // Comes after the selection, so that the reset applies to the newly chosen category.
    page.ResetScrollRectContent();
  });
}

void MenuFilterPremiumUI::Select() {
  // A repeated selection ends here and does not restart the slide. The state begins as Idle, so
  // the first call to Select always goes through.
  if (std::exchange(currentState, State::Selected) == State::Selected) return;
  UpdateVisual();
  RestartRoutine(animateButtonBackground, AnimateButtonBackground());
}

void MenuFilterPremiumUI::Deselect() {
  currentState = State::Deselected;
  UpdateVisual();
  // Leaves the highlight where it is; the next chip's slide picks it up from there.
  animateButtonBackground.Stop();
}

// A deselected chip has soft ink, any other the colours that go on its tone.
void MenuFilterPremiumUI::UpdateVisual() const {
  const TextStyle caption = currentState == State::Deselected
                                ? style::Body.Colored(palette::SoftInk)
                                : style::Body.On(look.tone);
  Text& label = PartOf(GetNode(), "label").Get<Text>();
  label.SetColor(caption.color);
  label.SetOutline(caption.outline);
}

Routine MenuFilterPremiumUI::AnimateButtonBackground() {
  const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, SlideSeconds, 1);
  // The last step reaches or passes SlideSeconds, which makes the share 1 and lands the highlight
  // exactly on the chip, even after one long frame.
  for (float seconds = 0; seconds < SlideSeconds; co_await NextFrame()) {
    seconds += Clock::Get().DeltaTime();
    // A share of the way that is left, so it can set out from wherever another slide stopped.
    const float share = Clamp01(curve.Evaluate(seconds));
    // With a share of 0.5, a highlight at 100 heading for 200 moves to 150; at the next frame the
    // share applies to the 50 that are left.
    const auto towards = [share](auto from, auto to) { return from + (to - from) * share; };
    Node& highlight = sharedImageBg->GetNode();
    highlight.SetSize({towards(highlight.Size().x, GetNode().Size().x), highlight.Size().y});
    // The target is read anew each frame, so the slide still ends on the chip if the bar scrolls
    // meanwhile.
    highlight.SetWorldPosition(towards(highlight.WorldPosition(), GetNode().WorldPosition()));
    sharedImageBg->SetColor(towards(sharedImageBg->GetColor(), look.tone.face));
  }
}

}  // namespace peel
