#pragma once

#include <functional>
#include <vector>

#include "core/framework/scene_singleton.h"
#include "engine/routine/task.h"

namespace peel {

class Button;
class LeaderboardView;
class Node;
class Text;
namespace ui {
class PopupFrame;
}

/// Which badge board the popup shows.
enum class LeaderboardMode { None = 0, Global = 1, Local = 2, Around = 3 };

/// The badge leaderboards over the menu: the world's board, the player's country's, and the world's
/// around the player, each as a top list or a summary that ends with the player's own row. Opened
/// from the city and by the key 8.
class LeaderboardOrvoUIController : public SceneSingleton<LeaderboardOrvoUIController> {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Node> regionSwitchTab, activeRegionShowTab, activeShowTab;
    Ref<Button> buttonGlobal, buttonLocal, buttonAround, buttonTop, buttonAroundMe,
        buttonEditProfile;
    Ref<Node> textLoading, textFailed;
    Ref<LeaderboardView> leaderboardUI;
    /// Parts of the list view that this popup never shows.
    std::vector<Ref<Node>> rectsToHide;
  };

  static void AddTo(Node& root);
  explicit LeaderboardOrvoUIController(View view) : view(std::move(view)) {}

  /// Does nothing while it shows.
  void Show();
  void Hide();
  bool IsShowing() const { return isShowing; }
  LeaderboardMode Mode() const { return leaderboardMode; }
  bool IsShowingTopTab() const { return isShowingTopTab; }
  LeaderboardView& LeaderboardUI() const;

  void OnClick_GlobalTab();
  void OnClick_LocalTab();
  void OnClick_AroundTab();
  void OnClick_TopTab();
  void OnClick_AroundMeTab();
  void OnClick_EditProfile();

  void ShowGlobal(bool isOpeningPopup);
  void ShowLocal(bool isOpeningPopup);
  void ShowAround(bool isOpeningPopup);
  void ShowTopTab(bool isOpeningPopup);
  void ShowAroundMeTab(bool isOpeningPopup);
  void ShowFailed();

 private:
  void OnWake() override;
  void OnStart() override;
  void Update() override;

  Routine ShowRoutine();
  void ShowRegion(LeaderboardMode mode, Button& button, bool isOpeningPopup);
  void BindRegion(LeaderboardMode mode);
  /// Puts a tab's highlight under its button: at once, or sliding there.
  void MoveHighlight(Node& highlight, Button& button, bool atOnce, std::function<void()> then);

  View view;
  LeaderboardMode leaderboardMode = LeaderboardMode::None;
  bool isShowingTopTab = false;
  bool isShowing = false;
};

}  // namespace peel
