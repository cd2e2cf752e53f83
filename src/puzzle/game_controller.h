#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/framework/scene_singleton.h"
#include "puzzle/board/board_host.h"

namespace peel {

class BookmarkPowerup;
class CheatSpawner;
class CompassPowerup;
class FirstTimeLevel;
class HintPowerup;
class IdleHints;
class LevelExit;
class LevelLoss;
class LevelMode;
class LevelPage;
class LevelProgress;
class LevelWin;
class MissionReports;
class NestedBooks;
class PageTaps;
class Placement;
class ReverseMechanic;
class SpecialItemPerks;
struct StickerPay;
class Stage;
class StickerDrag;
class StickerPiece;
class StickerTray;
class TutorialHooks;
class WeeklyTournament;
struct LevelMetadata;

/// The level being played. It orders the level's start, its frames and its pauses, and holds one
/// small part for each concern. The parts call one another's steps through the virtual operations
/// here, so that an event or tree level can replace any of them.
class GameController : public SceneSingleton<GameController>, public BoardHost {
 public:
  /// How far the level has got. Only `hasSimulationCompleted` ever goes back, at a revive.
  struct State {
    bool hasSimulationStarted = false;
    bool hasSimulationCompleted = false;  ///< Won or lost: the clocks stand still.
    bool isFinished = false;              ///< Every sticker is placed.
    bool isPreview = false;               ///< A finished book, opened to be looked at.
    bool isFirstTimePlayLevel = false;
    bool isGamePaused = false;
    bool isSpreadPaintEnabledOnStart = false;
    GameMechanicMode mechanic = GameMechanicMode::Normal;
  };

  explicit GameController(Stage& stage);
  ~GameController() override;

  // ---- Sampled when a level starts, and kept until the next one does

  static bool IsLinearFTUEEnabledOnStart() { return isLinearFTUEEnabledOnStart; }
  static BookUILooks BookUILooksOnStart() { return bookUILooksOnStart; }

  // ---- Which level this is

  const LevelMode& CurrentLevelMode() const { return *currentLevelMode; }
  int64_t CurrentLevel() const { return currentLevel; }
  /// The number under which it is scored and saved: for a Daily level, its day.
  int64_t RecordNumber() const;
  /// Its position in the linear first-time sequence, or 0.
  int64_t CurrentLinearLevel() const { return currentLinearLevel; }
  /// Null for a level that has none.
  const LevelMetadata* Metadata() const { return metadata; }
  bool IsCatLevel() const { return isCatLevel; }
  bool IsDaily() const;
  /// The next level of the mode that is not completed, or -1.
  int NextLevelNumber() const { return nextLevelNumber; }
  virtual bool IsGameControllerEventType() const { return false; }
  /// What an event level of a later year adds to its title in reports.
  virtual std::string GetStartDateYear() const { return {}; }

  // ---- Where it stands

  State state;

  GameMechanicMode CurrentGameMechanicMode() const { return state.mechanic; }
  bool IsReverse() const { return state.mechanic == GameMechanicMode::Reverse; }
  bool HasSimulationStarted() const { return state.hasSimulationStarted; }
  bool HasSimulationCompleted() const { return state.hasSimulationCompleted; }
  bool IsFinished() const { return state.isFinished; }
  bool IsPreview() const { return state.isPreview; }
  bool IsFirstTimePlayLevel() const { return state.isFirstTimePlayLevel; }
  bool IsGamePaused() const { return state.isGamePaused; }
  bool IsWeeklyLeaderboardEnabled() const;
  bool HasFTUERevealList() const;
  bool IsStickerStillDragged() const;
  bool IsAnyPowerupActive() const;
  /// Whether a popup covers the level.
  virtual bool IsShowingInGameUI() const;
  /// In screen points, how far down from the top bar the interface reaches over the page.
  virtual float RoomBelowTopBar() const;

  LevelTraits Traits() const override;
  Ref<Book> MainBook() const override;
  Ref<Book> CurrentNestedBook() const override;
  void CloseNestedBook() override;
  void SetIsNestedBookRevealing(bool value) override;
  int PlacedStickersCount() const override;
  int MaxPlacedStickersCount() const override;

  // ---- Input switches: taps on the page, and picking cards from the tray

  bool IsTouchStickerInputEnabled() const { return isTouchStickerInputEnabled; }
  void EnableTouchStickerInput() { isTouchStickerInputEnabled = true; }
  void DisableTouchStickerInput() { isTouchStickerInputEnabled = false; }
  bool IsStickerUIInputEnabled() const { return isStickerUIInputEnabled; }
  void EnableStickerUIInput() { isStickerUIInputEnabled = true; }
  void DisableStickerUIInput() { isStickerUIInputEnabled = false; }
  /// Gives the tray back, unless bookmark mode holds it.
  void RestoreStickerUIInput();

  /// Takes every control away at a win or a loss, and gives them back at a revive.
  void StopPlay();
  void ResumePlay();
  /// For popups that open over the level.
  void PauseGame(const void* holder) override;
  void UnpauseGame(const void* holder) override;

  // ---- The parts

  LevelPage& Page() const;
  LevelProgress& Progress() const;
  FirstTimeLevel& FirstTime() const;
  StickerTray& Tray() const;
  PageTaps& Taps() const;
  StickerDrag& Drag() const;
  Placement& Placing() const;
  NestedBooks& Nested() const;
  MissionReports& Missions() const;
  LevelWin& Win() const;
  LevelLoss& Loss() const;
  LevelExit& Exit() const;
  HintPowerup& Hint() const;
  CompassPowerup& Compass() const;
  BookmarkPowerup& Bookmark() const;
  IdleHints& Idle() const;
  SpecialItemPerks& Perks() const;
  ReverseMechanic& Reverse() const;
  WeeklyTournament& Weekly() const;
  TutorialHooks& Tutorial() const;
  CheatSpawner& Cheats() const;

  // ---- Steps of play that another kind of level may replace. Points are screen pixels.

  virtual void SaveLevel();
  virtual void OnWin();
  virtual void GoToMenu();
  /// The player jumps from this level straight into an event's.
  virtual void SkipPlayingMidGame();

  virtual void OnStickerClicked(int stickerIndex, int stickerUIIndex, Vec2 position);
  virtual void OnStickerDragged(int stickerIndex, Vec2 position);
  virtual void OnStickerReleased(int stickerIndex, int stickerUIIndex, Vec2 position);
  virtual void HandleIncorrectStickerPlacement(int stickerUIIndex);

  virtual void SpawnStickersUIImmediate(bool isFirstSpawn);
  virtual void HandleSpawnStickersUI();
  virtual void SortStickerUI();

  virtual void SetStickerSlotToFilledDirectly(StickerPiece& piece, int stickerIndex);
  virtual void SetStickerSlotToFilled(StickerPiece& piece, int stickerIndex, bool animate);
  virtual void HandleSecretGift(int stickerIndex);
  /// Stores what a right move earns, before anything saves; its mark shows it later.
  virtual StickerPay PayForSticker(int multiplier);
  virtual void SpawnMark(bool isCorrect, Vec2 worldPosition, const StickerPay& pay);
  virtual void ResetIdle();

  /// A sticker was placed or found, or its nested book opened: the hint and compass move on.
  void OnPowerupNextStep(int stickerIndex);
  /// Opens the end-of-level screen.
  void ShowResultUI();
  /// The position in the linear sequence from which wins pay card packs.
  static int LinearFtueFirstGachaPackRewardLevel();
  /// The last heart is gone.
  void OnLose();

  // ---- Signals, beside those of BoardHost

  Signal<> onSimulationStarted;
  Signal<> onStickerUIClicked;
  Signal<> onStickerUIReleased;
  Signal<> onStickerUIPlaced;
  /// A sticker with a nested book was placed before any had been opened, and then the first tap.
  Signal<> onFirstPlacedStickerInteractable;
  Signal<> onFirstStickerInteractableClicked;
  Signal<> onIncorrectPeel;
  Signal<> onRevived;
  Signal<> onStickerBookmark;
  Signal<PowerupType> onPowerupCanceled;

 protected:
  void OnStart() override;
  void Update() override;
  void OnApplicationPause(bool isPaused) override;

  // ---- Steps of the set-up that another kind of level may replace

  /// These two answer false when the book could not be loaded; an alert then leads to the menu.
  virtual bool InitializeLevel();
  virtual bool LoadLevelStage();
  /// Makes sure that a book which failed to load is fetched again.
  virtual void DiscardLevelDownload();
  virtual void InitializeGeneralGameMechanic();
  virtual void SetupBook();
  virtual void SetupNormalGameMechanic();
  virtual void LoadData();
  virtual void SetupStickerUI();
  virtual void SetupStickers();
  virtual void SetupSimulation();

  // ---- What their start routines are made of

  /// Binds the Home button, takes the cards, and clears the notice of the last finished book.
  void BeginLevel();
  /// Names the level, loads its stage and then its metadata.
  bool OpenLevel(const LevelMode& mode, int64_t level);
  /// Takes the spread-paint and linear first-time switches for this level.
  void SampleFeatureFlags();
  /// The book, the camera, the borders, and this level's share of every save.
  void SetupPageAndSaving();
  void BindPowerupAndCheatButtons();
  void SetupMarks(int sortingOrder);
  void ShowPlacedCounter();
  /// Deals the first cards and lets the player in. Only the first call counts.
  void StartSimulation();
  /// Shows a finished book as a picture, or wins one that was finished but never scored.
  void SetupPreview();

 private:
  struct Parts;

  Routine StartRoutineOfLevel();
  void SetupLevelInEditor();
  void SetupMechanic();
  void AimStars();

  static inline bool isLinearFTUEEnabledOnStart = false;
  static inline BookUILooks bookUILooksOnStart = BookUILooks::Original;

  std::unique_ptr<Parts> parts;
  const LevelMode* currentLevelMode;
  int64_t currentLevel = 0;
  int64_t dailyUnixDays = 0;
  int64_t currentLinearLevel = 0;
  const LevelMetadata* metadata = nullptr;
  int nextLevelNumber = -1;
  bool isCatLevel = false;
  bool isTouchStickerInputEnabled = true;
  bool isStickerUIInputEnabled = true;
  /// Whoever holds the pause, each once.
  std::vector<const void*> pauseHolders;
};

}  // namespace peel
