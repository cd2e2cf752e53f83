#pragma once

#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "level_ui/special_item/special_item_in_game_ui.h"

namespace peel {

class Image;
class Text;

/// A souvenir with a bar that fills towards a bonus, at which it trembles, flashes and pops.
class FillBarSpecialItemInGameUI : public SpecialItemInGameUI {
 public:
  struct View {
    Ref<Node> container;
    Ref<Image> imageFillBar;
    Ref<Image> imageBooster;
    Ref<Node> particleRay;
  };

  explicit FillBarSpecialItemInGameUI(View view);

  void UpdateUI(Callback<> onComplete) override;

 protected:
  /// How far the next bonus is; it is due at 1.
  virtual float Ratio() const = 0;
  virtual void ShowCount();

  View view;

 private:
  void PlayBonus(Callback<> onComplete);

  MaterialPtr materialInstance = Material::Make(Shader::Overlay);
  Sequence sequence;
};

/// Counts stickers towards a power-up, and shows which it will be.
class HotdogSpecialItemInGameUI : public FillBarSpecialItemInGameUI {
 public:
  using FillBarSpecialItemInGameUI::FillBarSpecialItemInGameUI;

 private:
  float Ratio() const override;
  void ShowCount() override;
};

/// Counts stickers towards money.
class TeapotSpecialItemInGameUI : public FillBarSpecialItemInGameUI {
 public:
  using FillBarSpecialItemInGameUI::FillBarSpecialItemInGameUI;

 private:
  float Ratio() const override;
};

/// Counts hints towards a free one.
class ChiliCrabSpecialItemInGameUI : public FillBarSpecialItemInGameUI {
 public:
  using FillBarSpecialItemInGameUI::FillBarSpecialItemInGameUI;

 private:
  float Ratio() const override;
};

/// Tells how much longer a compass runs, and shines while one does.
class PerfumeSpecialItemInGameUI : public SpecialItemInGameUI {
 public:
  PerfumeSpecialItemInGameUI(Ref<Text> textCompassAdditionalDuration, Ref<Node> particleRay)
      : textCompassAdditionalDuration(textCompassAdditionalDuration), particleRay(particleRay) {}

  void UpdateUI(Callback<> onComplete) override;
  void SetActiveParticle(bool isActive) override { particleRay->SetActive(isActive); }

 private:
  Ref<Text> textCompassAdditionalDuration;
  Ref<Node> particleRay;
};

/// Its bonus comes while the player is away, so it has nothing to count.
using KitsuneSpecialItemInGameUI = SpecialItemInGameUI;

}  // namespace peel
