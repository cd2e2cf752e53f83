#pragma once

#include <string>

#include "core/kit/element.h"
#include "engine/base/callback.h"

namespace peel {

class Button;
namespace ui {
class PopupFrame;
}

/// What the two popups of a lost level share: an offer that the caller acts on, and its refusal.
class SecondChancePopup {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Button> buttonAccept;
    Ref<Button> buttonDecline;
  };

  bool IsShowing() const;
  void Hide();

 protected:
  struct Content {
    std::string name;
    ui::Element picture;
    std::string message;
    ui::Element buttonAccept;
    ui::Element buttonDecline;
  };
  static View Build(Node& parent, const Content& content);

  explicit SecondChancePopup(View view) : view(view) {}

  void ConnectButtons(Component& owner);
  /// Answers false when it is showing already, which leaves the first caller's actions in force.
  bool Offer(Callback<> accept, Callback<> decline);

  View view;

 private:
  /// Accepting leaves the popup up, since a video may yet fail.
  Callback<> onAccept;
  Callback<> onDecline;
};

}  // namespace peel
