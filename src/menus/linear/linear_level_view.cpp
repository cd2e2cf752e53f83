#include "menus/linear/linear_level_view.h"

#include <algorithm>

#include "core/kit/kit.h"
#include "engine/ui/clip.h"
#include "engine/ui/layout/grid_layout.h"
#include "menus/layout/book_grid.h"
#include "menus/linear/button_level_action_ui.h"
#include "menus/linear/linear_level_progression_ui.h"
#include "menus/linear/scroll_snap.h"
#include "menus/linear/selected_level_background_ui.h"

namespace peel {

using namespace ui;

namespace {

constexpr float ItemHeight = LinearCardSize.y;
/// The rows overlap, since only the card on the anchor has its full size.
constexpr float LayoutSpacing = -138;
constexpr float UnselectedScale = 0.5f;
constexpr float LineWidth = 36;
/// The foot under the list holds the action button. The list runs on behind it to the page's
/// bottom edge, so that a card below the selected one is cut by the tab bar rather than in the air
/// above the button; the anchor keeps to the room above the foot.
constexpr float FootHeight = ButtonSize::Large.y + 76;
constexpr float ButtonCentreHeight = FootHeight / 2 + 20;
/// How far above the anchor the card after the selected one reaches, at its smaller size, with a
/// little air.
constexpr float NextCardReach =
    ItemHeight + LayoutSpacing + ItemHeight * UnselectedScale / 2 + space::Small;

Element Clouds() {
  const auto cloud = [](Vec2 point, float size) {
    return Icon("cloud", size)
        .CenteredAt(point)
        .Tint(palette::White.WithAlpha(0.8f))
        .Edit<Image>([](Image& image) { image.SetSilhouette(true); });
  };
  return Stack{cloud({0.15f, 0.88f}, 260), cloud({0.88f, 0.6f}, 220), cloud({0.1f, 0.42f}, 190),
               cloud({0.82f, 0.26f}, 280)}
      .Fill();
}

Element List() {
  const Element cards = Grid(1, LinearCardSize).Name("contentLinearLevel").Gap(LayoutSpacing);
  const Element line = Shape(palette::White, radius::Pill).Name("imageLine").Fill();
  return Stack{
      Element("selectedLevelBackgroundPosition").Size(0, 0).CenteredAt(anchor::Center),
      Column{line, cards}.Name("path").Along(anchor::Bottom),
  }
      .Name("scrollRectEx")
      .Fill()
      .Blocking()
      .Add<Clip>()
      .Do([](Node& node) {
        node.Add<ScrollView>(PartOf(node, "path"), Vertical);
        node.Add<ScrollSnap>(ItemHeight, LayoutSpacing);
      });
}

}  // namespace

LinearLevelView::LinearLevelView(Node& page)
    : scrollRectEx(PartOf(page, "scrollRectEx").Get<ScrollView>()),
      scrollSnap(scrollRectEx->GetNode().Get<ScrollSnap>()),
      content(PartOf(page, "contentLinearLevel")),
      imageLine(PartOf(page, "imageLine")),
      selectedLevelBackgroundPosition(PartOf(page, "selectedLevelBackgroundPosition")),
      selectedLevelBackground(
          PartOf(page, "selectedLevelBackground").Get<SelectedLevelBackgroundUI>()),
      buttonLevelActionUI(PartOf(page, "buttonLevelActionUI").Get<ButtonLevelActionUI>()),
      buttonScrollUp(PartOf(page, "buttonScrollUp").Get<Button>()),
      buttonScrollDown(PartOf(page, "buttonScrollDown").Get<Button>()) {}

void LinearLevelView::FitToViewport() const {
  const float height = scrollRectEx->Viewport().LocalRect().Size().y;
  // The anchor sits in the middle of the room above the foot, unless a banner above leaves too
  // little room there for the next card: then it sinks until that card is whole, as far as the
  // selected card still fits.
  const float middle = (height - FootHeight) / 2;
  const float sink =
      std::clamp(NextCardReach - middle, 0.0f, std::max(0.0f, middle - ItemHeight / 2));
  selectedLevelBackgroundPosition->SetAnchoredPosition({0, FootHeight / 2 - sink});
  selectedLevelBackground->GetNode().SetAnchoredPosition({0, FootHeight / 2 - sink});
  const float anchorHeight = FootHeight + middle - sink;
  const float rowsAbove = std::nearbyint((height - anchorHeight) / ItemHeight);
  const float top = std::trunc(ItemHeight * rowsAbove) + std::trunc(ItemHeight);
  const float bottom = std::trunc(anchorHeight - ItemHeight / 2);
  content->Get<GridLayout>().SetPadding({.top = top, .bottom = bottom});
  imageLine->SetAnchors(anchor::Bottom, anchor::Top);
  imageLine->SetOffsets({-LineWidth / 2, bottom + ItemHeight / 2},
                        {LineWidth / 2, -top - ItemHeight / 2});
}

void LinearLevelView::ScaleCards() const {
  const float selected = -scrollSnap->CurrentPosY() / scrollSnap->Spacing();
  auto index = static_cast<float>(content->ChildCount());
  for (const auto& card : content->Children()) {
    const float scale = Lerp(1.0f, UnselectedScale, std::abs(--index - selected));
    if (card->Scale().x != scale) card->SetScale(scale);
  }
}

Element LinearLevelPage() {
  const auto arrow = [](std::string name, std::string_view symbol) {
    return SymbolButton(std::move(name), symbol)
        .At(anchor::BottomRight, {-space::Medium, FootHeight + space::Small})
        .Hidden();
  };
  return Stack{
      Clouds(),
      SelectedLevelGlow().CenteredAt(anchor::Center, {0, FootHeight / 2}).Hidden(),
      List(),
      LevelActionButtons().CenteredAt(anchor::Bottom, {0, ButtonCentreHeight}).Hidden(),
      arrow("buttonScrollUp", "up"),
      arrow("buttonScrollDown", "down"),
  }
      .Name("goLinearLevelPage")
      .Fill()
      .Do([](Node& node) { node.Add<LinearLevelProgressionUI>(LinearLevelView(node)); });
}

}  // namespace peel
