#pragma once

#include "engine/scene/node.h"
#include "events/banners/event_banner_ui.h"

namespace peel {

/// What the grid of the new-original look scrolls away under. It is taller while an event's banner
/// shows.
class TopBackgroundNewOriginal : public Component {
 public:
  TopBackgroundNewOriginal(Ref<Node> goTopBackground, Ref<Node> goTopBackgroundWithBanner)
      : goTopBackground(goTopBackground), goTopBackgroundWithBanner(goTopBackgroundWithBanner) {}

  void ShowTopBackground() { Show(/*withBanner=*/false); }
  void ShowTopBackgroundWithBanner() { Show(/*withBanner=*/true); }

 private:
  void OnWake() override {
    EventBannerUI::OnBannerShown.Connect(this, [this] { ShowTopBackgroundWithBanner(); });
    EventBannerUI::OnBannerHidden.Connect(this, [this] { ShowTopBackground(); });
    ShowTopBackground();
  }

  void Show(bool withBanner) const {
    goTopBackground->SetActive(!withBanner);
    goTopBackgroundWithBanner->SetActive(withBanner);
  }

  Ref<Node> goTopBackground;
  Ref<Node> goTopBackgroundWithBanner;
};

}  // namespace peel
