/*
 * Drives the switches of a strip, which share one background image. A tap on an interactable
 * switch asks the tab controller for its page; Select recolours the label and brings the
 * background here, at once or in a short slide. Deselect stops this switch's own slide, so that it
 * no longer pulls at an image another switch may be moving.
 */
#include "menus/tabs/menu_switch_ui.h"

#include "core/kit/kit.h"
#include "engine/base/clock.h"
#include "engine/tween/animation_curve.h"

namespace peel {

using namespace ui;

namespace {

constexpr Vec2 SwitchSize{236, TouchTarget};
constexpr Vec2 BackgroundSize{236, 112};
constexpr float WellInset = 8;
constexpr float SlideSeconds = 0.25f;
constexpr TextStyle LabelStyle = style::Body.Sized(46);

}  // namespace

void MenuSwitchUI::OnWake() {
  GetNode().Get<Button>().onClick.Connect(this, &MenuSwitchUI::Button_OnClick);
}

void MenuSwitchUI::Button_OnClick() {
  if (interactable) tabController->SelectPage(this);
}

void MenuSwitchUI::Select() {
  if (currentState == State::Selected) return;
  SwitchState(State::Selected);
  UpdateVisual();
  // The slide reads this node's position, so pending layout has to be settled first, or the
  // background could head for a stale place.
  Layouts::Get().Flush();
  // The page last opened gets the background in one step, as a share of 1 leaves no distance; a
  // switch to another page slides.
  if (homePageMenu == HomePageMenuUI::LastOpenedHomePageMenu()) {
    DrawBackgroundNearer(1);
  } else {
    RestartRoutine(animateButtonBackground, SlideRoutine());
  }
}

void MenuSwitchUI::Deselect() {
  SwitchState(State::Deselected);
  UpdateVisual();
  animateButtonBackground.Stop();
}

void MenuSwitchUI::UpdateVisual() const {
  // Only Deselected is grey. Idle and Missed look like Selected: white, with an outline 60% of the
  // way from the switch's colour to Ink.
  const bool isGrey = currentState == State::Deselected;
  label->SetColor(isGrey ? palette::SoftInk : palette::White);
  label->SetOutline(Lerp(colorBg, palette::Ink, 0.6f), isGrey ? 0 : Text::StandardOutline);
}

void MenuSwitchUI::ShowLabel() const { label->SetActive(true); }

void MenuSwitchUI::HideLabel() const { label->SetActive(false); }

void MenuSwitchUI::DrawBackgroundNearer(float share) const {
  Node& background = sharedImageBg->GetNode();
  background.SetLocalPosition(Lerp(background.LocalPosition(), GetNode().LocalPosition(), share));
  sharedImageBg->SetColor(Lerp(sharedImageBg->GetColor(), colorBg, share));
}

Routine MenuSwitchUI::SlideRoutine() {
  const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  for (float elapsed = 0; elapsed < SlideSeconds;) {
    elapsed += Clock::Get().DeltaTime();
    // The share applies to the distance still left, not to the whole. If the curve gives 0.5 and
    // then 0.8, half the way remains and then a tenth, so the background runs ahead of the curve.
    DrawBackgroundNearer(curve.Evaluate(elapsed / SlideSeconds));
    co_await NextFrame();
  }
}

Element ModeSwitch(std::string name, std::string label, HomePageMenuUI::PageMenu page,
                   Color colorBg) {
  constexpr float DotSize = 36;
  const Element face = Stack{
      Line(std::move(label), LabelStyle).Name("label").Fill({space::Tiny, 0}),
      Shape(palette::Red, radius::Pill)
          .Name("notification")
          .Size(Vec2(DotSize))
          .CenteredAt(anchor::TopRight, {-DotSize * 0.75f, -DotSize * 0.75f})
          .Hidden(),
  };
  return Tappable(std::move(name), face.Size(SwitchSize)).Do([page, colorBg](Node& node) {
    // The background is found through the parent, so a switch needs a parent that holds a
    // "sharedImageBg".
    node.Add<MenuSwitchUI>(page, colorBg, PartOf(node, "label").Get<Text>(),
                           PartOf(*node.Parent(), "sharedImageBg").Get<Image>());
  });
}

Element ModeStrip(std::string name, Elements switches) {
  // Three switches give 236 * 3 + 2 * 8 = 724: the switches plus the inset at both ends.
  const float width = SwitchSize.x * static_cast<float>(switches.size()) + 2 * WellInset;
  const Element background = Shape(palette::Sky, radius::Pill)
                                 .Name("sharedImageBg")
                                 .Size(BackgroundSize)
                                 .At(anchor::Left, {WellInset, 0});
  const Element well = Shape(palette::White, radius::Pill).Fill({0, WellInset});
  const Element row = Row{well, background}.With(std::move(switches)).Gap(0);
  return ScrollStrip(std::move(name), row.Padding({WellInset, 0})).Size(width, SwitchSize.y);
}

}  // namespace peel
