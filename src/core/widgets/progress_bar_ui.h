#pragma once

#include "core/kit/element.h"

namespace peel {

class Image;
class Slider;
class Text;

/// Shows progress in whichever of its parts are set.
class ProgressBarUI : public Component {
 public:
  /// A target of 0 shows as no progress.
  void SetProgress(float current, float target) const;
  /// Sets only the two numbers.
  void ForceSetText(float current, float target) const;

  Ref<Slider> slider;
  Ref<Image> imageFiller;
  Ref<Text> textCurrent;
  Ref<Text> textTarget;
  Ref<Text> textPercentage;
};

namespace ui {

/// A ProgressBar with a ProgressBarUI, reading "3 / 10".
Element CountBar(std::string name, const Tone& tone = tone::Green);
/// The same, reading "30%".
Element PercentBar(std::string name, const Tone& tone = tone::Green);

}  // namespace ui
}  // namespace peel
