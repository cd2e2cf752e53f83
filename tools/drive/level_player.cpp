#include "drive/level_player.h"

#include "core/interaction/clickable_sprite.h"
#include "core/util/screen_utils.h"
#include "drive/game_state.h"
#include "economy/popup/reward_popup_controller.h"
#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "engine/ui/canvases.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/inspection.h"
#include "events/advent/tree/game_controller_tree.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/powerups/powerup_ui.h"
#include "level_ui/tray/sticker_ui.h"
#include "puzzle/board/nested_book_close_button.h"
#include "puzzle/board/sticker_piece.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/level_page.h"
#include "puzzle/level/level_progress.h"
#include "puzzle/modes/tutorial_hooks.h"
#include "puzzle/play/nested_books.h"
#include "puzzle/play/sticker_drag.h"
#include "puzzle/play/sticker_tray.h"
#include "tutorials/powerups/tutorial_booster_controller.h"

namespace peel {
namespace {

constexpr float TakeOutPixels = 40;
/// How long a lesson takes to bring the camera to the sticker that it points at.
constexpr double LessonGlideSeconds = 1.5;

using VectorUtils::ToScreenPoint;
using VectorUtils::ToWorldPoint;

constexpr double PatienceSeconds = 30;
constexpr int Attempts = 4;
constexpr int MaxPans = 30;
constexpr int GlideFrames = 8;
/// Just past the distance at which a pan begins.
constexpr float PanStartPixels = 12;
/// The share of the page's area, on each side, in which a slot is too near the edge.
constexpr float EdgeShare = 0.1f;
constexpr int SearchSteps = 21;

Vec2 ScreenPointOf(const Component& thing) {
  return ToScreenPoint(thing.GetNode().WorldPosition());
}

/// The touchable sticker that a tap there would take, or null.
const StickerPiece* PieceAt(Vec2 point) {
  std::vector<Ref<PolygonCollider>> hits;
  Physics::Get().OverlapPoint(ToWorldPoint(point), hits);
  const StickerPiece* topmost = nullptr;
  for (const Ref<PolygonCollider>& hit : hits) {
    const auto* piece = hit->GetNode().Find<StickerPiece>();
    if (piece && (!topmost || piece->GetSortingOrder() > topmost->GetSortingOrder())) {
      topmost = piece;
    }
  }
  return topmost;
}

/// Whether a press there would take a gift box or the like.
bool IsOnClickable(Vec2 point) {
  std::vector<Ref<PolygonCollider>> hits;
  Physics::Get().OverlapPoint(ToWorldPoint(point), hits);
  return std::ranges::any_of(hits, [](const Ref<PolygonCollider>& hit) {
    return hit->GetNode().Find<ClickableSprite>() != nullptr;
  });
}

/// Counts outward from the middle of 0..1.
float FromTheMiddle(int step) {
  const int offset = step % 2 == 0 ? step / 2 : -(step + 1) / 2;
  return 0.5f + static_cast<float>(offset) / SearchSteps;
}

/// The first free place on the advent tree that takes that ornament, if any.
const StickerSlot* FreePlaceFor(const GameController& level, int sticker) {
  for (int place = 0; place < GameControllerTree::TreePlaces; ++place) {
    const StickerSlot& slot = level.Page().Slot(place);
    if (GameControllerTree::FitsPlace(sticker, place) && !slot.IsFilled()) return &slot;
  }
  return nullptr;
}

bool IsTree(const GameController& level) {
  return dynamic_cast<const GameControllerTree*>(&level) != nullptr;
}

/// Where a card's sticker goes: its own slot, or on the advent tree the first free place for it.
const StickerSlot& TargetOf(const GameController& level, const StickerUI& card) {
  const StickerSlot* place = IsTree(level) ? FreePlaceFor(level, card.StickerIndex()) : nullptr;
  return place ? *place : level.Page().Slot(card.StickerIndex());
}

/// The first open card; on the tree, the first whose ornament still has somewhere to go.
Ref<StickerUI> PlayableCard(const GameController& level) {
  if (!IsTree(level)) return level.Tray().FirstOpenCard();
  for (const Ref<StickerUI>& card : level.Tray().StickerUIs()) {
    if (!card->IsFilled() && FreePlaceFor(level, card->StickerIndex())) return card;
  }
  return level.Tray().FirstOpenCard();
}

/// The sticker that a lesson of the page holds the level for, until it is tapped; else null.
const StickerSlot* PointedSticker(const GameController& level) {
  const TutorialHooks& lessons = level.Tutorial();
  if (!lessons.isTutorialRunning || !lessons.IsTutorialNestedRunning() || level.Nested().IsOpen()) {
    return nullptr;
  }
  const LevelPage& page = level.Page();
  for (int index = 0; index < page.StickerCount(); ++index) {
    const StickerSet& set = page.Set(index);
    if (set.nestedBook && !set.nestedBook->IsCompleted() && set.stickerSlot->IsFilled()) {
      return set.stickerSlot.Get();
    }
  }
  return nullptr;
}

/// The button that a power-up's lesson waits for, once its gift has been collected; else null.
const Node* GuidedButton() {
  for (const auto& lesson :
       World::Get().ActiveScene().FindAllInChildren<TutorialBoosterController>()) {
    if (lesson->IsGuideShowing()) return &lesson->SelectedPowerupUI()->GetNode();
  }
  return nullptr;
}

}  // namespace

LevelPlayer::LevelPlayer(Driver& driver) : driver(driver) {
  driver.RunUntil(&IsSceneShowing, PatienceSeconds, "a scene");
  level = GameController::Instance();
  if (!level || !level->HasSimulationStarted()) throw CommandError("No level is open");
}

int LevelPlayer::RecordedCount() const {
  return static_cast<int>(level->Progress().current.placedStickers.size());
}

bool LevelPlayer::IsDone() const {
  return level->IsFinished() || level->Progress().IsComplete() ||
         (level->IsReverse() && RecordedCount() >= level->MaxPlacedStickersCount());
}

bool LevelPlayer::CanAct() const {
  return IsGameReady() && !level->IsGamePaused() && level->IsStickerUIInputEnabled() &&
         !level->Nested().IsNestedBookRevealing();
}

StickerUI& LevelPlayer::AwaitCard() {
  if (IsDone()) throw CommandError("No sticker is left to place");
  const auto isPlayable = [this] {
    const Ref<StickerUI> card = PlayableCard(*level);
    // An ad covers the card for a few seconds.
    return CanAct() && card && TapPointOf(card->GetNode()) && !TargetOf(*level, *card).IsHidden();
  };
  driver.RunUntil(isPlayable, PatienceSeconds, "a card to play");
  return *PlayableCard(*level);
}

void LevelPlayer::AwaitCounter() {
  if (!level->IsReverse()) return;
  driver.RunUntil([this] { return level->PlacedStickersCount() >= RecordedCount(); },
                  PatienceSeconds, "the peel to end");
}

// ---- Moves

void LevelPlayer::PlaceOne() {
  const int before = RecordedCount();
  // A finale or a reveal that starts in the middle of a move can spoil it.
  for (int attempt = 0; attempt < Attempts && RecordedCount() == before; ++attempt) TryPlace();
  if (RecordedCount() == before) throw CommandError("The sticker would not go into its slot");
}

/// Does what a lesson asks before play goes on: collects its gift, and taps what it points at.
void LevelPlayer::FollowLesson() {
  if (!level->Tutorial().isTutorialRunning) return;
  const Ref<RewardPopupController> gift = RewardPopupController::Instance();
  if (gift && gift->IsShowing()) {
    const Node& collect = gift->ButtonCollect()->GetNode();
    driver.RunUntil([&collect] { return IsTappable(collect); }, PatienceSeconds, "the gift");
    driver.Tap(*TapPointOf(collect));
    driver.RunUntil([] { return GuidedButton() != nullptr; }, PatienceSeconds, "the guide");
  }
  if (const Node* button = GuidedButton()) driver.Tap(*TapPointOf(*button));
}

void LevelPlayer::TryPlace() {
  FollowLesson();
  if (const StickerSlot* pointed = PointedSticker(*level)) {
    // The lesson's camera may still be on its way to the sticker, and then to the open book.
    driver.RunSeconds(LessonGlideSeconds);
    TapSticker(*pointed);
    return driver.RunSeconds(LessonGlideSeconds);
  }
  StickerUI& card = AwaitCard();
  const StickerSlot& slot = TargetOf(*level, card);
  if (level->IsReverse()) return TapSticker(slot);

  const Ref<Book> book = slot.BookParent();
  if (level->Nested().IsOpen() && level->CurrentNestedBook() != book) CloseNestedBook();
  if (book == level->MainBook()) {
    PanTowards(slot);
  } else if (!level->Nested().IsOpen()) {
    TapSticker(*book->StickerTrigger());
    if (!level->Nested().IsOpen()) return;
  }
  DragCard(card, [&slot] { return ScreenPointOf(slot); });
}

void LevelPlayer::Misplace() {
  FollowLesson();
  StickerUI& card = AwaitCard();
  const Rect area = PageArea();
  if (level->IsReverse()) {
    const auto bare = FindPagePoint(area, [](Vec2 point) { return !PieceAt(point); });
    if (!bare) throw CommandError("No bare page is in view");
    return driver.Tap(*bare);
  }
  // On the tree, where the kind of place is wrong: the top for an ornament, a branch for the star.
  if (IsTree(*level)) {
    const bool isStar = card.StickerIndex() == GameControllerTree::StarSticker;
    const StickerSlot* branch = FreePlaceFor(*level, /*sticker=*/0);
    const StickerSlot& wrong = !isStar  ? level->Page().Slot(GameControllerTree::StarSlot)
                               : branch ? *branch
                                        : level->Page().Slot(0);
    PanTowards(wrong);
    return DragCard(card, [&wrong] { return ScreenPointOf(wrong); });
  }
  const Vec2 slot = ScreenPointOf(TargetOf(*level, card));
  const Vec2 farCorner = area.PointAt(
      {slot.x < area.Center().x ? 0.9f : 0.1f, slot.y < area.Center().y ? 0.9f : 0.3f});
  DragCard(card, [farCorner] { return farCorner; });
}

// ---- Looking around

Rect LevelPlayer::PageArea() const {
  const InGameUIController& hud = *InGameUIController::Instance();
  const Rect safe = Screen::Get().SafeArea();
  const float topY = ToWorldPoint(safe.max).y - hud.GetRectTopButtonsOffset();
  return {{safe.min.x, ToScreenPoint({0, hud.GetTopBoardYPosition()}).y},
          {safe.max.x, ToScreenPoint({0, topY}).y}};
}

bool LevelPlayer::IsInView(const StickerSlot& slot) const {
  const Rect area = PageArea();
  return area.Expanded(-EdgeShare * area.Size()).Contains(ScreenPointOf(slot));
}

void LevelPlayer::PanTowards(const StickerSlot& slot) {
  const Ref<CameraController> camera = CameraController::Instance();
  for (int pan = 0; pan < MaxPans && !IsInView(slot); ++pan) {
    // A lesson that holds the camera has put it where the player is to look.
    if (level->Tutorial().isTutorialRunning && !camera->IsInputEnabled()) return;
    driver.RunUntil([&] { return CanAct() && camera->IsInputEnabled(); }, PatienceSeconds,
                    "the camera");
    const Vec2 goal = camera->GetClampedPosition(
        camera->Position() + slot.GetNode().WorldPosition() - ToWorldPoint(PageArea().Center()));
    const Vec2 offset = ToScreenPoint(camera->Position()) - ToScreenPoint(goal);
    if (Length(offset) < PanStartPixels) return;
    PanBy(offset);
  }
}

void LevelPlayer::PanBy(Vec2 offset) {
  const Rect area = PageArea();
  const auto start = FindPagePoint(area, [](Vec2) { return true; });
  if (!start) throw CommandError("Something covers the page");
  const Vec2 grip = *start + Normalized(offset) * PanStartPixels;
  driver.Press(*start);
  driver.Move(grip);
  driver.Glide(CameraLimits::ClampInto(area, grip + offset), GlideFrames);
  driver.Release();
}

std::optional<Vec2> LevelPlayer::FindPagePoint(const Rect& area,
                                               const std::function<bool(Vec2)>& test) const {
  const LayerMask interface {
    Layer::UI(), Layer::Named(StickerDrag::BoardLayerName)
  };
  for (int row = 0; row < SearchSteps; ++row) {
    for (int column = 0; column < SearchSteps; ++column) {
      const Vec2 point = area.PointAt({FromTheMiddle(column), FromTheMiddle(row)});
      if (Screen::Get().Area().Contains(point) && test(point) && !IsOnClickable(point) &&
          !Canvases::Get().IsOverLayer(point, interface)) {
        return point;
      }
    }
  }
  return std::nullopt;
}

// ---- Gestures

void LevelPlayer::TapSticker(const StickerSlot& slot) {
  const Ref<StickerPiece> piece = level->Page().PieceOn(slot.StickerIndex());
  if (!piece) throw CommandError("The sticker to tap is not on the page");
  driver.RunUntil([&] { return piece->IsSpriteEnabled() && level->IsTouchStickerInputEnabled(); },
                  PatienceSeconds, "the sticker to lie flat");
  PanTowards(slot);
  const Rect bounds = piece->Collider().Bounds();
  const auto point = FindPagePoint({ToScreenPoint(bounds.min), ToScreenPoint(bounds.max)},
                                   [&piece](Vec2 at) { return piece == PieceAt(at); });
  if (!point) throw CommandError("No touch can reach the sticker");
  driver.Tap(*point);
}

void LevelPlayer::CloseNestedBook() {
  const Node& book = level->CurrentNestedBook()->GetNode();
  driver.Tap(ScreenPointOf(*book.FindInChildren<NestedBookCloseButton>()));
  driver.RunUntil([this] { return !level->Nested().IsOpen(); }, PatienceSeconds,
                  "the nested book to close");
}

void LevelPlayer::DragCard(StickerUI& card, const std::function<Vec2()>& destination) {
  driver.RunUntil([this] { return CanAct(); }, PatienceSeconds, "the tray");
  const std::optional<Vec2> grip = TapPointOf(card.GetNode());
  if (!grip) throw CommandError("Something covers the card");
  driver.Press(*grip);
  // A card of a scrolling tray gives up its sticker only once the finger moves upward.
  Vec2 finger = *grip;
  for (int step = 1; step <= 2 && !level->Drag().Piece(); ++step) {
    finger = *grip + Vec2(0, TakeOutPixels * static_cast<float>(step));
    driver.Move(finger);
  }
  if (const Ref<StickerPiece> piece = level->Drag().Piece()) {
    // From the finger where it is now, not from the card, which would drop the piece as far below
    // its mark as the finger moved to take it out: in a far view of the advent tree, on the next
    // place down.
    const Vec2 lift = ScreenPointOf(*piece) - finger;
    driver.Glide(destination() - lift, GlideFrames);
    driver.RunUntil([this] { return CanAct(); }, PatienceSeconds, "play to go on");
    const Vec2 over = destination() - lift;
    driver.Move(PageArea().Contains(destination()) ? over : *grip - lift);
  }
  driver.Release();
}

}  // namespace peel
