#pragma once

#include <string>
#include <string_view>

#include "core/framework/scene_singleton.h"
#include "economy/reward_so.h"
#include "engine/base/callback.h"
#include "engine/base/signal.h"
#include "engine/tween/tween.h"

namespace peel {

class Button;
class Image;
class ImageShineEffect;
class ResultConfetti;
class Text;

/// A score whose characters bob up and down in a wave, on the Text of its node.
class WeeklyResultUIControllerScoreText : public Component {
 public:
  void SetText(const std::string& text);

  /// Each character's offset is scalar2 * sin(timeScalar * (t + scalar * index)), in pixels.
  float scalar = 0.15f;
  float timeScalar = 6;
  float scalar2 = 8;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override { wave.Stop(); }
  Routine WaveRoutine();

  Ref<Text> customText;
  std::string plain;
  RoutineHandle wave;
};

/// The screen that ends a won weekly tournament level: the score against the best so far, the
/// book's tournament board, a bonus for a video, and the way on.
class WeeklyResultUIController : public SceneSingleton<WeeklyResultUIController> {
 public:
  struct View {
    Ref<Image> imageOverlay;
    Ref<Node> rectPopup;
    Ref<Node> rectNewHighScore, rectScoreInformation, rectMoneyGroup;
    Ref<Button> buttonMenu, buttonDownload, buttonBonusReward, buttonNextLevel, buttonHardMode,
        buttonInfo;
    Ref<WeeklyResultUIControllerScoreText> scoreText;
    Ref<Text> textScoreInformation;
    Ref<Node> rectDownloadIconGroup;
    Ref<Text> rectDownloadSuccessGroup;
    Ref<Node> rectRewardDetail;
    Ref<Image> imageBookThumbnail;
    Ref<Node> iconThumb, iconComplete;
    Ref<ResultConfetti> particleConfetti, particleConfettiBurst;
    Ref<Node> rectGiftBoxIcon;
    Ref<ImageShineEffect> shineEffectGiftBoxIcon;
    Ref<Text> textBookTitle, textRewardMoney;
    /// Where the book's tournament board rises.
    Ref<Node> rectBoardSlot;
  };

  /// Adds it, and the board in it, to a level scene.
  static void AddTo(Node& root);

  explicit WeeklyResultUIController(View view) : view(view) {}

  Signal<> onButtonNextClicked;
  Signal<> onConfettiShown;

  void SetBookThumbnail(std::string_view thumbnail);
  void SetBookTitle(std::string_view title);
  /// Does nothing while it shows.
  void Show(int score, int oldScore, int rewardMoney, Callback<> onComplete);
  void ShowConfettiBurst();
  bool IsShowing() const { return isShowing; }

 private:
  void OnWake() override;
  void OnStart() override;
  void Reset();
  void ShowConfetti();
  bool CanGoToNextLevel() const;

  void ButtonNext_OnClick();
  void ButtonMenu_OnClick();
  void ButtonBonusReward_OnClick();
  void ButtonDownload_OnClick();
  void CapturePicture();

  View view;
  Sequence sequenceShow;
  Sequence sequenceButtonReward;
  RewardPtr reward;
  bool isReplay = false;
  bool isShowing = false;
};

}  // namespace peel
