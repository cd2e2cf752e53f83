#pragma once

#include "engine/scene/component.h"

namespace peel {

class Text;
namespace ui {
class Element;
}

/// Shows how long the welcome gift has left, opens its popup, and leaves with the offer.
class ButtonWelcomeGift : public Component {
 private:
  void OnStart() override;
  void ShowRemainingTime(float seconds);
  void Hide();

  Ref<Text> textRemainingTime;
  int shownSeconds = -1;
};

/// "buttonWelcomeGift", with its ButtonWelcomeGift.
ui::Element WelcomeGiftButton();

}  // namespace peel
