/*
 * Draws a city and keeps it in step with its buildings. Build creates the backgrounds, building
 * pictures and upgrade buttons once; afterwards onChanged refreshes a button and its building's
 * picture, and onUpgraded plays the effects. The Placed lists remember positions in page units,
 * and Layout turns them into canvas positions whenever the area or a picture changes. Buildings
 * and buttons use the same index as the book's sticker sets, whatever the drawing order.
 */
#include "collections/city/city_book_view.h"

#include <algorithm>
#include <numeric>

#include "collections/city/book_building.h"
#include "collections/city/building_controller.h"
#include "core/effects/sparkles.h"
#include "core/kit/kit.h"
#include "engine/assets/assets.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace peel {
using namespace ui;

namespace {

// In canvas units. Five buildings stand side by side on a phone held upright.
constexpr float ButtonDrop = 110;
constexpr float ButtonWidth = 230;
constexpr float ButtonHeight = 120;
constexpr float BarHeight = 36;
constexpr float LightSize = 26;
constexpr float RewardIconSize = 64;
// From the middle of a button, with its bar or lights above it, to its lower edge.
constexpr float ButtonReachWithBar = (RewardIconSize + space::Small + ButtonHeight) / 2;
// With lights of 26 in place of the icon of 64, the reach is 19 units shorter, so these buttons
// may sit that much lower.
constexpr float ButtonReachWithLights = (LightSize + space::Small + ButtonHeight) / 2;
// What a purchase or an upgrade plays on the building.
constexpr float UpgradePunch = 0.2f;
constexpr float UpgradePunchSeconds = 0.15f;
constexpr float UpgradeSparksRadius = 160;
constexpr float UpgradeSparksSeconds = 1.5f;

Node& AddPicture(Node& parent, std::string name, SpritePtr sprite) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<Image>(std::move(sprite));
  // Anchored to the parent's middle, because page positions also count from the centre.
  node.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  return node;
}

}  // namespace

// Needs a loaded atlas, and a city whose sticker sets were added in the book's order.
void CityBookLayout::Build(BookBuilding& built, bool showsBar) {
  city = &built;
  const Ref<BuildingController> controller = BuildingController::Instance();
  const std::string rewardIcon = controller ? controller->BuildingRewardIcon() : std::string();
  // The bar ends in the reward's icon, so without a controller or an icon the buttons fall back to
  // lights.
  showsBar = showsBar && !rewardIcon.empty();
  Node& page = GetNode();
  for (const BackgroundTemplate& background : book.backgrounds) {
    SpritePtr sprite = atlas->Get(background.spriteFullColored);
    // Read now, because the sprite is moved into the picture next.
    const Vec2 size = sprite->Size();
    backgrounds.push_back(
        {&AddPicture(page, "background", std::move(sprite)), background.position, size});
  }

  // Nearer buildings, drawn later, stand in front.
  std::vector<size_t> order(book.stickerSets.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts indexes rather than sets: sorting orders 3, 1, 2 are drawn as buildings 1, 2, 0. Equal
  // orders keep the book's order.
  std::ranges::stable_sort(order, {},
                           [this](size_t index) { return book.stickerSets[index].sortingOrder; });
  // Each building draws on its own node, so that whatever follows the building (a badge that
  // flies from it, a lesson that lifts it above its overlay) finds its picture there.
  buildings.resize(order.size());
  for (const size_t index : order) {
    StickerBuilding& building = *built.StickerSets()[index].stickerBuilding;
    Node& node = building.GetNode();
    // Has no sprite until ShowLevel gives it the one of the building's level.
    node.Add<Image>(nullptr);
    node.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    // The building nodes existed before the backgrounds were added. Moving each one to the end, in
    // sorted order, lifts it above the page and above the buildings behind it.
    node.SetAsLastSibling();
    buildings[index].node = &node;
    building.onUpgraded.Connect(this, [this, index] { PlayUpgrade(index); });
  }
  buttonReach = showsBar ? ButtonReachWithBar : ButtonReachWithLights;

  // Sized up front, so that a Layout running before all buttons are made finds empty entries,
  // which it skips.
  buttons.resize(order.size());
  for (size_t index = 0; index < book.stickerSets.size(); ++index) {
    const StickerSetTemplate& set = book.stickerSets[index];
    Ref<Button> button;
    Ref<Text> costText;
    Ref<Slider> bar;
    std::vector<Ref<Node>> lights;
    Node& holder = page.AddChild(set.name + "Button");
    holder.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    // The linear flow shows a bar that ends in the building's reward, the other road a light
    // for each level.
    const Element progress =
        showsBar
            ? Row{ProgressBar("upgradeBar").Size(ButtonWidth - RewardIconSize, BarHeight).Into(bar),
                  Picture(Assets::Get().LoadSprite(rewardIcon), Vec2(RewardIconSize))
                      .Name("imageGachaPack")}
            : Row(Repeat(static_cast<int>(set.stickerUpgrades.size()),
                         [&](int) {
                           return Shape(palette::White, radius::Pill)
                               .Size(Vec2(LightSize))
                               .Into(lights);
                         }))
                  .Name("upgradeIndicators")
                  .Gap(space::Small);
    Column{progress, PriceButton("upgradeStickerUIBuilding", "", "coin")
                         .Size(ButtonWidth, ButtonHeight)
                         .Into(button)
                         .Into(costText)}
        .Gap(space::Small)
        .Build(holder);
    // A size of zero tells Layout to move the button without resizing it.
    buttons[index] = {&holder, set.foot, Vec2(0)};

    StickerBuilding& building = *built.StickerSets()[index].stickerBuilding;
    auto& upgrade = holder.Add<UpgradeStickerUIBuilding>();
    button->onClick.Connect(&upgrade, [upgrade = Ref(&upgrade)] { upgrade->UpgradeSticker(); });
    // Connected after the holder is built, because the lambda copies the references that building
    // fills in. The bar is null when lights are shown, and the lights are empty when a bar is, so
    // one listener serves both.
    upgrade.onChanged.Connect(
        &upgrade, [this, index, upgrade = Ref(&upgrade), costText, bar, lights] {
          const std::string cost = std::to_string(upgrade->ShownCost());
          if (costText->GetText() != cost) costText->SetText(cost);
          buttons[index].node->SetActive(upgrade->IsShown());
          if (bar) bar->SetValueWithoutNotify(upgrade->BarFill());
          for (size_t light = 0; light < lights.size(); ++light) {
            const auto state = upgrade->IndicatorAt(static_cast<int>(light));
            lights[light]->SetActive(state != UpgradeStickerUIBuilding::Indicator::Hidden);
            lights[light]->Get<Image>().SetColor(
                state == UpgradeStickerUIBuilding::Indicator::On ? palette::Green : palette::White);
          }
          ShowLevel(index);
        });
    // Comes after the listener is connected, so that no change raised from here on is missed.
    upgrade.Init(building);
  }
  Layout();
}

void CityBookLayout::ShowLevel(size_t index) {
  const StickerBuilding& building = *city->StickerSets()[index].stickerBuilding;
  Node& node = *buildings[index].node;
  node.SetActive(building.IsBought());
  // Leaves before the level index is used, since a building that is not bought has no level to
  // look up.
  if (!building.IsBought()) return;
  const StickerUpgradeTemplate& level =
      book.stickerSets[index].stickerUpgrades[static_cast<size_t>(building.StickerLevelIndex())];
  SpritePtr sprite = atlas->Get(level.sprite);
  // Levels differ in centre and picture size, so both are replaced before the page is laid out
  // again.
  buildings[index].center = level.position;
  buildings[index].size = sprite->Size();
  node.Get<Image>().SetSprite(std::move(sprite));
  Layout();
}

void CityBookLayout::PlayUpgrade(size_t index) {
  Node& node = *buildings[index].node;
  Node& sparks = ui::SparkleBurst(UpgradeSparksRadius).Name("upgradeParticle").Build(node);
  // The burst is a child of the building and may be gone before its 1.5 seconds are over, hence
  // the check.
  DelayedCall(sparks, UpgradeSparksSeconds, [target = Ref(sparks)] {
    if (target) target->Destroy();
  });
  // A second upgrade can arrive during the first punch. Stopping that one and restoring the scale
  // keeps the new punch from starting at a half-way size.
  KillTweens(node);
  node.SetScale(1);
  PunchScale(node, UpgradePunch, UpgradePunchSeconds, {.vibrato = 10, .elasticity = 1})
      .Unscaled()
      .OnComplete([target = Ref(node)] {
        if (target) target->SetScale(1);
      })
      .Owner(this);
}

void CityBookLayout::Layout() {
  const Vec2 area = GetNode().Size();
  // Without an area the scale would be 0 and the pictures would collapse. The next change of the
  // rect lays the page out.
  if (area.x <= 0 || area.y <= 0) return;
  // A square area counts as upright.
  const CityFrameTemplate& frame = area.x > area.y ? book.landscape : book.portrait;
  // The smaller ratio keeps the whole frame visible. An area of 1000 by 2000 and a frame of 5 by 8
  // give 200 and 250, so the scale is 200, and a point one unit right of the frame's centre lands
  // 200 to the right. The spare height shows more of the page.
  const float scale = std::min(area.x / frame.size.x, area.y / frame.size.y);
  const auto place = [&](const Placed& placed, Vec2 drop) {
    if (!placed.node) return;
    placed.node->SetAnchoredPosition((placed.center - frame.center) * scale + drop);
    if (placed.size.x > 0) placed.node->SetSizeDelta(placed.size * scale);
  };
  for (const Placed& background : backgrounds) place(background, Vec2(0));
  for (const Placed& building : buildings) place(building, Vec2(0));
  // A button below a near building would reach past the page's lower edge, under the tabs, whose
  // selected one rises above their bar.
  for (const Placed& button : buttons) {
    if (!button.node) continue;
    // The drop is added after scaling, so a button hangs 110 canvas units below its foot at any
    // page scale.
    place(button, Vec2(0, -ButtonDrop));
    Vec2 position = button.node->AnchoredPosition();
    // Heights count from the middle of the area, so its lower edge is at minus half the height. A
    // button that would hang too low is raised until its reach and a margin fit above that edge.
    position.y = std::max(position.y, buttonReach + space::Medium - area.y / 2);
    button.node->SetAnchoredPosition(position);
  }
}

}  // namespace peel
