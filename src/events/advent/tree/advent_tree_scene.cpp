/*
 * Assembles the advent tree's level under a root node: the level's surroundings, two particle
 * effects on the camera's node, and last the controller, which receives the stage and both
 * effects. The effects are made switched off and wait for the controller to start them. The
 * CameraController node must exist by the time the effects are added.
 */
#include "events/advent/tree/advent_tree_scene.h"

#include "engine/render/particles/particle_presets.h"
#include "engine/render/particles/particle_system.h"
#include "events/advent/tree/game_controller_tree.h"
#include "puzzle/board/board_look.h"
#include "puzzle/level_scene.h"

namespace peel {
namespace {

// In world units around the camera, so that both follow the view wherever the finale leaves it.
// Born all over the view, which keeps the emitter itself in sight.
constexpr Vec2 SnowArea{30, 24};
constexpr float SnowTop = 0;
constexpr float ConfettiBottom = -9;
constexpr float ConfettiHeight = 9;
// One above the order that the controller passes to SetupMarks.
constexpr int EffectsOrder = BoardOrder::NestedFrame + 2;

// At a rate of 40 and a lifetime of 8, about 320 flakes are in the air once the loop has filled
// up.
ParticleSettings Snow() {
  return {.colors = {Color::Hex(0xFFFFFF)},
          .isLooping = true,
          .rate = 40,
          .shape = EmitterShape::Box,
          .shapeSize = SnowArea,
          .lifetime = 8,
          .speed = {1, 2},
          .direction = {-100, -80},
          .size = {0.12f, 0.26f},
          .fadeIn = 0.3f,
          .fadeOut = 0.3f};
}

Ref<ParticleSystem> AddEffect(Node& camera, std::string name, ParticleSettings settings,
                              Vec2 position) {
  Node& node = camera.AddChild(std::move(name));
  // The local position doubles as the offset from the camera: the controller reads it back when it
  // moves the effect to its own node.
  node.SetLocalPosition(position);
  ParticleSystem& particles = node.Add<ParticleSystem>(std::move(settings), EffectsOrder);
  // Off until the controller activates the node and restarts the particles.
  node.SetActive(false);
  return particles;
}

}  // namespace

void AddAdventTreeTo(Node& root) {
  Stage& stage = AddLevelSurroundings(root);
  Node& camera = *root.FindChild("CameraController");
  const GameControllerTree::View view{
      .particleSnow = AddEffect(camera, "particleSnow", Snow(), {0, SnowTop}),
      .particleConfetti =
          AddEffect(camera, "particleConfetti", particle_presets::ConfettiBurst(ConfettiHeight),
                    {0, ConfettiBottom})};
  root.AddChild("GameController").Add<GameControllerTree>(stage, view);
}

}  // namespace peel
