#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/tween/animation_curve.h"

namespace peel {

class CanvasGroup;
class Slider;
class Text;

/// What is written over the loading page: the progress bar with its caption, and the information
/// line. It belongs on the page's canvas.
class LoadingStatus : public Component {
 public:
  /// Makes the widgets, which start hidden.
  static LoadingStatus& Build(Node& canvas);

  /// Fades in an empty bar under a pulsing caption.
  void ShowBar(std::string caption);
  void FadeOutBar();
  void HideBar();

  /// Moves the bar along `curve` for that many real seconds.
  Routine FillAlong(AnimationCurve curve, float seconds);
  Routine FillToEnd();

  /// Ends once the line has faded in; it then pulses until it is hidden.
  Routine ShowInformation(std::string text);
  void HideInformation();

 private:
  void SetProgress(float value);

  Ref<CanvasGroup> downloadStatus;
  Ref<Text> downloadText;
  Ref<Slider> downloadProgressBar;
  Ref<Text> downloadProgressText;
  Ref<Text> infoText;
};

}  // namespace peel
