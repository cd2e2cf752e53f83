#pragma once

#include <functional>

#include "core/framework/scene_singleton.h"

namespace peel {

class Button;
class ImageShineEffect;
class TutorialInfoShowSequence;
namespace ui {
class PopupFrame;
}

/// How the album's explanations open and close: the parts pop in one by one, and the continue
/// button comes last, so that none can be closed before all of it was shown.
class InfoOverlay {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Button> buttonContinue;
    Ref<ImageShineEffect> imageShineEffect;
  };

  explicit InfoOverlay(View view) : view(std::move(view)) {}

  /// False, and nothing happens, while it shows.
  bool Show(TutorialInfoShowSequence& reveal);
  /// False, and nothing happens, unless it shows. `onHidden` runs once the window is gone.
  bool Hide(std::function<void()> onHidden = {});
  bool IsShowing() const { return isShowing; }
  const View& Parts() const { return view; }

 private:
  View view;
  bool isShowing = false;
};

/// How the cards, their sets and the souvenirs work.
class GachaCollectionTutorialPopupInfoUIController
    : public SceneSingleton<GachaCollectionTutorialPopupInfoUIController> {
 public:
  static void AddTo(Node& parent);
  GachaCollectionTutorialPopupInfoUIController(InfoOverlay overlay,
                                               Ref<TutorialInfoShowSequence> sequence)
      : overlay(std::move(overlay)), sequence(sequence) {}

  void Show();
  void Hide();
  bool IsShowing() const { return overlay.IsShowing(); }

 private:
  void OnWake() override;

  InfoOverlay overlay;
  Ref<TutorialInfoShowSequence> sequence;
};

/// Why a card set is not open yet: the city before it is to be built, or more levels won.
class GachaCollectionCityLockedPopupInfoUIController
    : public SceneSingleton<GachaCollectionCityLockedPopupInfoUIController> {
 public:
  struct Variants {
    Ref<Node> rectCityEnabled, rectCityDisabled;
    Ref<TutorialInfoShowSequence> sequenceCityEnabled, sequenceCityDisabled;
  };

  static void AddTo(Node& parent);
  GachaCollectionCityLockedPopupInfoUIController(InfoOverlay overlay, Variants variants)
      : overlay(std::move(overlay)), variants(std::move(variants)) {}

  void Show();
  void Hide();
  bool IsShowing() const { return overlay.IsShowing(); }

 private:
  void OnWake() override;

  InfoOverlay overlay;
  Variants variants;
};

/// How a souvenir is raised a level.
class UpgradeSouvenirInfoOverlayUIController
    : public SceneSingleton<UpgradeSouvenirInfoOverlayUIController> {
 public:
  static void AddTo(Node& parent);
  UpgradeSouvenirInfoOverlayUIController(InfoOverlay overlay,
                                         Ref<TutorialInfoShowSequence> sequence)
      : overlay(std::move(overlay)), sequence(sequence) {}

  void Show();
  void Hide();
  bool IsShowing() const { return overlay.IsShowing(); }
  Ref<Button> ButtonContinue() const { return overlay.Parts().buttonContinue; }

 private:
  void OnWake() override;

  InfoOverlay overlay;
  Ref<TutorialInfoShowSequence> sequence;
};

}  // namespace peel
