#pragma once

#include "core/framework/scene_singleton.h"
#include "level_ui/popups/second_chance_popup.h"

namespace peel {

/// Offers a lost Daily level its hearts back.
class ReviveUIController : public SceneSingleton<ReviveUIController>, public SecondChancePopup {
 public:
  static void AddTo(Node& root);

  explicit ReviveUIController(View view) : SecondChancePopup(view) {}

  /// The decline button comes a moment after the rest.
  void Show(Callback<> accept, Callback<> decline);

 private:
  void OnWake() override { ConnectButtons(*this); }
};

}  // namespace peel
