/*
 * Builds the glow behind the selected card as two stacked variants, gold and red, and switches
 * between them by the card's mode. Show finds them by the child names "normal" and "hard", so
 * those names must match the ones given in SelectedLevelGlow.
 */
#include "menus/linear/selected_level_background_ui.h"

#include "core/kit/kit.h"
#include "engine/render/particles/particle_presets.h"
#include "engine/ui/ui_particles.h"
#include "menus/books/book_ui.h"

namespace peel {

using namespace ui;

namespace {

constexpr float GlowSize = 1160;

Element Glow(std::string name, Color color) {
  constexpr float SparkleSize = 56;
  // The colour is captured by value, so the callback does not depend on this function's parameter
  // still existing when it runs.
  const Element sparkles = Element("sparkles").Do([color](Node& node) {
    ParticleSettings settings = particle_presets::Twinkle(Vec2(GlowSize * 0.8f), SparkleSize);
    settings.colors = {color, palette::White};
    UiParticles::AddTo(node, std::move(settings));
  });
  return Stack{Rays(GlowSize, color.WithAlpha(0.6f)), sparkles}.Name(std::move(name)).Fill();
}

}  // namespace

// Every mode other than Normal gets the red variant.
void SelectedLevelBackgroundUI::SetVisual(const BookUI& card) {
  Show(/*isHard=*/card.GetLevelMode() != LevelMode::Normal);
}

void SelectedLevelBackgroundUI::Show(bool isHard) {
  GetNode().FindChild("normal")->SetActive(!isHard);
  GetNode().FindChild("hard")->SetActive(isHard);
}

void SelectedLevelBackgroundUI::SetSortingOrder(int order) { Canvas::Lift(GetNode(), order); }

void SelectedLevelBackgroundUI::ResetSortingOrder() { Canvas::Lower(GetNode()); }

Element SelectedLevelGlow() {
  return Stack{Glow("normal", palette::Gold), Glow("hard", palette::Red).Hidden()}
      .Name("selectedLevelBackground")
      .Size(Vec2(GlowSize))
      .Add<SelectedLevelBackgroundUI>();
}

}  // namespace peel
