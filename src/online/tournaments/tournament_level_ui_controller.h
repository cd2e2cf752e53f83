#pragma once

#include <cstdint>

#include "core/framework/scene_singleton.h"
#include "engine/base/math.h"

namespace peel {

class Button;
class LeaderboardView;
class Text;
struct LevelMetadata;

/// The weekly tournament of one Normal book as a board, with the way to play the book and to the
/// all-time hall of fame of crowns. The menu shows it upright from a book card, and along the
/// bottom from a completed book's popup; a level shows it along the bottom of its weekly result.
class TournamentLevelUIController : public SceneSingleton<TournamentLevelUIController> {
 public:
  /// What only the upright board has is empty elsewhere.
  struct View {
    Ref<Node> background;
    Ref<Button> buttonHallofFame;
    Ref<Button> buttonPlay;
    Ref<Button> buttonClose;
    Ref<Button> buttonInfo;
    Ref<Node> rectEmptyGroup;
    Ref<Node> spriteButtonClose, spriteButtonBack;
    Ref<Text> textTitle;
    Ref<Text> textBtnPlay;
    Ref<LeaderboardView> leaderboardUI;
    Ref<LeaderboardView> leaderboardHorizontalUI;
    Ref<LeaderboardView> hallOfFameUI;
    /// What slides with each list: the upright board with its buttons, and the hall of fame.
    Ref<Node> rectBoard, rectHallOfFame;
  };

  /// Adds the upright board and the one along the bottom to the menu.
  static void AddToMenu(Node& root);
  /// Adds the one along the bottom into `slot` of a level's result.
  static void AddToLevel(Node& root, Node& slot);

  explicit TournamentLevelUIController(View view) : view(view) {}

  void Show(const LevelMetadata& metadata, bool isHorizontal);
  void Hide();
  void ShowHallOfFame();
  void ButtonPlay_OnClick();
  void OnClick_EditProfile();

  bool IsOpened() const { return isOpened; }
  bool IsShowingWl() const { return isShowingWl; }
  bool IsShowingHoF() const { return isShowingHoF; }
  const Ref<LeaderboardView>& LeaderboardUI() const { return view.leaderboardUI; }

 private:
  void OnWake() override;
  void OnStart() override;
  Routine AllowHallOfFameRoutine();

  void ShowWlTournament();
  void LoadTournament();
  void OnLeaderboardDataLoaded(int32_t recordsCount, bool playerHasRecord);
  void OnTournamentDurationEnded();
  void SetButtonsInteractable(bool interactable) const;
  void UseBackLook(bool isBack) const;
  float SlideWidth() const;
  Ref<LeaderboardView> CurrentView() const;

  View view;
  const LevelMetadata* metadata = nullptr;
  bool isHorizontalMode = false;
  bool isCompleted = false;
  Ref<Node> board;
  Vec2 boardInitPos{};
  Vec2 buttonCloseInitPos{};
  bool isOpened = false;
  bool isShowingWl = false;
  bool isShowingHoF = false;
  /// The end of the window that was last reloaded for, so that a server which still reports an
  /// ended window is asked once.
  int64_t reloadedForWindowEnd = -1;
};

}  // namespace peel
