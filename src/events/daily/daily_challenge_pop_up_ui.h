#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/base/callback.h"

namespace peel {

class Button;
namespace ui {
class PopupFrame;
}

/// What the daily challenges popup is made of.
struct DailyChallengePopUpView {
  Ref<ui::PopupFrame> popup;
  Ref<Button> buttonAccept, buttonCheckBox;
  Ref<Node> goCheckMark;
};

/// Introduces the daily challenges, with a box to tick that is kept in the save. Whoever shows it
/// decides what accepting does.
class DailyChallengePopUpUI : public SceneSingleton<DailyChallengePopUpUI> {
 public:
  explicit DailyChallengePopUpUI(DailyChallengePopUpView view) : view(std::move(view)) {}

  /// Builds it, hidden, under the menu's root.
  static void AddTo(Node& parent);

  void Show();
  void Hide();
  bool IsShowing() const;
  bool IsChecked() const { return isChecked; }

  Callback<> onAccept;

 private:
  void OnWake() override;
  void Accept();
  void ToggleCheckBox();

  DailyChallengePopUpView view;
  bool isChecked = false;
};

}  // namespace peel
