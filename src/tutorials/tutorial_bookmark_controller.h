#pragma once

#include "core/levels/level_metadata.h"
#include "tutorials/powerups/tutorial_booster_controller.h"

namespace peel {

class Canvas;

/// Teaches the bookmark in three stages: the gift and its button; a tap on an empty slot; a panel
/// that stays until the player bookmarks again or places a sticker. It is done only once a slot is
/// really marked, and hands its gift out once, so that an interrupted lesson replays without it.
class TutorialBookmarkController : public TutorialBoosterController {
 public:
  static constexpr std::string_view PrefsHasCollectedBookmark = "collect_bookmark_from_tutorial";
  static constexpr int MinimumLevel = 5;
  static constexpr int MinimumLevelLinearFtue = 4;
  static constexpr int MinimumPlacedStickersLinearFtue = 3;

  TutorialBookmarkController(View view, Ref<Canvas> canvasInfoStay, Ref<Node> goInfoStay,
                             const LevelMetadata* skippedLevel)
      : TutorialBoosterController(view, PowerupType::Bookmark),
        canvasInfoStay(canvasInfoStay),
        goInfoStay(goInfoStay),
        skippedLevel(skippedLevel) {}

  static bool IsTutorialCompleted();
  static bool HasCollectedBookmark();
  static bool IsLinearFtueEnabled();

  bool IsCompleted() const override { return IsTutorialCompleted(); }
  void SetIsCompleted(bool value) override;
  bool IsSkipTutorial() const override;
  int RewardAmount() const override;
  std::string TextRewardPopupDetail() const override;

 protected:
  void OnWake() override;
  void PlayTutorial() override;
  void StopTutorial() override;

 private:
  Routine PlayRoutine();
  void RunTutorialTapSticker();
  void RunTutorialInfoBookmarkStay();
  /// The first empty slot of the main page that opens no book, or -1.
  static int BookmarkableSticker();

  Ref<Canvas> canvasInfoStay;
  Ref<Node> goInfoStay;
  const LevelMetadata* skippedLevel;
  Connection tapConnection;
  Connection bookmarkConnection;
  Connection placedConnection;
};

}  // namespace peel
