/*
 * Spawns the marks that appear where a sticker was placed rightly or wrongly, and starts the
 * flights of stars and money that a right one earns. Marks come from two pools registered on
 * waking, so spawning must wait until then. Each live mark is held in one of two lists, from which
 * it removes itself when it is gone, and clearing returns whatever remains to the pools.
 */
#include "level_ui/marks/mark_controller.h"

#include "core/currency/panel_currency.h"
#include "core/framework/particle_controller.h"
#include "core/theme/art.h"
#include "core/util/screen_utils.h"
#include "economy/counters/money_currency_ui_controller.h"
#include "economy/free_prize/free_prize_button.h"
#include "economy/free_prize/free_prize_controller.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particle_presets.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "events/advent/advent_floating_ui.h"
#include "events/level/event_progress_bar_ui.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/marks/currency_effect_in_board_controller.h"
#include "level_ui/marks/x_mark.h"

namespace peel {
namespace {

constexpr const char* IncorrectPool = "incorrectMark";
constexpr const char* CorrectPool = "correctMark";
constexpr float BurstRadius = 2.2f;
constexpr float BurstSeconds = 1.2f;
/// Marks keep their size on screen; they have scale 1 at this camera size.
constexpr float ReferenceOrthoSize = 14;

void BuildIncorrectMark(Node& node) {
  auto& sprite = node.AddChild("sprite").Add<SpriteRenderer>();
  sprite.SetSprite(ui::ArtSprite("level/x-mark"));
  node.Add<XMark>(sprite);
}

/// Sparkles, and stars of its own for when none fly to the counter.
void BuildCorrectMark(Node& node) {
  ParticleSettings stars = particle_presets::Burst(BurstRadius);
  stars.sprites = {ui::IconSprite("star")};
  stars.colors = {Color::White()};
  // The same number that flies to the counter for a multiplier of 1.
  stars.burst = MarkController::StarsPerMultiplier;
  stars.size = {0.8f, 1.3f};
  node.Add<ParticleSystem>(stars);
  node.AddChild("sparkles").Add<ParticleSystem>(particle_presets::Burst(BurstRadius));
  node.Add<ParticleController>(BurstSeconds);
}

}  // namespace

void MarkController::OnWake() {
  Spawner::Default()
      ->AddPool(IncorrectPool, BuildIncorrectMark)
      .AddPool(CorrectPool, BuildCorrectMark);
}

Node& MarkController::SpawnMark(std::string_view poolId, Vec2 worldPosition, MarkList& marks) {
  Node& mark = *Spawner::Default()->Spawn(poolId, worldPosition);
  // The scale follows the camera's zoom at the moment of spawning. At an orthographic size of 7
  // the mark gets scale 0.5, and since the view then shows half as much of the world, it looks as
  // large as at 14.
  mark.SetScale(Camera::Main()->OrthographicSize() / ReferenceOrthoSize);
  // Inactive children are included so that a renderer switched on later is already on the right
  // layer.
  for (const auto& renderer : mark.FindAllInChildren<Renderer>(Search::IncludeInactive)) {
    renderer->SetSortingLayer(currentSortingLayer);
    renderer->SetSortingOrder(sortingOrder);
  }
  marks.emplace_back(mark);
  return mark;
}

void MarkController::SpawnIncorrect(Vec2 worldPosition) {
  // The callback takes the mark off the list when it goes, so that a later clearing does not
  // unspawn it a second time.
  SpawnMark(IncorrectPool, worldPosition, incorrectMarkList).Get<XMark>().onGone = {
      this, [this](Node& mark) { std::erase(incorrectMarkList, Ref(mark)); }};
}

ParticleSystem& MarkController::SpawnBurst(Vec2 worldPosition) {
  Node& burst = SpawnMark(CorrectPool, worldPosition, correctMarkList);
  burst.Get<ParticleController>().SetThisAsCorrectMark(
      {this, [this](Node& mark) { std::erase(correctMarkList, Ref(mark)); }});
  ParticleSystem& ownStars = burst.Get<ParticleSystem>();
  // Switched off on every spawn, because a reused burst may still have its stars enabled from its
  // last use. Callers that want them switch them on.
  ownStars.SetEnabled(false);
  return ownStars;
}

// `onComplete` runs at once when no stars fly, for a multiplier of 0 or after the third tier is
// claimed. Otherwise it travels with the flight.
void MarkController::SpawnCorrect(Vec2 worldPosition, int multiplier, const BigInteger& money,
                                  Callback<> onComplete) {
  const Vec2 canvasPoint = CameraUtils::ConvertToScreenPoint(
      *Camera::Main(), worldPosition, &InGameUIController::Instance()->GetCanvas());
  ParticleSystem& ownStars = SpawnBurst(worldPosition);
  // Leaves before the money too, so a multiplier of 0 shows the sparkles alone.
  if (multiplier == 0) return onComplete();

  if (FreePrizeController::HasClaimedTier3()) {
    // With no counter left to fill, the stars burst on the spot instead of flying.
    ownStars.SetEnabled(true);
    onComplete();
  } else {
    FlyStars(multiplier * StarsPerMultiplier, canvasPoint, std::move(onComplete));
  }
  if (money > 0) MoneyCurrencyUIController::AddMoneyWithCurrencyEffectInBoard(money, canvasPoint);
}

// Shows the sparkles and the burst's own stars whatever the free prize's state, with no flight,
// money or callback.
void MarkController::SpawnCorrectForReplayCustomTLE1000(Vec2 worldPosition) {
  SpawnBurst(worldPosition).SetEnabled(true);
}

void MarkController::FlyStars(int count, Vec2 canvasPoint, Callback<> onComplete) {
  CurrencyEffectInBoardController::Instance()->SpawnCurrency(
      count, panelTarget, canvasPoint,
      CurrencyEffectInBoardController::PlacementBurst(std::move(onComplete),
                                                      {this, &MarkController::PulsateTarget}));
}

// The target may be a free-prize button, an advent widget or an event's progress bar. They are
// tried in that order and only the first one found pulsates; the advent widget is looked for among
// the parents, the others among the children.
void MarkController::PulsateTarget() {
  if (!panelTarget) return;
  if (auto* button = panelTarget->GetNode().FindInChildren<FreePrizeButton>())
    return button->Pulsate();
  if (auto* advent = panelTarget->GetNode().FindInParents<AdventFloatingUI>())
    return advent->Pulsate();
  if (auto* bar = panelTarget->GetNode().FindInChildren<EventProgressBarUI>()) bar->Pulsate();
}

void MarkController::UpdateSortingLayer(SortingLayer layer) {
  // The layer is applied to a mark only as it spawns, so marks from before the change would stay
  // on the old one.
  ClearMarkList();
  currentSortingLayer = layer;
}

void MarkController::ClearMarkList() {
  ClearCorrectMarkList();
  ClearIncorrectMarkList();
}

void MarkController::UnspawnAll(MarkList& marks) {
  // At the end of the run the pools may have gone first.
  const Ref<Spawner> spawner = Spawner::Default();
  // The list is emptied before the walk. A mark that reports itself gone while being unspawned
  // then erases from the empty list, not from the one being iterated.
  for (const Ref<Node>& mark : std::exchange(marks, {})) {
    if (spawner && mark) spawner->Unspawn(mark);
  }
}

}  // namespace peel
