#include "platform/local/ads/house_ads.h"

#include "core/kit/buttons.h"
#include "core/kit/containers.h"
#include "core/kit/controls.h"
#include "core/kit/labels.h"
#include "core/kit/panels.h"
#include "core/kit/pictures.h"
#include "engine/base/json_reader.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "platform/local/overlay_view.h"

namespace peel {

HouseAds::HouseAds() {
  const JsonReader list = JsonReader::LoadContent("ads/house_ads.json")["ads"];
  for (const JsonReader& ad : list.Items()) {
    // The file's order is the order in which Next hands the ads out. Ad mediation keeps pointers
    // into this vector, so it must not change after construction.
    ads.push_back({ad["id"].Text(), ad["headline"].Text(), ad["line"].Text(), ad["icon"].Text()});
  }
  // Next takes a remainder by the list's size, so an empty list would divide by zero there.
  if (ads.empty()) list.Fail("must hold at least one ad");
}

ui::Element TestAdLabel() {
  return ui::Pill({ui::Line("Test ad", ui::style::Caption.Colored(ui::palette::Ink))},
                  ui::palette::Gold)
      .Name("labelTestAd");
}

ui::Elements VideoAdView::Describe(const HouseAd& ad, Callback<> onClicked, Callback<> onClosed) {
  constexpr float Width = 940;
  constexpr float RaysSize = 1700;
  const ui::Element card =
      ui::Card({ui::Icon(ad.icon, ui::IconSize::Hero), ui::Title(ad.headline), ui::Body(ad.line)},
               ui::tone::Paper)
          .Gap(ui::space::Medium)
          .Padding(ui::space::Large)
          .Width(Width);
  // The countdown starts out blank and the bar unset; LocalAdMediation::TickVideo fills both in.
  const ui::Element content = ui::Column{
      TestAdLabel(),
      OnTap(ui::Tappable("buttonAd", card), std::move(onClicked)),
      ui::ProgressBar("progress").Width(Width).Into(progress),
      ui::LightLabel("", ui::style::Body).Name("textCountdown").Into(textCountdown),
  };
  return {ui::Backdrop(ui::palette::Plum), ui::Rays(RaysSize, ui::palette::White.WithAlpha(0.25f)),
          content.Gap(ui::space::Large),
          OnTap(ui::CloseButton(), std::move(onClosed))
              .At(ui::anchor::TopRight, Vec2(-ui::space::Large))};
}

ui::Element DescribeAdStrip(std::string_view icon, ui::Element text, ui::Element end, Vec2 edge,
                            float width) {
  // The text grows to take the spare width, which pushes the end element to the far side. The
  // height of 50 density units becomes 150 canvas units.
  const ui::Element strip = ui::Row{ui::Icon(icon), text.AlignLeft().Grow(), std::move(end)}
                                .Name("strip")
                                .Gap(ui::space::Small)
                                .Padding({ui::space::Medium, 0})
                                .Height(BannerHeight * CanvasUnitsPerDensityUnit)
                                .Behind(ui::Backdrop(ui::palette::Ink));
  // A negative width stretches the strip along its edge. Otherwise it is converted, so 320 becomes
  // 960 canvas units.
  return width < 0 ? strip.Along(edge) : strip.Width(width * CanvasUnitsPerDensityUnit).At(edge);
}

}  // namespace peel
