/*
 * Builds a small counter below the middle of a panel and redraws it from two numbers. AddTo makes
 * the track, the bar and the text, and keeps the last two for SetProgress, which stores no count
 * of its own.
 */
#include "puzzle/reveal/comic_strip_progress.h"

#include <fmt/format.h>

#include "core/theme/theme.h"
#include "engine/assets/assets.h"
#include "engine/text/world_text.h"
#include "puzzle/board/board_look.h"

namespace peel {
namespace {

constexpr Vec2 TrackSize{3.6f, 0.8f};
// Smaller than the track by 0.16 each way, which leaves a rim of 0.08 all round.
constexpr Vec2 BarSize{3.44f, 0.64f};
constexpr float FontSize = 0.56f;
/// From the middle of the panel.
constexpr float Drop = 0.7f;

SpriteRenderer& AddPill(Node& parent, std::string name, Vec2 size, Color color, int order) {
  SpriteRenderer& pill =
      AddPicture(parent, std::move(name), Assets::Get().LoadSprite("ui/round"), order);
  pill.SetSize(size);
  pill.SetColor(color);
  return pill;
}

}  // namespace

ComicStripProgress& ComicStripProgress::AddTo(Node& parent, const SpriteRenderer& panel,
                                              int sortingOrder) {
  Node& node = parent.AddChild("progress");
  node.SetLocalPosition(panel.GetNode().LocalPosition() - Vec2(0, Drop));
  auto& progress = node.Add<ComicStripProgress>();
  AddPill(node, "track", TrackSize, ui::palette::Ink, sortingOrder);
  progress.progressBar = AddPill(node, "progressBar", BarSize, ui::palette::Green, sortingOrder);

  auto& text = node.AddChild("textProgress").Add<WorldText>("", FontSize);
  text.SetColor(ui::palette::White);
  text.SetOutline(ui::palette::Ink);
  text.SetSortingOrder(sortingOrder);
  progress.textProgress = text;
  return progress;
}

void ComicStripProgress::SetProgress(int placed, int needed) {
  textProgress->SetText(fmt::format("{}/{}", placed, needed));
  const float share = InverseLerp(0, static_cast<float>(needed), static_cast<float>(placed));
  // Never narrower than it is high, so that the round ends keep their shape. 1 of 10 would be
  // 0.344 wide and becomes 0.64; at 0 the bar is hidden instead.
  const float width = std::max(share * BarSize.x, BarSize.y);
  progressBar->SetEnabled(share > 0);
  progressBar->SetSize(Vec2(width, BarSize.y));
  // The bar is placed by its middle, so it moves left by half of what it lacks. At 5 of 10 it is
  // 1.72 wide and sits at -0.86, which keeps its left end at -1.72.
  progressBar->GetNode().SetLocalPosition({(width - BarSize.x) / 2, 0});
}

}  // namespace peel
