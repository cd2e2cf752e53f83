#pragma once

#include <functional>

#include "core/kit/popup.h"

namespace peel {

class Button;

/// The popup that offers free hints to a player who seems stuck. Its take button does what the
/// controller hands it.
class GettingStuckPopupUIController : public Component {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Button> buttonGet;
  };

  explicit GettingStuckPopupUIController(View view) : view(view) {}
  /// Hidden, below `root`, offering `hints`.
  static GettingStuckPopupUIController& AddTo(Node& root, int hints);

  std::function<void()> OnButtonGetClicked;

  void Show();
  void Hide(std::function<void()> onComplete = {});
  bool IsShowing() const { return view.popup->IsShowing(); }

 private:
  void OnWake() override;

  View view;
};

}  // namespace peel
