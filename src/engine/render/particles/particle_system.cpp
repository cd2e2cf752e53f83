/*
 * Emits, moves and draws the particles that a ParticleSettings describes. The public controls act
 * on the node's whole subtree, so an effect built of several systems runs as one. Start resets the
 * emission state, and each Advance then moves the living particles before it emits new ones.
 * Positions are kept relative to the node, and DrawParticle works out size, spin and fading from a
 * particle's age, so those need no update per step.
 */
#include "engine/render/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/render/draw_list.h"
#include "engine/render/shapes.h"

namespace peel {
namespace {

// A system that is not active is skipped, but the walk still goes on to its children. The visitor
// must not add or remove components or nodes, as the loops are running over those lists.
void ForEachSystem(const Node& node, const auto& visit) {
  for (const auto& component : node.Components()) {
    auto* system = dynamic_cast<ParticleSystem*>(component.get());
    if (system && system->IsActiveAndEnabled()) visit(*system);
  }
  for (const auto& child : node.Children()) ForEachSystem(*child, visit);
}

Vec2 Heading(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

/// Rises from 0 to 1 over the first `share` of a life.
float Ramp(float life, float share) { return share > 0 ? Clamp01(life / share) : 1; }

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, int sortingOrder)
    : settings(std::move(settings)) {
  SetSortingOrder(sortingOrder);
}

void ParticleSystem::Play() {
  ForEachSystem(GetNode(), [](ParticleSystem& system) { system.Start(); });
}

void ParticleSystem::Stop() {
  // Ends the births alone: particles already born keep moving in Advance until their lifetime is
  // over.
  ForEachSystem(GetNode(), [](ParticleSystem& system) { system.isEmitting = false; });
}

void ParticleSystem::Clear() {
  ForEachSystem(GetNode(), [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::Restart() {
  Stop();
  Clear();
  Play();
}

void ParticleSystem::Simulate(float seconds) {
  ForEachSystem(GetNode(), [&](ParticleSystem& system) { system.Advance(seconds); });
}

bool ParticleSystem::IsSeenBy(const Camera& camera) const {
  return !isHiddenFromCameras && !particles.empty() && Renderer::IsSeenBy(camera);
}

void ParticleSystem::OnWake() {
  // Widening the generation to 64 bits before the shift keeps it clear of the slot, so the two
  // together form the seed.
  random = Random(uint64_t{Id().generation} << 32 | Id().slot);
  ParticleSystem::OnDisable();  // It may be the copy of one that is playing.
}

void ParticleSystem::OnEnable() {
  if (settings.playsOnEnable) Start();
}

void ParticleSystem::OnDisable() {
  isEmitting = false;
  particles.clear();
}

void ParticleSystem::LateUpdate() {
  if (!IsPlaying()) return;
  Advance(settings.usesRealTime ? Clock::Get().RealDeltaTime() : Clock::Get().DeltaTime());
}

// Nothing is born until time moves, since a spawned effect is usually put in place only after it
// has been enabled.
void ParticleSystem::Start() {
  // Starting a system that is still emitting changes nothing, which is why Restart has to call
  // Stop first.
  if (std::exchange(isEmitting, true)) return;
  roundTime = 0;
  owed = 0;
  isBurstDue = true;
  hasLastPosition = false;

  // An estimate that saves regrowing the vector. Looping with a burst of 10, a lifetime of 3 and a
  // duration of 1, up to 4 rounds overlap, which gives 40 + 2. Particles owed to distance are not
  // counted.
  const float steady = std::max(settings.rate, 0.0f) * settings.lifetime.max;
  const float rounds = settings.isLooping ? 1 + settings.lifetime.max / settings.duration : 1;
  const int expected = CeilToInt(steady + rounds * static_cast<float>(settings.burst) + 2);
  particles.reserve(std::max(0, std::min(expected, settings.maxParticles)));
}

void ParticleSystem::Advance(float seconds) {
  if (!(seconds > 0)) return;
  // Moving comes first, so that newborns are first drawn at age 0 and at their birthplace.
  MoveParticles(seconds);
  if (isEmitting) EmitOverTime(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
  // The exponential makes the decay of speed independent of how time is cut into steps: two halves
  // multiply to the same factor as one whole.
  const float damping = std::exp(-settings.drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + settings.gravity * seconds) * damping;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles, [](const Particle& each) { return !(each.age < each.lifetime); });
}

void ParticleSystem::EmitOverTime(float seconds) {
  const Vec2 position = GetNode().WorldPosition();
  // On the first step after Start there is no earlier place, so the distance is zero and no trail
  // is drawn from where the node used to be.
  const Vec2 from = std::exchange(hasLastPosition, true) ? lastPosition : position;
  lastPosition = position;
  if (std::exchange(isBurstDue, false)) Emit(settings.burst, position, position);

  // The inverse turns a world distance into the node's units: at scale 2, a move of 4 counts as 2.
  const float travelled =
      Length(GetNode().WorldTransform().Inverse().ApplyToVector(position - from));
  // A single round emits for no longer than its duration. With 0.1 seconds left, a step of 0.25
  // counts as 0.1, and a duration of 0 leaves just the burst.
  const float emitting =
      settings.isLooping ? seconds : std::min(seconds, settings.duration - roundTime);
  owed += settings.rate * emitting + settings.rateOverDistance * travelled;
  Emit(FloorToInt(owed), from, position);
  // The fraction carries over, so low rates still add up: 9 a second at 60 steps a second owes
  // 0.15 a step. Whole particles refused by maxParticles are dropped, not postponed.
  owed -= std::floor(owed);

  roundTime += seconds;
  if (roundTime < settings.duration) return;
  // The overshoot counts towards the next round, whose burst comes with the next step. A step that
  // spans several rounds still makes one burst due.
  roundTime = settings.duration > 0 ? std::fmod(roundTime, settings.duration) : 0;
  isEmitting = isBurstDue = settings.isLooping;
}

void ParticleSystem::Emit(int count, Vec2 from, Vec2 to) {
  for (int i = 0; i < count && ParticleCount() < settings.maxParticles; ++i) {
    Particle& particle = particles.emplace_back();
    // Spreads the births along the path of this step. For a count of 4 they fall at 1/4, 1/2, 3/4
    // and 1, leaving out the start, where the previous step ended.
    particle.origin = Lerp(from, to, static_cast<float>(i + 1) / static_cast<float>(count));
    particle.position = PickBirthplace();
    // A particle born exactly on the node has no outward direction, so it takes one from the
    // settings.
    const bool isOutward = settings.movesOutward && particle.position != Vec2(0);
    const Vec2 heading =
        isOutward ? Normalized(particle.position) : Heading(Pick(settings.direction));
    particle.velocity = heading * Pick(settings.speed);
    particle.lifetime = Pick(settings.lifetime);
    particle.size = Pick(settings.size);
    particle.rotation = Pick(settings.rotation);
    particle.spin = Pick(settings.spin);
    particle.flutter = Pick(settings.flutter);
    particle.sprite = static_cast<unsigned>(random.NextBits());
    if (!settings.colors.empty()) {
      particle.color = settings.colors[random.NextBits() % settings.colors.size()];
    }
  }
}

Vec2 ParticleSystem::PickBirthplace() {
  const Vec2 half = settings.shapeSize / 2.0f;
  switch (settings.shape) {
    case EmitterShape::Disc:
      return half * random.InsideUnitCircle();
    case EmitterShape::Ring:
      return half * Heading(Pick({0, 360}));
    case EmitterShape::Box:
      return {Pick({-half.x, half.x}), Pick({-half.y, half.y})};
    case EmitterShape::Outline:
      break;
  }
  const std::vector<Vec2>& outline = settings.outline;
  if (outline.empty()) return Vec2(0);
  // Every edge is equally likely whatever its length, so short edges are more densely filled. The
  // modulo below joins the last corner to the first.
  const std::size_t corner = random.NextBits() % outline.size();
  return Lerp(outline[corner], outline[(corner + 1) % outline.size()], random.Value());
}

void ParticleSystem::Draw(DrawList& list) {
  for (const Particle& particle : particles) DrawParticle(list, particle);
}

void ParticleSystem::DrawParticle(DrawList& list, const Particle& particle) const {
  const std::vector<SpritePtr>& sprites = settings.sprites;
  const Sprite* sprite =
      sprites.empty() ? nullptr : sprites[particle.sprite % sprites.size()].get();
  if (!sprite) sprite = ShapeSprite(Shape::SoftDot).get();

  const float life = particle.age / particle.lifetime;
  const float width =
      particle.size * Ramp(life, settings.growIn) * Lerp(1.0f, settings.endScale, life);
  // The cosine narrows the width to nothing and then turns it negative, which mirrors the sprite
  // and makes it seem to flip over.
  const Vec2 size(width * std::cos(2 * Pi * particle.flutter * particle.age),
                  width * settings.stretch * sprite->Size().y / sprite->Size().x);
  // With a fadeOut of 0.3, a particle at 0.85 of its life has 0.15 / 0.3 = half its alpha left.
  const float alpha = Ramp(life, settings.fadeIn) * Ramp(1 - life, settings.fadeOut);

  Affine emitter = GetNode().WorldTransform();
  // Replaces the position alone: the node's present rotation and scale still apply to particles
  // left behind.
  if (settings.staysInWorld) emitter.origin = particle.origin;
  const float rotation = particle.rotation + particle.spin * particle.age;
  list.SetTransform(emitter * Affine::From(particle.position, rotation, size));
  list.AddSprite(SurfaceWith(sprite), Rect::FromCenter(Vec2(0), Vec2(1)),
                 particle.color.WithAlpha(particle.color.a * alpha));
}

}  // namespace peel
