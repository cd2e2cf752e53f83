/*
 * Derives the view's shape and its mapping to the world from the node's pose, the orthographic
 * size and the pixels of the target or screen.
 */
#include "engine/render/camera.h"

#include <stdexcept>

#include "engine/base/screen.h"
#include "engine/render/graphics.h"

namespace peel {

Ref<Camera> Camera::Main() { return Graphics::Get().MainCamera(); }

float Camera::Aspect() const { return aspect ? *aspect : PixelSize().x / PixelSize().y; }

void Camera::SetTarget(TexturePtr texture) {
  if (texture && texture->GetKind() != Texture::Kind::Target) {
    throw std::invalid_argument("A camera can only draw into a render target");
  }
  target = std::move(texture);
}

Vec2 Camera::PixelSize() const {
  return target ? Vec2(target->Width(), target->Height()) : Screen::Get().Size();
}

Affine Camera::ClipToWorld() const {
  // With size 5 and aspect 2 the view is 20 by 10, so clip (1, 1) lies 10 across and 5 up before
  // rotation.
  return Affine::From(GetNode().WorldPosition(), GetNode().WorldRotation(), ViewSize() * 0.5f);
}

void Camera::BeforeWake() { Graphics::Get().Register(*this); }

}  // namespace peel
