#pragma once

#include <string>
#include <vector>

#include "core/kit/element.h"
#include "engine/base/callback.h"

namespace peel {

class Slider;
class Text;

/// What the ad stand-ins show in place of a real ad: a tip about the game.
struct HouseAd {
  std::string id;
  std::string headline;
  std::string line;
  std::string icon;
};

/// Hands out the house ads of the game's content in turn.
class HouseAds {
 public:
  HouseAds();

  const HouseAd& Next() { return ads[shown++ % ads.size()]; }
  const std::vector<HouseAd>& All() const { return ads; }

 private:
  std::vector<HouseAd> ads;
  size_t shown = 0;
};

/// Density-independent units are the same size on every phone; the canvas has three to each.
inline constexpr float CanvasUnitsPerDensityUnit = 3;
/// In density-independent units.
inline constexpr float BannerHeight = 50;

struct VideoAdView {
  Ref<Text> textCountdown;
  Ref<Slider> progress;

  ui::Elements Describe(const HouseAd& ad, Callback<> onClicked, Callback<> onClosed);
};

/// A strip for the banner's place. `width` is in density-independent units; negative for all.
ui::Element DescribeAdStrip(std::string_view icon, ui::Element text, ui::Element end, Vec2 edge,
                            float width = -1);
/// The label that tells a house ad from the game.
ui::Element TestAdLabel();

}  // namespace peel
