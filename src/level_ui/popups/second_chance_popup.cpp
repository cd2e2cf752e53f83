/*
 * Holds the layout and button handling that the retry and revive popups share. A derived class
 * builds the View, calls ConnectButtons once and then makes each offer through Offer, which stores
 * the caller's two actions for the buttons to run.
 */
#include "level_ui/popups/second_chance_popup.h"

#include "core/kit/kit.h"
#include "level_ui/popups/staged_popup.h"

namespace peel {

SecondChancePopup::View SecondChancePopup::Build(Node& parent, const Content& content) {
  View view;
  view.popup = ui::Popup(parent, content.name, {.title = "Out of hearts", .tone = ui::tone::Red},
                         ui::Column{
                             content.picture,
                             ui::Heading(content.message),
                             content.buttonAccept.Into(view.buttonAccept),
                             content.buttonDecline.Into(view.buttonDecline),
                         }
                             .Gap(ui::space::Medium));
  return view;
}

void SecondChancePopup::ConnectButtons(Component& owner) {
  // The member is read at the click, not when connecting, so one connection serves whichever
  // actions the latest offer stored.
  view.buttonAccept->onClick.Connect(&owner, [this] { onAccept(); });
  view.buttonDecline->onClick.Connect(&owner, [this] {
    // The refusal runs while the popup still counts as showing, so an offer made from inside it on
    // the same popup is turned down.
    onDecline();
    Hide();
  });
}

bool SecondChancePopup::IsShowing() const { return view.popup->IsShowing(); }

bool SecondChancePopup::Offer(Callback<> accept, Callback<> decline) {
  if (IsShowing()) return false;
  onAccept = std::move(accept);
  onDecline = std::move(decline);
  ShowStaged(*view.popup);
  return true;
}

void SecondChancePopup::Hide() { view.popup->Hide(); }

}  // namespace peel
