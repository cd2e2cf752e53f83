/*
 * Builds the hidden screen that announces a newly opened collection and returns references to the
 * parts that its owner fills in and animates. The texts and the city's picture start empty. The
 * parts are stacked around the centre of a safe area, over a dimmer, and nothing here starts an
 * animation or connects the button.
 */
#include "collections/unlock/collection_unlocked_view.h"

#include "collections/cards/gacha_card_ui.h"
#include "collections/unlock/collection_preview.h"
#include "core/effects/image_shine_effect.h"
#include "core/effects/sparkles.h"
#include "core/kit/kit.h"

namespace peel {
namespace {

using namespace ui;

Element AtHeight(float y, const Element& element) {
  // The height is an offset from the centre, so the parts keep their spacing whatever the height
  // of the screen.
  return element.CenteredAt(anchor::Center, {0, y});
}

Element CityIcon(CollectionUnlockedView& view) {
  return Stack{Rays(620).Into(view.particleRayIconCity),
               Shape(palette::Paper, radius::Pill).Size(Vec2(240)),
               Picture(nullptr, Vec2(176)).Name("iconCity").Into(view.iconCity)};
}

/// Three bursts, each of which waits to be activated.
Element Fireworks() {
  return Stack{SparkleBurst(420).CenteredAt(anchor::Center, {-340, 480}),
               SparkleBurst(420).CenteredAt(anchor::Center, {360, 180}),
               SparkleBurst(420).CenteredAt(anchor::Center, {-200, -260})};
}

}  // namespace

CollectionUnlockedView BuildCollectionUnlockedView(Node& parent, int sortingOrder) {
  CollectionUnlockedView view;
  const Element content = Stack{
      Stack{Symbol("glow", 1700, palette::Sky.WithAlpha(0.4f)), Twinkles({1150, 1900}, 60)}
          .CenteredAt(anchor::Center)
          .Into(view.rectDecor),
      AtHeight(470, CityIcon(view)).Into(view.rectIconCityParent),
      AtHeight(900, LightLabel("", style::Display))
          .Name("textCollection")
          .Into(view.textCollection),
      AtHeight(735, Ribbon(""))
          .Add<CanvasGroup>()
          .Into(view.canvasGroupRibbonUnlocked)
          .Into(view.textRibbon),
      AtHeight(-150, CollectionPreview(view.gachaCardUIs, 0.84f)).Into(view.rectCardLayout),
      AtHeight(-685, LightLabel("Open packs to collect them all!", style::Body))
          .Into(view.rectTextCollectCards),
      AtHeight(-850, PrimaryButton("buttonOk", "OK"))
          .Add<ImageShineEffect>()
          .Into(view.buttonOk)
          .Into(view.imageShineEffectButtonOk),
      Fireworks().Name("particleFireworks").Into(view.particleFireworks),
  };
  // The content holds references to the local view, down to its list of tiles, so it has to be
  // built before this function returns.
  ScreenCanvas("CollectionUnlockedPopup", sortingOrder,
               {Dimmer(), InSafeArea({content.Name("rectContent").Fill().Into(view.rectContent)})})
      .Hidden()
      .Into(view.canvas)
      .Build(parent);
  return view;
}

}  // namespace peel
