#pragma once

#include "engine/scene/node.h"

namespace peel {

class Button;

/// Opens the library, and draws the eye once when a book has just been finished.
class LibraryFloatingButton : public Component {
 public:
  static void AddTo(Node& floatingButtons);
  LibraryFloatingButton(Ref<Button> floatingButton, Ref<Node> newBookNotification)
      : floatingButton(floatingButton), newBookNotification(newBookNotification) {}

 private:
  void OnWake() override;
  void Update() override;

  Ref<Button> floatingButton;
  Ref<Node> newBookNotification;
  bool hasShowNotificationOnce = false;
};

}  // namespace peel
