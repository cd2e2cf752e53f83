#include "collections/packs/pack_reward_grid.h"

#include "collections/cards/gacha_card_ui.h"
#include "core/animation/tween_shortcuts.h"
#include "core/effects/sparkles.h"
#include "core/kit/kit.h"
#include "core/util/screen_utils.h"
#include "economy/popup/popup_prize_ui.h"
#include "engine/ui/layout/grid_layout.h"

namespace peel {
namespace {

using namespace ui;

/// The layout for that many tiles or more. A tile scales all its parts to its cell.
struct Band {
  size_t fewestTiles;
  int columns;
  LayoutPadding padding;
  Vec2 cellSize;
  Vec2 spacing;
  float buttonRowDrop;
};

constexpr Band Bands[] = {
    {10, 3, {.top = 220, .bottom = 289}, {198.505f, 271.395f}, {44.7f, 71}, 50},
    {7, 3, {.top = -50, .bottom = 50}, {256.2f, 356}, {63, 64.7f}, 30},
    {5, 2, {}, {266, 354}, {83.58f, 77.33f}, 25},
    {0, 2, {}, {266, 354}, {83.58f, 77.33f}, 0},
};

/// The grid's scale is this times its width over its height.
constexpr float BaseScale = 0.85f;
constexpr Vec2 GridSize{1540, 1240};

constexpr float SecondsBeforeMax = 0.35f;
constexpr float SecondsToReadMax = 0.75f;
constexpr float SwollenScale = 1.25f;
constexpr float SwellSeconds = 0.15f;
constexpr float SecondsBeforeSwap = 0.1f;
constexpr float SecondsAfterSwap = 1;
constexpr float Stagger = 0.05f;
constexpr float LabelRise = 100;
constexpr float LabelSeconds = 0.25f;
constexpr float LabelHoldSeconds = 0.75f;
constexpr float LabelFadeSeconds = 0.15f;

Ref<PopupPrizeUI> AddPrize(const RewardSO& reward, Node& cell) {
  Ref<PopupPrizeUI> prize;
  PopupPrize().Fill().Into(prize).Build(cell);
  prize->Set(reward.IconRewardPopUp(), reward.IconRewardPopUpSize(), reward.Amount());
  return prize;
}

/// Has a hidden label rise into its place, fading in.
Sequence Rise(Ref<Text> label, float delay) {
  const float restY = label->GetNode().AnchoredPosition().y;
  return MakeSequence(label)
      .Unscaled()
      .AppendInterval(delay)
      .Append(TweenAnchoredMoveY(label, restY, LabelSeconds)
                  .From(restY - LabelRise)
                  .Ease(Ease::OutBack)
                  .ShowOnStart(label))
      .Join(TweenFade(label, 1, LabelSeconds).From(0));
}

}  // namespace

Element PackRewardGrid::View() {
  return Grid(2, GachaCardSize).Name("layoutParent").Size(GridSize).Add<PackRewardGrid>();
}

void PackRewardGrid::Update() {
  screenSize = Utils::RefreshRewardLayout(screenSize, BaseScale, GetNode());
}

void PackRewardGrid::Fill(const std::vector<PackItem>& items) {
  Node& grid = GetNode();
  while (grid.ChildCount() > 0) grid.Child(0).DestroyNow();
  conversions.clear();
  for (const PackItem& item : items) {
    Node& cell = grid.AddChild("cell");
    if (const auto* card = std::get_if<GachaCard>(&item)) {
      AddCard(*card, cell);
    } else {
      AddPrize(*std::get<RewardPtr>(item), cell);
    }
  }
  LayOut(items.size());
}

void PackRewardGrid::AddCard(const GachaCard& card, Node& cell) {
  Conversion tiles;
  GachaCardTile().Fill().Into(tiles.card).Build(cell);
  tiles.card->SetCard(card);
  tiles.card->SetParticleSparkle(true);
  if (!card.compensation) return;
  tiles.prize = AddPrize(*card.compensation, cell);
  tiles.prize->Hide();
  tiles.spark = SparkleBurst(GachaCardSize.x).Hidden().Build(cell);
  conversions.push_back(tiles);
}

void PackRewardGrid::LayOut(size_t count) {
  const Band& band =
      *std::ranges::find_if(Bands, [count](auto& each) { return count >= each.fewestTiles; });
  GridLayout& layout = GetNode().Get<GridLayout>();
  layout.SetConstraint(GridConstraint::FixedColumns, band.columns);
  layout.SetPadding(band.padding);
  layout.SetCellSize(band.cellSize);
  layout.SetSpacing(band.spacing);
  buttonRowDrop = band.buttonRowDrop;
}

Routine PackRewardGrid::AnimateCompensation() {
  co_await WaitRealSeconds(SecondsBeforeMax);
  for (size_t index = 0; index < conversions.size(); ++index) {
    Rise(conversions[index].card->TextMax(), static_cast<float>(index) * Stagger);
  }
  co_await WaitRealSeconds(SecondsToReadMax);
  for (const Conversion& conversion : conversions) {
    TweenScale(conversion.card, SwollenScale, SwellSeconds).Ease(Ease::OutBack).Unscaled();
  }
  co_await WaitRealSeconds(SecondsBeforeSwap);
  for (size_t index = 0; index < conversions.size(); ++index) {
    Convert(conversions[index], PopInSeconds + static_cast<float>(index) * Stagger);
  }
  co_await WaitRealSeconds(SecondsAfterSwap);
}

void PackRewardGrid::Convert(const Conversion& conversion, float textDelay) {
  conversion.spark->SetActive(true);
  conversion.card->SetActive(false);
  conversion.prize->SetActive(true);
  TweenShortcuts::ScaleIn(conversion.prize, PopInSeconds, SwollenScale);
  const Ref<Text> label = conversion.prize->TextConverted();
  Rise(label, textDelay)
      .AppendInterval(LabelHoldSeconds)
      .Append(TweenFade(label, 0, LabelFadeSeconds).HideOnComplete(label));
}

}  // namespace peel
