/*
 * Lays out the settings popup and gathers references to its parts in one view for the code that
 * runs it. Each helper builds a section and, through Into, names the fields of the view that its
 * elements fill. No click is connected here. The preference buttons all start out green with a
 * tick, and ButtonSetting::Show must be called to make them match the stored settings.
 */
#include "menus/settings/settings_view.h"

#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "menus/settings/caution_popup_window.h"

namespace peel {

using namespace ui;

namespace {

constexpr float MarkSeconds = 0.15f;
constexpr Vec2 ToggleSize{220, 210};
// Wider than the button by 60, which leaves room for a label longer than the button and keeps
// neighbouring buttons apart.
constexpr float ToggleWidth = 280;
constexpr float ToggleIconSize = 128;
constexpr float MarkDiscSize = 84;
// Leaves a rim of 19 around the glyph in its disc: (84 - 46) / 2.
constexpr float MarkSize = 46;
constexpr Vec2 PairedSize{410, 144};
constexpr Vec2 CopySize{200, 96};
// The caution window opens while the settings are still up, so it has to sort above them.
constexpr int CautionSortingOrder = PopupSortingOrder + 10;

Element Preference(std::string name, std::string label, std::string_view icon, Ref<Button>& button,
                   ButtonSetting& look) {
  // The disc is centred just inside the button's top right corner; the negative offset moves it
  // left and down. Only the glyph in it is kept in the look, as that is the part that changes.
  const Element mark = Shape(palette::Ink, radius::Pill)
                           .Size(Vec2(MarkDiscSize))
                           .CenteredAt(anchor::TopRight, Vec2(-space::Tiny))
                           .With(Symbol("check", MarkSize).Name("iconMark").Into(look.iconMark));
  // One element fills two references: the button for its clicks and the coloured chunk for its
  // tone. The label stands outside the button and isn't part of it.
  return Column{ButtonWith(std::move(name), tone::Green, ToggleSize, Icon(icon, ToggleIconSize))
                    .With(mark)
                    .Into(button)
                    .Into(look.imageBackground),
                Line(std::move(label), style::Body)}
      .Gap(space::Tiny)
      .Width(ToggleWidth);
}

Element Preferences(SettingsView& view) {
  return Row{
      Preference("buttonSound", "Sound", "speaker-high-volume", view.buttonSound,
                 view.buttonSettingSound),
      Preference("buttonVibration", "Vibration", "vibration-mode", view.buttonVibration,
                 view.buttonSettingVibration),
      Preference("buttonAnimation", "Animation", "sparkles", view.buttonAnimation,
                 view.buttonSettingAnimation),
  };
}

Element Action(std::string name, std::string label, const Tone& tone, std::string_view icon) {
  return ColorButton(std::move(name), std::move(label), tone, icon).Size(PairedSize);
}

Element Cloud(SettingsView& view) {
  return Panel({
      Row{Icon("cloud", IconSize::Small), Body("Your progress in the cloud")},
      Row{Action("buttonSave", "Save", tone::Sky, "outbox-tray").Into(view.buttonSave),
          Action("buttonLoad", "Load", tone::Sky, "inbox-tray").Into(view.buttonLoad)},
  });
}

// Two columns, filled in the order of the list. The privacy button starts hidden and is turned on
// by the controller where consent applies. The last button fills both a button and a text
// reference, since its label changes with its state.
Element Actions(SettingsView& view) {
  return Grid(
      2, PairedSize,
      {
          Action("buttonProfile", "Profile", tone::Plum, "cat-face").Into(view.buttonProfile),
          Action("buttonFeedback", "Feedback", tone::Plum, "love-letter").Into(view.buttonFeedback),
          Action("buttonPrivacy", "Privacy", tone::Plum, "locked")
              .Hidden()
              .Into(view.buttonPrivacy),
          // The store restores purchases by itself, so this one has nothing to do.
          Action("buttonRestorePurchase", "Restore", tone::Plum, "shopping-bags"),
          Action("buttonConnectFacebook", "connect", tone::Sky, "link")
              .Into(view.buttonConnectFacebook)
              .Into(view.textButtonFacebook),
      });
}

Element PlayerId(SettingsView& view) {
  // A width of 0 with Grow makes the ID take whatever the copy button leaves of the row, so a long
  // ID can't push the button out.
  return Row{
      Line("", style::Caption).Name("textUserID").AlignLeft().Width(0).Grow().Into(view.textUserID),
      ColorButton("buttonCopyUserID", "Copy", tone::Orange)
          .Size(CopySize)
          .Into(view.buttonCopyUserID)}
      .Name("rectUserID")
      .Padding({space::Medium, 0})
      .Stretch()
      .Into(view.rectUserID);
}

}  // namespace

void ButtonSetting::Show(bool isActive, bool animate) const {
  // Tone and glyph change together, so the state can be told without relying on colour.
  imageBackground->SetTone(isActive ? tone::Green : tone::Grey);
  iconMark->SetSprite(ArtSprite(isActive ? "check" : "close"));
  if (animate) TweenShortcuts::ScaleIn(iconMark, MarkSeconds);
}

SettingsView BuildSettingsView(Node& parent) {
  SettingsView view;
  // The view's references are filled while the popup is being built, so none of them may be used
  // before this statement is done.
  view.popup =
      Popup(parent, "SettingsPopup", {.title = "Settings", .tone = tone::Sky, .closeButton = true},
            Column{
                Preferences(view),
                Cloud(view).Stretch(),
                Actions(view),
                PlayerId(view),
                QuietButton("buttonDeleteAccount", "Delete account", tone::Red.lip)
                    .Into(view.buttonDeleteAccount),
            });
  // Made under the same parent as the settings popup, not inside it, so it has its own place in
  // the sorting order.
  view.cautionPopupWindow = CautionPopupWindow::Create(parent, CautionSortingOrder);
  return view;
}

}  // namespace peel
