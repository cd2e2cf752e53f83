/*
 * Adds to SecondChancePopup the one thing that varies between retry offers, the icon on the accept
 * button; the buttons are connected once, on waking, and serve every later offer.
 */
#pragma once

#include "core/framework/scene_singleton.h"
#include "level_ui/popups/second_chance_popup.h"

namespace peel {

/// Offers to start a lost Daily level again.
class RetryUIController : public SceneSingleton<RetryUIController>, public SecondChancePopup {
 public:
  static void AddTo(Node& root);

  RetryUIController(View view, Ref<Node> iconAds) : SecondChancePopup(view), iconAds(iconAds) {}

  void Show(Callback<> accept, Callback<> decline, bool isShowingAds);

 private:
  void OnWake() override { ConnectButtons(*this); }

  Ref<Node> iconAds;
};

}  // namespace peel
