#pragma once

#include <string>

#include "engine/scene/component.h"

namespace peel {

class Canvas;
class Image;
class Text;
namespace ui {
class Element;
}

/// What the overlay of an ad break says, from content/ads/ad_break.json.
struct AdBreakTexts {
  std::string motivationTextTemplate;        ///< Has "{n}" where the count goes.
  std::string remainingStickerTextColorHex;  ///< "#rrggbb"

  static AdBreakTexts Load();
  /// The motivation text for `remaining` stickers left.
  std::string MotivationText(int remaining) const;
};

/// The dimmed screen that tells the player how little is left while an interstitial is fetched.
class AdBreakUI : public Component {
 public:
  struct View {
    Ref<Canvas> canvas;
    Ref<Image> overlayUI;
    Ref<Node> content;
    Ref<Node> rewardContent;
    Ref<Text> textKeyAmount;
    Ref<Text> textMotivation;
  };

  /// Builds it, hidden, on a canvas of its own.
  static Ref<AdBreakUI> AddTo(Node& root);

  AdBreakUI(View view, AdBreakTexts texts) : view(view), texts(std::move(texts)) {}

  void Show();
  void Hide();
  bool IsShown() const;
  void SetRemainingSticker(int remaining);
  void HideRewardContent();
  void HideMotivationText();
  void SetKeyAmount(const std::string& amount);

 private:
  View view;
  AdBreakTexts texts;
};

}  // namespace peel
