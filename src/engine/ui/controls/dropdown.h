#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/button.h"

namespace peel {

class Text;

/// One choice among several, from a list that a tap opens above everything else.
class Dropdown : public Control, public ClickHandler {
 public:
  Signal<int> onValueChanged;

  /// `list` is active while it is open. Somewhere in it is `itemTemplate`, a button with a text,
  /// which is copied beside itself for each option.
  Dropdown(Ref<Text> caption, Ref<Node> list, Ref<Button> itemTemplate);

  const std::vector<std::string>& Options() const { return options; }
  void SetOptions(std::vector<std::string> newOptions);

  /// The index of the chosen option; 0 when there are none.
  int Value() const { return value; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  bool IsOpen() const { return list && list->IsActive(); }
  void Open();
  void Close();

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnWake() override;
  void OnDisable() override;

 private:
  void AddItem(int index);
  void AddBlocker();
  void KeepListOnScreen();

  Ref<Text> caption;
  Ref<Node> list;
  Ref<Button> itemTemplate;
  std::vector<std::string> options;
  int value = 0;
  std::vector<Ref<Node>> temporaries;  ///< The items and the blocker of the open list.
  Vec2 listShift{0};                   ///< How far it was moved to stay on the screen.
};

}  // namespace peel
