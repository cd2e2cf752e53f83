/*
 * Draws the page's design with a separate camera into a texture, and shows that texture on a sheet
 * whose turn runs from 0, flat over the screen, to MaxTurn, turned away. Use must come before a
 * turn, as it activates the canvas and the camera; PutAway switches both off again. The turns are
 * tweens owned by the page, which lets Use stop whichever one is running.
 */
#include "shell/loading/loading_page.h"

#include <array>

#include "core/kit/kit.h"
#include "engine/base/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/page_image.h"
#include "shell/loading/logo.h"
#include "shell/sorting_orders.h"

namespace peel {
namespace {

constexpr float MaxTurn = 45;
constexpr float TurnSeconds = 0.7f;

/// A faint picture near the page's edge, placed as a share of the page.
struct Doodle {
  const char* icon;
  Vec2 place;
  float degrees;
};
constexpr std::array<Doodle, 7> Doodles{{
    {"sailboat", {0.19f, 0.89f}, 10},
    {"balloon", {0.52f, 0.85f}, -6},
    {"cat-face", {0.83f, 0.90f}, -12},
    {"mushroom", {0.13f, 0.76f}, -10},
    {"tropical-fish", {0.87f, 0.75f}, 12},
    {"turtle", {0.17f, 0.22f}, 8},
    {"rocket", {0.84f, 0.22f}, -8},
}};
constexpr float DoodleSize = 170;
constexpr float DoodleOpacity = 0.3f;

ui::Element PageDesign() {
  using namespace ui;
  Elements parts{Backdrop(palette::Tray), Shape(palette::Paper, radius::Large).Fill(space::Small),
                 ShapeOutline(palette::Edge).Fill(space::Large)};
  for (const Doodle& doodle : Doodles) {
    parts.push_back(Icon(doodle.icon, DoodleSize)
                        .CenteredAt(doodle.place)
                        .Rotate(doodle.degrees)
                        .Tint(palette::White.WithAlpha(DoodleOpacity)));
  }
  parts.push_back(Logo());
  return Element("design").Fill().With(std::move(parts));
}

}  // namespace

void LoadingPage::OnWake() {
  const World::Batch batch;
  canvas = ui::ScreenCanvas("LoadingScreen", sorting::LoadingPage,
                            {ui::Element("page").Fill().Add<PageImage>().Into(sheet)})
               .Hidden()
               .Build(GetNode());
  sheet->SetFullTurn(MaxTurn);

  const Layer layer = Layer::Named("LoadingPage");
  Node& studio = GetNode().AddChild("PageCamera");
  // Starts inactive to match the hidden canvas, so the design isn't drawn while no page is shown.
  studio.SetActive(false);
  targetCamera = studio.Add<Camera>();
  targetCamera->SetCullingMask(layer);
  Canvas& design = Canvas::Create(studio, "PageDesign", CanvasMode::Camera);
  design.SetCamera(targetCamera);
  design.SetTakesTouches(false);
  PageDesign().Build(design.GetNode());
  // Comes after the design is built, so that its nodes get the layer too; the camera's culling
  // mask leaves out what is on other layers.
  studio.SetLayerOfSubtree(layer);

  FitToScreen();
  Screen::Get().onChanged.Connect(this, &LoadingPage::FitToScreen);
}

// Runs once on waking and again whenever the screen changes. The camera and the sheet must get the
// same new texture, or the sheet would go on showing a picture that is no longer drawn.
void LoadingPage::FitToScreen() {
  const TexturePtr texture = Texture::MakeTarget(Screen::Get().Width(), Screen::Get().Height());
  targetCamera->SetTarget(texture);
  sheet->SetSprite(Sprite::FromTexture(texture));
}

void LoadingPage::Use() {
  KillOwnTweens(this);
  // Has to be asked before the canvas is activated, since IsInUse reads that. A page caught while
  // turning away keeps its angle, so it can come back from there without a jump.
  if (!IsInUse()) sheet->SetTurn(MaxTurn);
  canvas->SetActive(true);
  targetCamera->SetActive(true);
}

void LoadingPage::PutAway() {
  canvas->SetActive(false);
  targetCamera->SetActive(false);
}

void LoadingPage::LieFlat() { sheet->SetTurn(0); }
Tween LoadingPage::TurnIn() { return TurnTo(0).Ease(Ease::OutQuart); }
Tween LoadingPage::TurnAway() { return TurnTo(MaxTurn).Ease(Ease::InQuart); }

// Starts from the present angle and takes the full time however little is left: a sheet stopped at
// 20 degrees takes 0.7 seconds to lie flat. Being unscaled, the turn doesn't depend on the game's
// time scale.
Tween LoadingPage::TurnTo(float turn) {
  const auto apply = [this](float amount) { sheet->SetTurn(amount); };
  return TweenValue(this, sheet->Turn(), turn, TurnSeconds, apply).Unscaled();
}

}  // namespace peel
