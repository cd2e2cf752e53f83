#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/animation_curve.h"

namespace peel {

/// One keyframed quantity of one node. Its values are relative to the pose the node had when the
/// clip began, so that one clip suits things of any size and place.
struct AnimationTrack {
  enum class Channel {
    MoveX,  ///< Added to the local position.
    MoveY,
    Rotation,  ///< Degrees added to the local rotation.
    ScaleX,    ///< Multiplies the local scale.
    ScaleY,
  };

  std::string path;  ///< From the animator's node; empty for that node itself.
  Channel channel = Channel::MoveX;
  AnimationCurve curve;
};

/// Tracks that play together, for as long as the longest.
struct AnimationClip {
  std::string name;
  std::vector<AnimationTrack> tracks = {};
  bool loop = false;
  std::string trigger = {};  ///< The trigger that starts this clip, if any.
  std::string next = {};     ///< The clip that follows; without one the last pose is held.

  float Duration() const;
};

/// The clips of an animator. It starts in the first, which may well be an empty "Idle".
struct AnimatorController {
  std::vector<AnimationClip> clips;
};

/// Plays the clips of a controller on its node and that node's descendants, while it is enabled.
class Animator : public Component {
 public:
  explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);

  const std::shared_ptr<const AnimatorController>& Controller() const { return controller; }
  /// Starts over in the first clip of `value`.
  void SetController(std::shared_ptr<const AnimatorController> value);
  /// Runs on real time, so that it plays on while the game is paused.
  void SetUnscaled(bool value) { unscaled = value; }

  /// Starts the clip that waits for `trigger`; nothing when there is none.
  void SetTrigger(std::string_view trigger);
  /// Goes back to the start of the current clip and shows that pose, even while disabled.
  void Restart();
  /// Null without a controller.
  const AnimationClip* CurrentClip() const { return clip; }

 private:
  /// A track's node, and the value its channel had when the clip began.
  struct Binding {
    const AnimationTrack* track;
    Ref<Node> node;
    float rest;
  };

  void Update() override;
  void Enter(const AnimationClip* next);
  void EnterFirst(std::string AnimationClip::*field, std::string_view value);
  void ShowPose();

  std::shared_ptr<const AnimatorController> controller;
  const AnimationClip* clip = nullptr;
  std::vector<Binding> bindings;
  float time = 0;
  bool unscaled = false;
  bool holdsLastPose = false;
};

}  // namespace peel
