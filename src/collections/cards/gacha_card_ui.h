#pragma once

#include <string>

#include "core/kit/element.h"
#include "engine/base/callback.h"

namespace peel {

class Button;
class GrayscaleModifier;
class Image;
class Text;
struct GachaCard;
namespace ui {
class Chunk;
}

/// Shows one card, or the empty slot of one. Its owner decides every badge.
class GachaCardUI : public Component {
 public:
  /// Shows it, marked as new unless it is a duplicate. A tap then does nothing.
  void SetCard(const GachaCard& gachaCard);
  /// On an empty or a grey tile, a tap tells how to get cards.
  void SetEmpty();
  void SetGrayscaleMaterial(bool isGrayscale);

  /// "+3", or "Max".
  void SetIconDuplicate(bool isActive, int quantity, bool isMax);
  void SetIconNew(bool isActive) { iconNew->SetActive(isActive); }
  void SetParticleSparkle(bool isActive) { particleSparkle->SetActive(isActive); }
  /// Adds to what a tap does.
  void RegisterOnClick(Callback<> action);

  Node& LayoutRect() const { return GetNode(); }
  Ref<Node> ParticleSparkle() const { return particleSparkle; }
  /// Starts hidden.
  Ref<Text> TextMax() const { return textMax; }

 private:
  friend ui::Element GachaCardTile(std::string name);

  void ShowHintOnClick();

  Ref<Button> button;
  Ref<Node> rectCardContent;
  Ref<Node> rectEmptyContent;
  Ref<Node> rectIconDuplicate;
  Ref<Text> textAdditionalQuantity;
  Ref<Text> textTitle;
  Ref<Image> iconCard;
  Ref<ui::Chunk> frame;
  Ref<Image> imageBG;
  Ref<Node> iconNew;
  Ref<Node> particleSparkle;
  Ref<GrayscaleModifier> grayscaleModifier;
  Ref<Text> textMax;
};

inline constexpr Vec2 GachaCardSize{266, 354};

/// A GachaCardUI. Given another size, all of it scales to fit.
ui::Element GachaCardTile(std::string name = "card");

}  // namespace peel
