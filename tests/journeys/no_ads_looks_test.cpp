/*
 * Photographs the no-ads button, offer and shop cards in three looks on three screen sizes, and
 * fails where their text overflows. One test launches the nine pairs in turn and calls Shoot four
 * times in each, on the level, the menu, the offer and the shop.
 */
#include <fmt/core.h>

#include "journeys/journey.h"

namespace peel {
namespace {

class NoAdsLooksJourney : public Journey {
 protected:
  /// Leaves a picture, and fails for any text of ours that is cut off or off the screen.
  void Shoot(const std::string& name) {
    Do(fmt::format("shot {}", BuildPath("no_ads/" + name + ".png")));
    for (const JsonReader& widget : Do("ui")["widgets"].Items()) {
      const std::string path = widget["path"].Text();
      // The search minds case, so both spellings are needed: PrepaidNoAdsPopup matches the first
      // and noAdsTimerUI the second.
      const bool ours =
          path.find("NoAds") != std::string::npos || path.find("noAds") != std::string::npos;
      if (ours) EXPECT_FALSE(widget["overflow"].Bool()) << name << ": " << path;
    }
  }
};

TEST_F(NoAdsLooksJourney, ThePanelButtonOfferAndShopCardsFitEveryLookAndScreen) {
  const std::pair<const char*, std::vector<std::string>> looks[] = {
      {"linear", {}},
      {"classic", {"--config", Preset("classic")}},
      {"premium", {"--config", Preset("premium")}},
  };
  for (const char* size : {"540x960", "540x1200", "1280x800"}) {
    for (const auto& [look, options] : looks) {
      // A copy, since the same options serve again at the next size.
      std::vector<std::string> launch = options;
      launch.insert(launch.end(), {"--size", size});
      Launch(launch);
      // Gives names such as linear-540x960-level, so no picture overwrites another.
      const std::string name = fmt::format("{}-{}-", look, size);
      if (Do("ready")["scene"].Text() == "Game") Do({"tap buttonHome", "step 1", "ready"});
      Do({"open main 1", "ready", "step 1"});
      Shoot(name + "level");
      Do({"tap buttonHome", "step 1", "ready", "step 1"});
      Shoot(name + "menu");
      // The button leaves the last tab of the grid's strip to be tapped.
      if (std::string_view(look) == "classic") {
        Do({"tap completeModePageTabIndicator", "step 0.5", "tap normalModePageTabIndicator",
            "step 0.5"});
      }
      Do({"tap noAdsTimerUI", "step 2"});
      Shoot(name + "offer");
      // The offer is closed first, so that the shop's tab can be tapped.
      Do({"tap PrepaidNoAdsPopup/buttonClose", "step 1", "tap shopPageTabIndicator", "step 2"});
      Shoot(name + "shop");
    }
  }
}

}  // namespace
}  // namespace peel
