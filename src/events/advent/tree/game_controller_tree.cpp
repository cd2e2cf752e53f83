// The tree's start, its record, its finale and its way out.

#include "events/advent/tree/game_controller_tree.h"

#include "core/currency/panel_currency.h"
#include "core/levels/level_mode.h"
#include "core/player/user_data.h"
#include "engine/physics/physics.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "events/advent/advent_calendar_ui.h"
#include "events/advent/advent_controller.h"
#include "events/advent/advent_floating_ui.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/marks/mark_controller.h"
#include "puzzle/board/board_look.h"
#include "puzzle/board/sticker_piece.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/level_parts.h"
#include "puzzle/reveal/win_reveal.h"
#include "shell/app_controller.h"
#include "shell/loading/loading_controller.h"
#include "shell/scene_names.h"
#include "shell/sound_controller.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr int64_t TreeLevel = 1;
// In world units: a little more than an ornament.
constexpr float PlaceSize = 1.1f;
constexpr float SnowfallSeconds = 12;

InGameUIController& Hud() { return *InGameUIController::Instance(); }

/// Starts the effect where the camera looks, in world units: the scene made it beside the camera.
void Play(const Ref<ParticleSystem>& particles, Node& holder, float alreadyFor = 0) {
  if (!particles) return;
  Node& node = particles->GetNode();
  const Vec2 offset = node.LocalPosition();
  node.SetParent(holder, Keep::LocalPose);
  node.SetWorldPosition(CameraController::Instance()->Position() + offset);
  node.SetDepth(0);
  node.SetActive(true);
  particles->Restart();
  if (alreadyFor > 0) particles->Simulate(alreadyFor);
}

}  // namespace

GameControllerTree::GameControllerTree(Stage& stage, View view)
    : GameController(stage), view(std::move(view)) {}

GameControllerTree::~GameControllerTree() = default;

bool GameControllerTree::FitsPlace(int stickerIndex, int slotIndex) {
  return slotIndex >= 0 && slotIndex < TreePlaces &&
         (slotIndex == StarSlot) == (stickerIndex == StarSticker);
}

// ---- The start

void GameControllerTree::OnStart() { StartRoutine(StartRoutineOfTree()); }

Routine GameControllerTree::StartRoutineOfTree() {
  BeginLevel();
  if (const Ref<AdventCalendarUI> calendar = AdventCalendarUI::Instance()) {
    calendar->onCheckpointClaimed.Connect(this, &GameControllerTree::ShouldHideAdventFloating);
  }
  if (!InitializeLevel()) co_return;
  InitializeGeneralGameMechanic();
  state.mechanic = GameMechanicMode::Normal;
  claimedOrnaments = UserData::GetClaimedAdventOrnaments();

  InitializeBoardStickersUI();
  SetupStickers();
  Page().SetupBackground();
  Hud().HideHealthPointUI();
  // An ornament goes on any free place: there is nothing for a power-up to find.
  Hud().HidePowerupButtons();
  SpawnStickersUIImmediate(/*isFirstSpawn=*/true);
  EnableFreePlaces();

  Ref<PanelCurrency> starPanel = Hud().PanelCurrencyStar();
  if (adventFloatingUI) {
    if (auto* panel = adventFloatingUI->GetNode().FindInChildren<PanelCurrency>())
      starPanel = panel;
  }
  MarkController::Instance()->SetCorrectPanelTarget(starPanel);
  Hud().HideTextBoard();
  Hud().SetCurrentPlacedSticker(PlacedStickersCount());
  Hud().SetTargetPlacedSticker(TreePlaces);
  UserData::onAdventOrnamentAdded.Connect(this, &GameControllerTree::RefreshBoardStickersUI);
  co_await NextFrame();

  StartSimulation();
  SetupPreview();
  SetupAdventUI();
  if (PlacedStickersCount() >= TreePlaces) {
    // A finished tree opens with the snow already falling.
    Play(view.particleSnow, GetNode(), SnowfallSeconds);
    ShouldHideAdventFloating();
  }
}

bool GameControllerTree::InitializeLevel() {
  Tray().SetSpawnMode(SpawnMode::Immediate);
  return OpenLevel(LevelMode::Custom, TreeLevel);
}

void GameControllerTree::InitializeGeneralGameMechanic() {
  SetupPageAndSaving();
  SetupMarks(BoardOrder::NestedFrame + 1);
}

void GameControllerTree::SetupStickers() {
  LevelPage& page = Page();
  const auto found = UserData::FindLevel<LevelTreeInfo>(LevelMode::Custom, TreeLevel);
  const bool hasRecord = found.has_value();
  const LevelTreeInfo record = found.value_or(LevelTreeInfo{});
  placedPositionsIndex.assign(static_cast<size_t>(page.StickerCount()), -1);
  const SpritePtr placeSprite = BoardSprite("place");
  for (int index = 0; index < page.StickerCount(); ++index) {
    StickerSlot& slot = page.AddSlot();
    // A place lights up as a ring, not as the numbered shape of its own picture: any ornament
    // may hang there.
    slot.GetSpriteRenderer().SetSprite(placeSprite);
    slot.GetSpriteRenderer().SetSize(Vec2(PlaceSize));
    slot.DisableRenderer();
    slot.Collider().SetEnabled(false);
    // The stickers past the places are only the ornaments' pictures.
    if (index >= TreePlaces) slot.GetNode().SetActive(false);
  }
  RestoreOrnaments(record);

  Progress().maxPlacedStickersCount = TreePlaces;
  state.isFinished = !record.placedStickers.empty() && PlacedStickersCount() >= TreePlaces;

  CameraController& camera = *CameraController::Instance();
  camera.SetBoundaryCollider(MainBook()->GetCollider());
  if (hasRecord) camera.LoadCameraSettings(Vec2(record.camPosition), record.orthoSize);
  camera.UpdateBoundaryAfterDelay();
}

void GameControllerTree::RestoreOrnaments(const LevelTreeInfo& record) {
  const int count = Page().StickerCount();
  std::vector<bool> isSaved(static_cast<size_t>(count), false);
  for (const int index : record.placedStickers) {
    if (index >= 0 && index < count) isSaved[static_cast<size_t>(index)] = true;
  }
  // In ascending order, so that of two ornaments saved on one place the lower keeps it.
  for (int index = 0; index < count; ++index) {
    if (!isSaved[static_cast<size_t>(index)]) continue;
    const size_t at = static_cast<size_t>(index);
    const int place = at < record.placedPositions.size() ? record.placedPositions[at] : -1;
    // A damaged entry leaves the ornament unhung, and so back in the tray, rather than lost.
    if (!FitsPlace(index, place) || Page().Slot(place).IsFilled()) continue;
    StickerPiece& piece = Placing().SpawnStickerPiece(index, /*playSound=*/false);
    piece.GetNode().SetWorldPosition(Page().Slot(place).GetNode().WorldPosition());
    SetStickerSlotToFilledDirectly(piece, place);
  }
}

// ---- The record, and the way out

void GameControllerTree::SaveLevel() {
  if (!Progress().isAllowedToSave) return;
  const CameraController& camera = *CameraController::Instance();
  UserData::SaveLevelTree(Progress().current.placedStickers, placedPositionsIndex,
                          Progress().current.bookmarkedStickers, camera.SavedPosition(),
                          camera.OrthoSize());
}

void GameControllerTree::GoToMenu() {
  LoadingController::Instance()->SceneTransition(
      scenes::GameTree, scenes::Menu, /*unloadAssets=*/true,
      Callback<>(this, [] { TibController::Instance()->SaveProgress(); }));
}

// ---- The advent button

void GameControllerTree::SetupAdventUI() {
  const Ref<AdventController> advent = AdventController::Instance();
  if (!advent) return;
  if (adventFloatingUI) {
    if (advent->IsEventIncoming() || advent->IsEventOngoing()) {
      adventFloatingUI->Show();
    } else {
      adventFloatingUI->Hide();
    }
  }
  UserData::SetAdventLevelHasOpened();
}

void GameControllerTree::ShouldHideAdventFloating() {
  if (adventFloatingUI && UserData::IsAllAdventMilestoneClaimed()) adventFloatingUI->Hide();
}

// ---- The finale

void GameControllerTree::OnWin() {
  AppController::SetIsNewLevelCompleted(true);
  TibController::Instance()->SaveProgress();
  StartRoutine(FinaleRoutine());
}

Routine GameControllerTree::FinaleRoutine() {
  constexpr float CameraSeconds = 2, BeforeConfetti = 0.8f, BeforeJingle = 0.2f;
  constexpr float BeforeSnow = 0.5f;
  CameraController& camera = *CameraController::Instance();
  state.hasSimulationCompleted = true;
  state.isFinished = true;
  DisableTouchStickerInput();
  camera.SetInputEnabled(false);
  co_await WaitSeconds(0.5f);

  camera.SetFinishedCamera(CameraSeconds, /*onlyHideBoard=*/true);
  // The finished tree is in colour, as it opens later; the sweep is done before the download
  // button can be pressed, so a picture saved at once is coloured too.
  StartRoutine(WinReveal::RevealRoutine());
  co_await WaitSeconds(BeforeConfetti);
  SoundController::PlayResultConfettiSFX();
  Play(view.particleConfetti, GetNode());
  co_await WaitSeconds(BeforeJingle);
  SoundController::Instance()->PlayCompleteAdventSFX();
  SoundController::Instance()->PlayCompleteSFX();
  co_await WaitSeconds(BeforeSnow);
  Play(view.particleSnow, GetNode());
  co_await WaitSeconds(CameraSeconds - (BeforeConfetti + BeforeJingle + BeforeSnow));

  Hud().ShowDownloadButton();
  Hud().MoveDownloadImageButton(/*moveIn=*/true);
  camera.SetInputEnabled(true);
  camera.KillZoomOutTween();
}

// ---- Frames

void GameControllerTree::Update() {
  if (HasSimulationStarted()) Taps().Update();
}

}  // namespace peel
