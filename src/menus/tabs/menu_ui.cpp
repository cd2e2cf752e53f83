/*
 * Runs one tab of the main bar: its size, icon, lock, bubble and notification badge. Select and
 * Deselect both go through SwitchState, which changes the layout at once and leaves the pop-in of
 * the selected parts to a routine. A tap asks the controller for the page or, when the tab is not
 * interactable, shows the bubble if there is one. Parts are found by name, so the names in MenuTab
 * and in the constructor must agree.
 */
#include "menus/tabs/menu_ui.h"

#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "core/widgets/bubbles/menu_tab_bubble_ui.h"
#include "engine/ui/layout/layout_element.h"

namespace peel {

using namespace ui;

namespace {

// Four closed tabs and an open one fill a phone.
constexpr float InactiveWidth = 226;
// Together that is 4 * 226 + 338 = 1242 units.
constexpr float ActiveWidth = 338;
/// How far the open tab stands above the bar.
constexpr float Rise = 32;
constexpr float IconHeight = 26;
constexpr float ActiveIconHeight = 50;
constexpr float ActiveIconScale = 1.3f;
constexpr float LabelHeight = 64;
constexpr float BackgroundStartScale = 1.15f;
constexpr float BadgeSeconds = 0.15f;
constexpr std::string_view ComingSoonIcon = "construction";

}  // namespace

// Members are initialised in the order the class declares them, so there indicator has to stay
// ahead of iconImage, iconImage ahead of defaultSprite, and goNotification ahead of
// textNotification.
MenuUI::MenuUI(Node& tab)
    : goBgInactive(PartOf(tab, "idleLabel")),
      bgActive(PartOf(tab, "bgActive")),
      rectMenuLabel(PartOf(tab, "label")),
      goNotification(PartOf(tab, "goNotification")),
      goPadlock(PartOf(tab, "padlock")),
      indicator(PartOf(tab, "icon")),
      iconImage(indicator->Get<Image>()),
      textNotification(goNotification->FindInChildren<Text>()),
      menuTabBubbleUI(tab.FindInChildren<MenuTabBubbleUI>()),
      defaultSprite(iconImage->GetSprite()) {}

void MenuUI::OnWake() {
  GetNode().Get<Button>().onClick.Connect(this, &MenuUI::ButtonMenu_OnClick);
  if (menuTabBubbleUI) {
    // The signal belongs to the class and not to one bubble, so raising it hides this tab's bubble
    // whichever tab the raise is about.
    MenuTabBubbleUI::onShow.Connect(this, [this] { menuTabBubbleUI->InstantHide(); });
  }
}

void MenuUI::SwitchState(State newState) {
  // The exchange stores the new state and hands back the old one. A repeated state changes
  // nothing, while the first Deselect still runs in full because a tab starts as Idle.
  if (std::exchange(currentState, newState) == newState) return;
  const bool isSelected = newState == State::Selected;
  GetNode().Get<LayoutElement>().SetPreferred(Horizontal, isSelected ? ActiveWidth : InactiveWidth);
  iconImage->GetNode().SetAnchoredPosition({0, isSelected ? ActiveIconHeight : IconHeight});
  iconImage->GetNode().SetScale(isSelected ? ActiveIconScale : 1);
  goBgInactive->SetActive(!isSelected);
  // The routine and the tweens are stopped before the parts are hidden; otherwise an earlier
  // selection could bring them back on a tab that has since been closed.
  selecting.Stop();
  for (const Ref<Node>& part : {bgActive, rectMenuLabel}) {
    KillTweens(part);
    part->SetActive(false);
  }
  if (isSelected) selecting = StartRoutine(ShowSelectedRoutine());
}

Routine MenuUI::ShowSelectedRoutine() {
  // Both parts stay hidden for this frame, and a Deselect that comes within it stops the routine
  // before they appear.
  co_await NextFrame();
  TweenShortcuts::ScaleIn(bgActive, PopInSeconds, BackgroundStartScale);
  TweenShortcuts::ScaleIn(rectMenuLabel, PopInSeconds);
}

void MenuUI::SetIsLocked(bool locked) {
  isLocked = locked;
  interactable = !locked;
  iconImage->SetMaterial(locked ? Material::Make(Shader::Grayscale) : nullptr);
  ShowPadlock();
}

void MenuUI::ShowPadlock() const {
  // The padlock goes only with the default icon, so a locked tab with the coming soon icon has
  // none. It depends on both lock and sprite, and has to be refreshed after a change to either.
  goPadlock->SetActive(isLocked && iconImage->GetSprite() == defaultSprite);
}

void MenuUI::ButtonMenu_OnClick() {
  if (interactable) {
    tabController->SelectPage(this);
  } else if (menuTabBubbleUI && !forceNotShowBubble) {
    menuTabBubbleUI->Show();
  }
}

void MenuUI::ChangeToComingSoon() {
  iconImage->SetSprite(IconSprite(ComingSoonIcon));
  ShowPadlock();
}

void MenuUI::ChangeToDefaultSprite() {
  iconImage->SetSprite(defaultSprite);
  ShowPadlock();
}

void MenuUI::SetNotificationVisibility(bool isVisible) {
  // Completed rather than cut off, or a second call would leave the badge half grown.
  CompleteAndKillTweens(goNotification);
  if (goNotification->IsActive() == isVisible) return;
  if (isVisible) {
    TweenShortcuts::ScaleIn(goNotification, BadgeSeconds);
  } else {
    TweenShortcuts::ScaleOutDeactivate(goNotification, BadgeSeconds);
  }
}

void MenuUI::SetNotificationText(std::string_view text) { textNotification->SetText(text); }

// One above the overlay's order. At the largest int the sum stays there instead of overflowing.
void MenuUI::SetSortingOrder(int order) { Canvas::Lift(GetNode(), SaturatingAdd(order, 1)); }

void MenuUI::ResetCanvas() { Canvas::Lower(GetNode()); }

Element MenuTab(std::string name, std::string label, std::string_view icon,
                std::string lockedHint) {
  const auto caption = [&label](const TextStyle& style) {
    return Line(label, style).Height(LabelHeight).Along(anchor::Bottom, {space::Tiny, 18});
  };
  const Element face = Stack{
      Sheet(palette::Plum, radius::Medium)
          .Name("bgActive")
          .Fill({0, -Rise, 0, 0})
          .Pivot(anchor::Bottom)
          .Hidden(),
      Icon(icon).CenteredAt(anchor::Center, {0, IconHeight}),
      Icon("locked", 60).Name("padlock").CenteredAt(anchor::Center, {52, 0}).Hidden(),
      caption(style::Caption.Colored(palette::White)).Name("idleLabel"),
      caption(style::Body.Sized(50).On(tone::Plum)).Name("label").Hidden(),
      Badge("!").Name("goNotification").CenteredAt(anchor::Center, {64, 72}).Hidden(),
  };
  Element tab = Tappable(std::move(name), face.Fill()).Size(InactiveWidth, TabBarHeight);
  // Without a hint no bubble is built, and a tap on the locked tab then does nothing.
  if (!lockedHint.empty()) tab = tab.With(TabBubble("menuTabBubbleUI", std::move(lockedHint)));
  return tab.Do([](Node& node) { node.Add<MenuUI>(node); });
}

}  // namespace peel
