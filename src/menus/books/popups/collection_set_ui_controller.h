#pragma once

#include <vector>

#include "core/framework/scene_singleton.h"

namespace peel {

class Button;
class Image;
class ImageShineEffect;
struct LevelMetadata;
class Text;

namespace ui {
class PopupFrame;
}

/// Shows a collection book's photos, grey where they are missing, and offers the next step: finding
/// them, playing the book, or seeing it again.
class CollectionSetUIController : public SceneSingleton<CollectionSetUIController> {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Text> textTitle;
    std::vector<Ref<Node>> frames;
    std::vector<Ref<Image>> photos;
    Ref<Node> textInfo;
    Ref<Button> buttonPlay, buttonReplay, buttonPreview, buttonFindPhotos;
    Ref<ImageShineEffect> shineEffectPlayButton, shineEffectFindPhotosButton;
  };

  static void AddTo(Node& menu);
  explicit CollectionSetUIController(View view) : view(std::move(view)) {}

  bool IsShowing() const { return isShowing; }
  /// Ignored while it is open.
  void Show(const LevelMetadata& metadata);
  void Hide();

 private:
  void OnWake() override;

  void SetupImages() const;
  void SetupActions() const;
  void HideOverlay() const;
  void PlayLevel() const;
  void ReplayLevel() const;
  void PreviewLevel() const;
  void FindPhotos() const;

  View view;
  int levelNumber = 0;
  bool isShowing = false;
};

}  // namespace peel
