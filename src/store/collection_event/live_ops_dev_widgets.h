#pragma once

#include "core/kit/element.h"
#include "engine/scene/component.h"

namespace peel {

class Button;
class Slider;
class Text;
class TextField;

/// For developers: moves the live-ops clock a day on.
class AddDayOfferButton : public Component {
 public:
  explicit AddDayOfferButton(Ref<Button> button) : button(button) {}
  void OnClick();

 private:
  void OnStart() override;

  Ref<Button> button;
};

/// For developers: picks a key balance of the collection event with a slider, and sets it.
class SetKeySlider : public Component {
 public:
  static constexpr int MostKeys = 600;

  struct View {
    Ref<Slider> slider;
    Ref<Button> button;
    Ref<Text> text;
  };

  explicit SetKeySlider(View view) : view(view) {}
  void OnValueChanged(float value);
  void OnButtonClicked();
  int Amount() const { return amount; }

 private:
  void OnStart() override;

  View view;
  int amount = 0;
};

/// For developers: sets the player's level on the live-ops profile to the number typed in.
class SetLevelButton : public Component {
 public:
  SetLevelButton(Ref<TextField> levelInputField, Ref<Button> button)
      : levelInputField(levelInputField), button(button) {}
  void OnClick();

 private:
  void OnStart() override;

  Ref<TextField> levelInputField;
  Ref<Button> button;
};

/// The three, in a column, for a developers' panel.
ui::Element LiveOpsDevWidgets();

}  // namespace peel
