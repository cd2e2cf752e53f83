#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace peel {

class Button;
class Image;
class ImageShineEffect;
class Slider;
class Text;
namespace ui {
class Element;
}

/// The card of the day picked on the calendar: its picture, title and reward, what a tap on it
/// does, and the progress of its download.
class BoardDailyChallenge : public Component {
 public:
  enum class State { Play = 0, PlayWithRv = 1, Preview = 2 };

  struct View {
    Ref<Node> goRewardInfo, goRewardCollected, goOverlay, goAction, goActionPlay, goActionPreview,
        goActionPlayIconRv, goActionPlayLabel, goActionPlayLabelRv, rectDownload;
    Ref<Image> imageThumbnail, imageBgPlay, imageBgPreview, iconReward;
    Ref<Text> textTitle, textRewardAmount, textDownloadPreparing, textDownloadPercent;
    Ref<Slider> sliderDownloadProgress;
    Ref<Button> buttonBoard;
    Ref<ImageShineEffect> shineEffect;
  };

  explicit BoardDailyChallenge(View view) : view(view) {}

  bool IsShowingDownloadProgress() const { return isShowingDownladProgress; }
  void SetState(State state);
  void SetTitle(const std::string& text);
  void SetThumbnail(SpritePtr sprite);
  void SetRewardAmount(int amount);
  void SetRewardIcon(SpritePtr sprite);
  void SetCompleted(bool completed);
  void HideRewardInfo();
  void ShowDownloadProgress();
  void HideDownloadProgress();
  void SetDownloadProgress(float fraction);
  void SetShowOverlay(bool show);

  Signal<> onClick;

 private:
  void OnWake() override;
  void PlayPreparingDownloadAnimation();
  void StopPreparingDownloadAnimation();

  View view;
  Sequence sequencePreparingDownload;
  bool isShowingDownladProgress = false;
};

/// The card, with its BoardDailyChallenge, and `action` under its reward.
ui::Element DailyBoard(float width, ui::Element action);

}  // namespace peel
