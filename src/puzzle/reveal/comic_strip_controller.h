#pragma once

#include <map>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "puzzle/board/book.h"

namespace peel {

class ComicStripProgress;

/// One panel of a comic: locked until enough of the level's stickers are placed, and swept into
/// colour once all of its own are.
class ComicStripController : public Component {
 public:
  /// The first of `complete` covers the panel.
  ComicStripController(std::vector<Ref<Background>> locked, std::vector<Ref<Background>> complete);

  // ---- Set-up, in this order

  void SetupComicStrip(const ComicStrip& strip) { comicStrip = strip; }
  void AddStickerSlot(StickerSlot& slot);
  /// All but the first complete one.
  std::vector<Ref<Background>> GetBackgrounds() const;
  void UpdateComicStripForFirstTime();
  /// Takes account of the stickers that a saved level has placed.
  void SetupComplete();
  /// With spread paint, an unfinished strip joins the main or the nested mask.
  void HandleSetupPaintBackground(const SpriteRenderer& targetPaint);
  void HandleSetupSecondPaintBackground(const SpriteRenderer& targetPaint);

  // ---- Play

  bool IsUnlocked() const { return isUnlocked; }
  /// Frames the strip and sweeps it into colour, with the game paused meanwhile.
  void CompleteComicStrip();
  bool IsCompleting() const { return completion.IsRunning(); }
  void InstantCompleteComicStrip();
  /// Back to its line drawing.
  void InstantResetCompleteComicStrip();

  void SetupPaint(const SpriteRenderer& targetPaint);
  void SetupSecondPaint(const SpriteRenderer& targetPaint);
  void ResetPaintToDefault();

 private:
  void OnStart() override;
  void HandleStickerPlacedInsideComicStrip(int stickerIndex);
  void HandleUnlockComicStrip();
  void SetLocked(bool isLocked);
  bool IsComplete() const;
  bool TakesSpreadPaint() const;
  SpriteRenderer& Panel() const;
  Routine CompletionRoutine();
  Routine WashOffPaintRoutine();

  std::vector<Ref<Background>> stripLockedBackgrounds;
  std::vector<Ref<Background>> stripCompleteBackgrounds;
  ComicStrip comicStrip;
  std::map<int, Ref<StickerSlot>> stickerSlotsDict;
  Ref<ComicStripProgress> progress;
  RoutineHandle completion;
  int placedStickersCount = 0;
  bool isUnlocked = false;
};

}  // namespace peel
