#pragma once

#include "core/framework/scene_singleton.h"

// Not yet built: the three popups that offer freedom from ads. No scene has them.
namespace peel {

class PrepaidNoAdsPopupUIController : public SceneSingleton<PrepaidNoAdsPopupUIController> {
 public:
  void Show() {}
};

class NoAds7DaysPopupUIController : public SceneSingleton<NoAds7DaysPopupUIController> {
 public:
  void Show() {}
};

class NoAdsLifetimePopupUIController : public SceneSingleton<NoAdsLifetimePopupUIController> {
 public:
  void Show() {}
};

}  // namespace peel
