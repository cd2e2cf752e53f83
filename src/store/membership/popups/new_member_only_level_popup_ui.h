#pragma once

#include <string_view>

#include "core/framework/scene_singleton.h"
#include "engine/assets/sprite.h"
#include "engine/routine/routines.h"

namespace peel {

class Button;
class Image;
class Text;

/// Celebrates a member-only book that a membership has just opened. It shows at each unlock; the
/// membership controller then names the book. In the menu it waits for its turn among the popups
/// that open by themselves, so that it never comes up with another of them.
class NewMemberOnlyLevelPopupUI : public SceneSingleton<NewMemberOnlyLevelPopupUI> {
 public:
  struct View {
    Ref<Node> canvas;
    Ref<Image> overlay;
    Ref<Node> book;
    Ref<Node> rays;
    Ref<Text> textBookTitle;
    Ref<Image> imageThumbnail;
    Ref<Button> buttonCollect;
  };

  static void AddTo(Node& parent);
  explicit NewMemberOnlyLevelPopupUI(View view) : view(view) {}

  void Show();
  void Hide();
  void SetBookTitle(std::string_view title);
  void SetBookThumbnail(SpritePtr thumbnail);
  bool IsShowing() const;

 private:
  void OnWake() override;
  void ShowNow();
  Routine ShowInTurnRoutine();

  View view;
  RoutineHandle turn;
};

}  // namespace peel
