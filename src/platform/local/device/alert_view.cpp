/*
 * Builds an alert as a popup with a title, a message and one button per action, each of which
 * reports its index to the caller.
 */
#include "platform/local/device/alert_view.h"

#include <cctype>

#include "core/kit/kit.h"

namespace peel {
namespace {

/// "No, thanks" is "buttonNothanks".
std::string ButtonName(std::string label) {
  // Labels that differ only in punctuation get the same name. The unsigned char keeps isalnum
  // defined for bytes above 127.
  std::erase_if(label, [](unsigned char c) { return !std::isalnum(c); });
  return "button" + label;
}

}  // namespace

Node& ShowAlertView(Node& parent, const Alert& alert, const Callback<size_t>& onChosen) {
  ui::Elements rows{ui::Title(alert.title).Name("title"), ui::Body(alert.message).Name("message")};
  for (size_t i = 0; i < alert.actions.size(); ++i) {
    // The first action is the coloured one, the others are quiet.
    const std::string& label = alert.actions[i].label;
    const ui::Element button = i == 0 ? ui::ColorButton(ButtonName(label), label, ui::tone::Sky)
                                      : ui::QuietButton(ButtonName(label), label);
    rows.push_back(button.Edit<Button>([onChosen, i](Button& built) {
      // The index is captured by value, since the loop has moved on by the time of a tap.
      built.onClick.ConnectUnowned([onChosen, i] { onChosen(i); });
    }));
  }
  const Ref<ui::PopupFrame> popup = ui::Popup(parent, "Alert", {.sortingOrder = AlertSortingOrder},
                                              ui::Column(std::move(rows)).Gap(ui::space::Large));
  popup->Show();
  return popup->GetNode();
}

}  // namespace peel
