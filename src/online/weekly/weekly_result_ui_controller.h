#pragma once

#include <string_view>

#include "core/framework/scene_singleton.h"
#include "engine/base/callback.h"
#include "engine/base/signal.h"

namespace peel {

/// The screen that ends a won weekly tournament level.
// Not yet built: the screen. No scene has one, so such a level ends in the menu.
class WeeklyResultUIController : public SceneSingleton<WeeklyResultUIController> {
 public:
  Signal<> onButtonNextClicked;
  Signal<> onConfettiShown;

  void SetBookThumbnail(std::string_view /*thumbnail*/) {}
  void SetBookTitle(std::string_view /*title*/) {}
  void Show(int /*score*/, int /*oldScore*/, int /*rewardMoney*/, Callback<> onComplete) {
    onComplete();
  }
  void ShowConfettiBurst() {}
};

}  // namespace peel
