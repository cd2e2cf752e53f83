/*
 * Takes one strip from locked to open to completed. The host's signal brings the index of a placed
 * sticker: the strip counts it if the slot is its own, then compares the level's total with
 * `unlockAt`. The strip's data and slots have to be in place before UpdateComicStripForFirstTime,
 * which reads `unlockAt` and hides or reveals the slots. SetupComplete then sets the count from
 * the slots, and later signals only add to it. The last sticker starts a routine that pauses the
 * game, frames the strip, washes off spread paint if there is any, and sweeps in the colour.
 */
#include "puzzle/reveal/comic_strip_controller.h"

#include <algorithm>

#include "puzzle/board/background.h"
#include "puzzle/board/board_host.h"
#include "puzzle/board/board_look.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/reveal/comic_strip_progress.h"
#include "puzzle/reveal/paint_controller.h"
#include "puzzle/reveal/reveal_controller.h"

namespace peel {
namespace {

// The border and the progress bar share this order.
constexpr int BorderOrdersAbovePage = 2;
constexpr float BorderDepth = 0.5f;

constexpr float CameraSeconds = 1;
constexpr float WashOffSeconds = 0.75f;
constexpr float BareSeconds = 0.15f;
constexpr float SweepSeconds = 1;
constexpr float SparkleWidth = 30;

void SetAllActive(const std::vector<Ref<Background>>& backgrounds, bool active) {
  for (const Ref<Background>& background : backgrounds) background->SetActive(active);
}

// The backgrounds are switched on first. A `reveal` of 0 gives the line drawing, 1 the full
// colour.
void ShowAll(const std::vector<Ref<Background>>& backgrounds, float reveal) {
  SetAllActive(backgrounds, true);
  for (const Ref<Background>& background : backgrounds) background->UpdateMaterial(reveal);
}

/// Neighbouring strips take turns at the two masks, so that paint never runs between them.
bool UsesNestedMask(const std::string& section) {
  // The strip's place in the book decides: indices 0 and 2 use the main mask, 1 and 3 the nested
  // one. The section has to be in the book's list for this to mean anything.
  const auto& strips = BoardHost::Get().MainBook()->content.comicStrips;
  return (std::ranges::find(strips, section, &ComicStrip::section) - strips.begin()) % 2 == 1;
}

}  // namespace

ComicStripController::ComicStripController(std::vector<Ref<Background>> locked,
                                           std::vector<Ref<Background>> complete)
    : stripLockedBackgrounds(std::move(locked)), stripCompleteBackgrounds(std::move(complete)) {}

void ComicStripController::OnStart() {
  BoardHost::Get().onPlacedStickersCountChanged.Connect(this, [this](int stickerIndex) {
    HandleStickerPlacedInsideComicStrip(stickerIndex);
    HandleUnlockComicStrip();
  });
}

// The first complete background stands for the whole strip: border, progress bar and the search
// for paint blobs are measured on it. With no complete background, at() throws.
SpriteRenderer& ComicStripController::Panel() const {
  return stripCompleteBackgrounds.at(0)->GetSpriteRenderer();
}

// ---- Set-up

void ComicStripController::AddStickerSlot(StickerSlot& slot) {
  // Keyed by sticker index, so a second slot with the same index replaces the first, and
  // completion is measured in distinct indices.
  stickerSlotsDict[slot.StickerIndex()] = slot;
}

// The first complete background is left out because it is initialized differently from the rest.
// Skipping it with `begin() + 1` needs at least one complete background.
std::vector<Ref<Background>> ComicStripController::GetBackgrounds() const {
  std::vector<Ref<Background>> backgrounds = stripLockedBackgrounds;
  backgrounds.insert(backgrounds.end(), stripCompleteBackgrounds.begin() + 1,
                     stripCompleteBackgrounds.end());
  return backgrounds;
}

void ComicStripController::UpdateComicStripForFirstTime() {
  for (const Ref<Background>& background : GetBackgrounds()) background->Initialize(false);
  stripCompleteBackgrounds.front()->Initialize(true);

  const int order = BoardHost::Get().MainBook()->content.highSortingOrder + BorderOrdersAbovePage;
  const Node& panel = Panel().GetNode();
  // The border is a child of this node and not of the panel, so it doesn't inherit the panel's
  // scale or place. Both are carried over by hand: a panel of 4 by 6 at scale 0.5 gets a border of
  // 2 by 3.
  Node& border = AddBlackBorder(GetNode(), Panel().Size() * panel.Scale(), order).GetNode();
  border.SetLocalPosition(panel.LocalPosition());
  border.SetDepth(BorderDepth);
  progress = ComicStripProgress::AddTo(GetNode(), Panel(), order);

  // Needs the progress bar made just above. If enough stickers are already placed, this opens the
  // strip; otherwise the locked look still has to be applied, since `isUnlocked` merely starts out
  // false and nothing has been hidden yet.
  HandleUnlockComicStrip();
  if (!isUnlocked) SetLocked(true);
}

void ComicStripController::SetupComplete() {
  const BoardHost& host = BoardHost::Get();
  const bool isLevelFull = host.PlacedStickersCount() >= host.MaxPlacedStickersCount();
  // Counted afresh rather than added to, so a repeated call gives the same result. In a full level
  // every slot counts, even one that doesn't report itself as filled.
  placedStickersCount =
      static_cast<int>(std::ranges::count_if(stickerSlotsDict, [&](const auto& entry) {
        return isLevelFull || entry.second->IsFilled();
      }));
  if (IsComplete()) InstantCompleteComicStrip();
}

// ---- Opening

void ComicStripController::HandleUnlockComicStrip() {
  // Opening goes one way: once open, the strip ignores later totals and leaves its hidden progress
  // bar alone. An `unlockAt` of 0 opens it during set-up.
  if (isUnlocked) return;
  const int placed = BoardHost::Get().PlacedStickersCount();
  progress->SetProgress(placed, comicStrip.unlockAt);
  if (placed >= comicStrip.unlockAt) SetLocked(false);
}

// Switches everything that depends on the lock together: the slots' stickers, the two sets of
// backgrounds and the progress bar. Slots added after this call keep their own state until the
// next one.
void ComicStripController::SetLocked(bool isLocked) {
  isUnlocked = !isLocked;
  for (const auto& [index, slot] : stickerSlotsDict) {
    isLocked ? slot->HideSticker() : slot->RevealSticker();
  }
  SetAllActive(stripLockedBackgrounds, isLocked);
  SetAllActive(stripCompleteBackgrounds, !isLocked);
  progress->SetActive(isLocked);
}

// ---- Completing

bool ComicStripController::IsComplete() const {
  // A strip without slots is complete from the start, as 0 >= 0, but no sticker can then trigger
  // its animation.
  return placedStickersCount >= std::ssize(stickerSlotsDict);
}

// Indices of other strips and of the rest of the page are ignored. Nothing here remembers which
// index was counted, so each sticker has to be announced once. With three slots, the third signal
// completes the strip.
void ComicStripController::HandleStickerPlacedInsideComicStrip(int stickerIndex) {
  if (!stickerSlotsDict.contains(stickerIndex)) return;
  ++placedStickersCount;
  if (IsComplete()) CompleteComicStrip();
}

// IsCompleting reads the handle that is kept in `completion`.
void ComicStripController::CompleteComicStrip() { RestartRoutine(completion, CompletionRoutine()); }

// The pause is taken in this strip's name and given back on the last line, so a new early exit
// would have to give it back too. The steps take 1 + 1 = 2 seconds, or 2.9 with spread paint,
// which adds 0.75 of fading and 0.15 of bare drawing.
Routine ComicStripController::CompletionRoutine() {
  SetAllActive(stripCompleteBackgrounds, true);
  BoardHost::Get().PauseGame(this);
  CameraController::Instance()->SetFinishedCameraBasedOnBackground(
      *stripCompleteBackgrounds.front());
  co_await WaitSeconds(CameraSeconds);
  // The paint has to be gone before the reveal is set up on the same backgrounds, so this is
  // awaited and not just started.
  if (BoardHost::Get().Traits().isSpreadPaintEnabled) co_await WashOffPaintRoutine();

  auto& reveal = GetNode().Get<RevealController>();
  reveal.SetupRevealControllerBasedOnBackgrounds(stripCompleteBackgrounds);
  co_await reveal.AnimateFill(MaskInteraction::None, SweepSeconds, SparkleWidth);
  BoardHost::Get().UnpauseGame(this);
}

// Fades the blobs that lie on this strip, looking in the mask that its place in the book assigns
// to it. Blobs of the neighbours are in the other mask and stay.
Routine ComicStripController::WashOffPaintRoutine() {
  const Ref<PaintController> paint = PaintController::Instance();
  const std::vector<Ref<Paint>> blobs = UsesNestedMask(comicStrip.section)
                                            ? paint->GetPaintNestedCirclesInsideBounds(Panel())
                                            : paint->GetPaintCirclesInsideBounds(Panel());
  for (const Ref<Paint>& blob : blobs) blob->FadeOut(WashOffSeconds);
  co_await WaitSeconds(WashOffSeconds);
  // A blob may have been destroyed elsewhere during the wait, so each reference is tested again.
  for (const Ref<Paint>& blob : blobs) {
    if (blob) blob->GetNode().Destroy();
  }
  ResetPaintToDefault();
  co_await WaitSeconds(BareSeconds);
}

// The end state without camera, pause or sweep, as needed for a saved level. The locked
// backgrounds are switched off here because the strip may not have been opened yet.
void ComicStripController::InstantCompleteComicStrip() {
  SetAllActive(stripLockedBackgrounds, false);
  ShowAll(stripCompleteBackgrounds, 1);
}

// Only the look goes back. The count stays, so a finished strip still counts as complete and still
// takes no spread paint.
void ComicStripController::InstantResetCompleteComicStrip() {
  ShowAll(stripCompleteBackgrounds, 0);
}

// ---- Paint

bool ComicStripController::TakesSpreadPaint() const {
  // A complete strip already shows its full colour and must not be tied to a mask again. The
  // answer depends on the count, so SetupComplete has to come first.
  return BoardHost::Get().Traits().isSpreadPaintEnabled && !IsComplete();
}

void ComicStripController::HandleSetupPaintBackground(const SpriteRenderer& targetPaint) {
  if (TakesSpreadPaint()) SetupPaint(targetPaint);
}

void ComicStripController::HandleSetupSecondPaintBackground(const SpriteRenderer& targetPaint) {
  if (TakesSpreadPaint()) SetupSecondPaint(targetPaint);
}

// Ties all complete backgrounds to the main mask, laid over `targetPaint`. Unlike
// HandleSetupPaintBackground, it doesn't ask whether the strip is finished.
void ComicStripController::SetupPaint(const SpriteRenderer& targetPaint) {
  const PaintController& paint = *PaintController::Instance();
  for (const Ref<Background>& background : stripCompleteBackgrounds) {
    background->SetupPaint(paint.MaterialPaint(), paint.MaskRenderTexture(), targetPaint);
  }
}

// The same with the nested mask, for strips at odd places in the book.
void ComicStripController::SetupSecondPaint(const SpriteRenderer& targetPaint) {
  const PaintController& paint = *PaintController::Instance();
  for (const Ref<Background>& background : stripCompleteBackgrounds) {
    background->SetupPaint(paint.MaterialPaintNested(), paint.NestedMaskRenderTexture(),
                           targetPaint);
  }
}

void ComicStripController::ResetPaintToDefault() {
  for (const Ref<Background>& each : stripCompleteBackgrounds) each->ResetPaintToDefault();
}

}  // namespace peel
