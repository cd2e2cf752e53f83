/*
 * Builds the souvenir widget of a level. Create makes a node that fills its parent, picks a layout
 * by the item's type and ends by adding the matching component, which the caller gets back as the
 * base type. The layouts collect references to their parts while they are built, so a component is
 * added only after its layout. HandlePulsate works on the finished node, whatever its kind.
 */
#include "level_ui/special_item/special_item_in_game_ui.h"

#include "collections/items/special_item.h"
#include "core/animation/pulsate.h"
#include "core/effects/sparkles.h"
#include "core/kit/kit.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_ui/special_item/special_item_kinds.h"

namespace peel {
namespace {

using namespace ui;

constexpr float DiscSize = 136;
constexpr float PictureSize = 92;
constexpr float BoosterSize = 56;
constexpr Vec2 BarSize{128, 30};
constexpr float BarRim = 5;
constexpr Vec2 LabelSize{144, 44};
constexpr float RaysSize = 260;
constexpr float PulseScale = 1.05f;

Element Souvenir(const SpecialItemSO& item) {
  return Shape(palette::White, radius::Pill)
      .Name("container")
      .Size(Vec2(DiscSize))
      .With(Picture(item.icon, Vec2(PictureSize)).At(anchor::Center, {0, 6}));
}

// Lays out a disc, a bar at its foot, a booster picture and a burst of rays, the last two hidden
// until the component shows them. Kind has to be constructible from
// FillBarSpecialItemInGameUI::View.
template <class Kind>
SpecialItemInGameUI& AddFillBarKind(Node& node, const SpecialItemSO& item) {
  FillBarSpecialItemInGameUI::View view;
  const Element fill = Symbol("level/perk-bar")
                           .Name("imageFillBar")
                           .Fill(BarRim)
                           .Edit<Image>([](Image& bar) {
                             bar.SetPreserveAspect(false);
                             bar.SetFillMethod(FillMethod::FromLeft);
                           })
                           .Into(view.imageFillBar);
  // Build must come before the component is added below, because the Into calls fill the
  // references in view that the component takes.
  Stack{
      Souvenir(item).Into(view.container),
      Shape(palette::Ink, radius::Pill).Size(BarSize).At(anchor::Bottom).With(fill),
      Picture(nullptr, Vec2(BoosterSize))
          .Name("imageBooster")
          .At(anchor::TopRight, {0, 10})
          .Hidden()
          .Into(view.imageBooster),
      SparkleBurst(RaysSize / 2).Hidden().Into(view.particleRay),
  }
      .Fill()
      .Build(node);
  return node.Add<Kind>(view);
}

SpecialItemInGameUI& AddPerfume(Node& node, const SpecialItemSO& item) {
  Ref<Node> particleRay;
  Ref<Text> label;
  Stack{
      Rays(RaysSize).Name("particleRay").Hidden().Into(particleRay),
      Souvenir(item),
      Pill({Line("", style::Caption.Sized(32).Colored(palette::White))
                .Name("textCompassAdditionalDuration")
                .Into(label)})
          .Padding({space::Tiny, 0})
          .Size(LabelSize)
          .At(anchor::Bottom, {0, -6}),
  }
      .Fill()
      .Build(node);
  return node.Add<PerfumeSpecialItemInGameUI>(label, particleRay);
}

}  // namespace

SpecialItemInGameUI& SpecialItemInGameUI::Create(Node& parent, const SpecialItemSO& item) {
  Node& node = Element("specialItemInGameUI").Fill().Build(parent);
  switch (item.type) {
    case SpecialItemType::Hotdog:
      return AddFillBarKind<HotdogSpecialItemInGameUI>(node, item);
    case SpecialItemType::Teapot:
      return AddFillBarKind<TeapotSpecialItemInGameUI>(node, item);
    case SpecialItemType::ChiliCrab:
      return AddFillBarKind<ChiliCrabSpecialItemInGameUI>(node, item);
    case SpecialItemType::Perfume:
      return AddPerfume(node, item);
    case SpecialItemType::Kitsune:
      break;
  }
  // Kitsune gets the bare souvenir and the base component, whose UpdateUI and SetActiveParticle do
  // nothing.
  Souvenir(item).Build(node);
  return node.Add<KitsuneSpecialItemInGameUI>();
}

void SpecialItemInGameUI::HandlePulsate(bool shouldPulsate) {
  Node& node = GetNode();
  // Remembered on the first call only, before any pulse from here has started. Reading it again
  // later could catch the node in mid-pulse and keep a swollen scale as the normal one.
  if (!originalScale) originalScale = node.Scale();
  if (shouldPulsate) {
    Pulsate* pulsate = node.Find<Pulsate>();
    (pulsate ? *pulsate : node.Add<Pulsate>(PulseScale)).SetEnabled(true);
  } else {
    // The component is switched off rather than removed, so the next pulse finds and reuses it.
    if (Pulsate* pulsate = node.Find<Pulsate>()) pulsate->SetEnabled(false);
    node.SetScale(*originalScale);
  }
}

}  // namespace peel
