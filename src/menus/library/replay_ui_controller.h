#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/base/callback.h"

namespace peel {

class Button;
class Image;
class LevelMode;
class Text;
struct LevelMetadata;

namespace ui {
class PopupFrame;
}

/// What a tap on a finished book opens: play it again, look at it, or save its picture.
class ReplayUIController : public SceneSingleton<ReplayUIController> {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Text> textLevel;
    Ref<Image> iconThumbnail;
    Ref<Button> buttonReplay, buttonPreview, buttonDownload, buttonTournament;
  };

  static void AddTo(Node& menu);
  explicit ReplayUIController(View view) : view(view) {}

  /// An action that is given replaces its button's own: replay and preview for one press, download
  /// until the next Show.
  void Show(const LevelMode& mode, int levelNumber, Callback<> onReplay = {},
            Callback<> onPreview = {}, Callback<> onDownload = {});
  void Hide();

 private:
  void OnWake() override;
  void ButtonReplay_OnClick();
  void ButtonPreview_OnClick();
  void ButtonDownload_OnClick();
  void ButtonTournament_OnClick();
  void ButtonClose_OnClick();

  View view;
  int level = 0;
  const LevelMode* levelMode = nullptr;
  const LevelMetadata* levelMetadata = nullptr;
  Callback<> onClickReplay, onClickPreview, onClickDownload;
};

}  // namespace peel
