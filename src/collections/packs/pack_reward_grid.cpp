/*
 * Lays a pack's items out as tiles and plays the change of compensated cards into money. A cell
 * holds a card, a prize and a spark on top of one another, and Fill decides which of them show.
 * Fill also picks the layout for the number of items and collects the cells that have a
 * compensation. AnimateCompensation works through that list, so it needs a Fill before it.
 */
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

// The first band that fits is taken, so they must run from most tiles to fewest, and the last must
// start at 0 to catch every count. Eight tiles miss 10 and match 7, which gives three columns.
constexpr Band Bands[] = {
    {10, 3, {.top = 220, .bottom = 289}, {198.505f, 271.395f}, {44.7f, 71}, 50},
    {7, 3, {.top = -50, .bottom = 50}, {256.2f, 356}, {63, 64.7f}, 30},
    {5, 2, {}, {266, 354}, {83.58f, 77.33f}, 25},
    {0, 2, {}, {266, 354}, {83.58f, 77.33f}, 0},
};

/// A pack holds its money, at most a whole set of cards, and a bonus.
constexpr size_t MostItems = GachaConfigSO::CardCount + 2;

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

/// Has a hidden label rise into its place, fading in.
Sequence Rise(Ref<Text> label, float delay) {
  // The label's present place becomes the target, so it must be at rest when this is called. It
  // stays hidden through the delay and appears as the move starts.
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
  return Grid(2, GachaCardSize)
      .Name("layoutParent")
      .Size(GridSize)
      .Add<PackRewardGrid>()
      .Do([](Node& node) { node.Get<PackRewardGrid>().BuildCells(); });
}

/// Every tile a pack can show is built with the popup, hidden, so that no purchase builds one in
/// its frame.
void PackRewardGrid::BuildCells() {
  for (size_t index = 0; index < MostItems; ++index) {
    Cell& cell = CellAt(index);
    BuildCard(cell);
    BuildPrize(cell);
    BuildSpark(cell);
    cell.node->SetActive(false);
  }
}

void PackRewardGrid::BuildCard(Cell& cell) {
  // The check lets ShowCard call this for cells that are already equipped. Only a cell beyond
  // MostItems gets its card built late.
  if (!cell.card) GachaCardTile().Fill().Into(cell.card).Build(*cell.node);
}

// Built after the card and the prize, so that it bursts over the prize that a card turns into.
void PackRewardGrid::BuildSpark(Cell& cell) {
  if (!cell.spark) cell.spark = SparkleBurst(GachaCardSize.x).Hidden().Build(*cell.node);
}

void PackRewardGrid::BuildPrize(Cell& cell) {
  if (!cell.prize) PopupPrize().Fill().Into(cell.prize).Build(*cell.node);
}

void PackRewardGrid::Update() {
  screenSize = Utils::RefreshRewardLayout(screenSize, BaseScale, GetNode());
}

void PackRewardGrid::Fill(const std::vector<PackItem>& items) {
  conversions.clear();
  for (size_t index = 0; index < items.size(); ++index) {
    Cell& cell = CellAt(index);
    Clear(cell);
    cell.node->SetActive(true);
    if (const auto* card = std::get_if<GachaCard>(&items[index])) {
      ShowCard(*card, cell);
    } else {
      ShowPrize(*std::get<RewardPtr>(items[index]), cell);
    }
  }
  // Cells past the last item are switched off, so a pack of six after one of nine leaves no old
  // tiles behind.
  for (size_t index = items.size(); index < cells.size(); ++index) {
    Clear(cells[index]);
    cells[index].node->SetActive(false);
  }
  LayOut(items.size());
}

// Adds cells until the index exists. Growing the vector can move its elements, so a returned
// reference must not be kept across a call that adds more.
PackRewardGrid::Cell& PackRewardGrid::CellAt(size_t index) {
  while (cells.size() <= index) cells.push_back({.node = GetNode().AddChild("cell")});
  return cells[index];
}

/// Ends what the last pack's animations left and hides every tile.
void PackRewardGrid::Clear(Cell& cell) {
  if (cell.card) {
    // Completing the tweens, rather than only killing them, leaves the label in its final place,
    // which the next Rise reads as its target.
    CompleteAndKillTweens(cell.card->TextMax());
    cell.card->TextMax()->SetActive(false);
    CompleteAndKillTweens(cell.card);
    // A completed swell leaves the card at 1.25 times its size.
    cell.card->GetNode().SetScale(1);
    cell.card->SetActive(false);
  }
  if (cell.prize) cell.prize->Reset();
  if (cell.spark) cell.spark->SetActive(false);
}

void PackRewardGrid::ShowCard(const GachaCard& card, Cell& cell) {
  BuildCard(cell);
  cell.card->SetActive(true);
  cell.card->SetCard(card);
  cell.card->SetParticleSparkle(true);
  if (!card.compensation) return;
  // The prize is filled in now and hidden, so that Convert only has to switch tiles.
  ShowPrize(*card.compensation, cell).Hide();
  BuildSpark(cell);
  // This stores a copy of the cell, so the prize and the spark must exist by now; references set
  // later would not reach it.
  conversions.push_back(cell);
}

PopupPrizeUI& PackRewardGrid::ShowPrize(const RewardSO& reward, Cell& cell) {
  BuildPrize(cell);
  cell.prize->SetActive(true);
  cell.prize->Set(reward.IconRewardPopUp(), reward.IconRewardPopUpSize(), reward.Amount());
  return *cell.prize;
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
    // Labels start 0.05 seconds apart, so the third one waits 0.1 seconds.
    Rise(conversions[index].card->TextMax(), static_cast<float>(index) * Stagger);
  }
  co_await WaitRealSeconds(SecondsToReadMax);
  for (const Cell& conversion : conversions) {
    TweenScale(conversion.card, SwollenScale, SwellSeconds).Ease(Ease::OutBack).Unscaled();
  }
  // The swell takes 0.15 seconds and this wait 0.1, so the cards are swapped while still growing.
  co_await WaitRealSeconds(SecondsBeforeSwap);
  for (size_t index = 0; index < conversions.size(); ++index) {
    // The first label waits until its prize has scaled in, and the others follow in the same steps
    // as before.
    Convert(conversions[index], PopInSeconds + static_cast<float>(index) * Stagger);
  }
  // A label needs 1.15 seconds on top of its delay, so the routine ends, and the controller brings
  // in its button, before the labels have finished.
  co_await WaitRealSeconds(SecondsAfterSwap);
}

void PackRewardGrid::Convert(const Cell& conversion, float textDelay) {
  conversion.spark->SetActive(true);
  conversion.card->SetActive(false);
  conversion.prize->SetActive(true);
  TweenShortcuts::ScaleIn(conversion.prize, PopInSeconds, SwollenScale);
  const Ref<Text> label = conversion.prize->TextConverted();
  // The hold and the fade are added to the sequence that Rise returns, so they follow the rise
  // whatever its delay.
  Rise(label, textDelay)
      .AppendInterval(LabelHoldSeconds)
      .Append(TweenFade(label, 0, LabelFadeSeconds).HideOnComplete(label));
}

}  // namespace peel
