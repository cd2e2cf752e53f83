/*
 * Builds the brush's picture in a child called `body`, beside a trail of sparkles, and animates
 * its entrance. The jump and the stretching act on `body` alone, so the brush's own node stays
 * where PaintController puts it and reads it. Show can be called again during an entrance, which
 * then starts over.
 */
#include "puzzle/reveal/paint_brush.h"

#include "engine/render/particles/particle_presets.h"
#include "engine/render/particles/particle_system.h"
#include "engine/tween/tween_graphics.h"
#include "puzzle/board/board_look.h"

namespace peel {
namespace {

/// Where the bristles end, across the picture.
constexpr Vec2 Tip{0.1f, 0.1f};
constexpr float SparkleSize = 0.9f;

constexpr float FadeInSeconds = 0.2f;
constexpr float JumpHeight = 1;
constexpr float JumpSeconds = 0.3f;
constexpr float FirstScale = 0.25f;
constexpr Vec2 Stretched{0.8f, 1.2f};
constexpr Vec2 Squashed{1.2f, 0.8f};
constexpr float GrowSeconds = 0.4f;
constexpr float WobbleSeconds = 0.2f;

}  // namespace

void PaintBrush::OnWake() {
  body = GetNode().AddChild("body");
  body->SetActive(false);
  picture = AddPicture(*body, "picture", BoardSprite("brush"), BoardOrder::Brush);
  // Moves the picture so that its tip lies on the origin of `body`, which is also the point it
  // stretches from.
  picture->GetNode().SetLocalPosition(-picture->GetSprite()->Bounds().PointAt(Tip));
  picture->SetMaterial(Material::Make(Shader::Overlay));
  SetColor(Color::Black());

  ParticleSettings sparkles = particle_presets::Trail(SparkleSize);
  // Sparkles wait for Show instead of starting with the node.
  sparkles.playsOnEnable = false;
  trail = GetNode().AddChild("trail").Add<ParticleSystem>(sparkles, BoardOrder::Brush - 1);
}

void PaintBrush::Show() {
  body->SetActive(true);
  // An entrance that was cut short may have left the body in mid-jump.
  body->SetLocalPosition(Vec2(0));
  trail->Play();
  TweenFade(picture, 1, FadeInSeconds).From(0);
  pop.Kill();
  // The jump and the growth start together and take 0.3 and 0.4 seconds. The squash follows at 0.4
  // and the return to normal size at 0.6, so the whole lasts 0.8.
  pop = MakeSequence(this)
            .Insert(0, TweenLocalJump(body, Vec2(0), JumpHeight, 1, JumpSeconds))
            .Insert(0, TweenScale(body, Stretched, GrowSeconds).From(FirstScale))
            .Append(TweenScale(body, Squashed, WobbleSeconds))
            .Append(TweenScale(body, 1, WobbleSeconds));
}

void PaintBrush::Hide() {
  pop.Kill();
  // The trail is not inside `body`, so switching that off doesn't cut off sparkles already in the
  // air.
  trail->Stop();
  body->SetActive(false);
}

}  // namespace peel
