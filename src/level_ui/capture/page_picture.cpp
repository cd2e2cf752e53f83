/*
 * Takes the page's picture in two ways: through a temporary camera into a texture of the
 * background's own pixel size, or by zooming the view and cropping a screenshot. Both change the
 * scene under a Restorer, whose destructor undoes the change after the pixels have been read.
 */
#include "level_ui/capture/page_picture.h"

#include <fmt/format.h>
#include <glm/common.hpp>

#include "engine/assets/sprite.h"
#include "engine/base/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "puzzle/board/background.h"
#include "puzzle/board/book.h"
#include "puzzle/camera/capture_framing.h"
#include "puzzle/game_controller.h"

namespace peel::PagePicture {
namespace {

/// Undoes whatever was changed for a picture, however the taking ends.
struct Restorer {
  ~Restorer() {
    if (camera) camera->DestroyNow();
    if (framing) framing->EndCapture();
  }

  Ref<CaptureFraming> framing = CaptureFraming::Instance();
  Ref<Node> camera;
};

Background& Page() { return GameController::Instance()->MainBook()->FirstBackground(); }

}  // namespace

Bitmap RenderAtFullSize(bool isDailyResult) {
  const Rect bounds = Page().GetSpriteRenderer().Bounds();
  const Vec2 pixels = glm::ceil(Page().SpriteFullColored()->PixelSize());
  const TexturePtr target =
      Texture::MakeTarget(TruncateToInt<int>(pixels.x), TruncateToInt<int>(pixels.y));
  const Camera& view = *Camera::Main();

  // Made before ClearPageForCapture, so that a throw from there on still ends the capture and
  // destroys the camera if there is one by then.
  Restorer restorer;
  restorer.framing->ClearPageForCapture(isDailyResult);
  restorer.camera = Page().GetNode().Root().AddChild("CaptureCamera");
  restorer.camera->SetWorldPosition(bounds.Center());
  // An orthographic camera takes half its view's height: 5 for a page 10 units high.
  Camera& camera = restorer.camera->Add<Camera>(bounds.Size().y / 2);
  camera.SetTarget(target);
  camera.SetCullingMask(view.CullingMask());
  camera.SetBackgroundColor(view.BackgroundColor());
  return Graphics::Get().ReadPixels(*target);
}

Bitmap ReadFromScreen(bool isDailyResult) {
  const Rect bounds = Page().GetSpriteRenderer().Bounds();
  const bool isLandscape = bounds.Size().x > bounds.Size().y;
  const Restorer restorer;
  restorer.framing->ZoomToCapture(isLandscape, isDailyResult);

  // Only whole pixels of the page, so that no fringe of what lies around it gets in.
  const Screen& screen = Screen::Get();
  // Converted only after the zoom, since the same world corners land on other pixels before it.
  const Vec2 one = Camera::Main()->WorldToScreen(bounds.min);
  const Vec2 other = Camera::Main()->WorldToScreen(bounds.max);
  // With edges at 10.3 and 500.8 the crop runs from 11 to 500. The min and max put the corners in
  // order whichever way the view is turned.
  const glm::ivec2 low(glm::clamp(glm::ceil(glm::min(one, other)), Vec2(0), screen.Size()));
  const glm::ivec2 high(glm::clamp(glm::floor(glm::max(one, other)), Vec2(0), screen.Size()));
  // Screen heights count from the bottom and the crop from the top: on a screen 1000 high, a top
  // edge at 900 becomes row 100.
  Bitmap picture = Graphics::Get().Screenshot().Cropped(low.x, screen.Height() - high.y,
                                                        high.x - low.x, high.y - low.y);
  return isLandscape && screen.IsPortrait() ? picture.TurnedLeft() : picture;
}

std::string FileName(std::string_view title, int64_t linearPosition, DateTime localTime) {
  std::string time = localTime.ToString();
  std::ranges::replace(time, ' ', '_');
  std::ranges::replace(time, ':', '-');
  return linearPosition > 0 ? fmt::format("level_{}_{}_{}.png", linearPosition, title, time)
                            : fmt::format("{}_{}.png", title, time);
}

}  // namespace peel::PagePicture
