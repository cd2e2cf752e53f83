/*
 * Plays one clip at a time by combining each track's curve with the rest value of the node's
 * channel. Entering a clip puts the old rest values back and drops the bindings; the next pose
 * shown finds the nodes and records their rest values anew. Bindings point into the clip's tracks,
 * which the controller owns.
 */
#include "engine/tween/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/scene/node.h"

namespace peel {
namespace {

using Channel = AnimationTrack::Channel;

bool IsScale(Channel channel) { return channel == Channel::ScaleX || channel == Channel::ScaleY; }
int Axis(Channel channel) { return channel == Channel::MoveY || channel == Channel::ScaleY; }

float Read(const Node& node, Channel channel) {
  if (channel == Channel::Rotation) return node.Rotation();
  return (IsScale(channel) ? node.Scale() : node.LocalPosition())[Axis(channel)];
}

// Replaces one axis and keeps the other, so that X and Y tracks can drive the same node together.
void Write(Node& node, Channel channel, float value) {
  const auto with = [&](Vec2 pair) {
    pair[Axis(channel)] = value;
    return pair;
  };
  if (channel == Channel::Rotation) {
    node.SetRotation(value);
  } else if (IsScale(channel)) {
    node.SetScale(with(node.Scale()));
  } else {
    node.SetLocalPosition(with(node.LocalPosition()));
  }
}

}  // namespace

float AnimationClip::Duration() const {
  float duration = 0;
  for (const AnimationTrack& track : tracks) duration = std::max(duration, track.curve.EndTime());
  return duration;
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
  SetController(std::move(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> value) {
  // Must come before the old controller is released: Enter still reads the old clip's tracks
  // through the bindings.
  Enter(value && !value->clips.empty() ? &value->clips.front() : nullptr);
  controller = std::move(value);
}

void Animator::SetTrigger(std::string_view trigger) {
  EnterFirst(&AnimationClip::trigger, trigger);
}

void Animator::Restart() {
  Enter(clip);
  if (clip) ShowPose();
}

void Animator::Update() {
  if (!clip || holdsLastPose) return;
  time += unscaled ? Clock::Get().RealDeltaTime() : Clock::Get().DeltaTime();
  const float duration = clip->Duration();
  // Keeps a loop's time below its duration, so the end below is not reached. A loop of zero length
  // does end.
  if (clip->loop && duration > 0) time = std::fmod(time, duration);
  ShowPose();
  if (time >= duration) {
    // Set before the switch because Enter clears it; if `next` matches no clip, it stays set and
    // the pose is held.
    holdsLastPose = true;
    EnterFirst(&AnimationClip::name, clip->next);
  }
}

void Animator::Enter(const AnimationClip* next) {
  for (const Binding& binding : bindings) {
    if (binding.node) Write(*binding.node, binding.track->channel, binding.rest);
  }
  bindings.clear();
  clip = next;
  time = 0;
  holdsLastPose = false;
}

void Animator::EnterFirst(std::string AnimationClip::*field, std::string_view value) {
  // Clips without a trigger have an empty one, which an empty value would match.
  if (!controller || value.empty()) return;
  for (const AnimationClip& candidate : controller->clips) {
    if (candidate.*field == value) return Enter(&candidate);
  }
}

void Animator::ShowPose() {
  // Every rest value is read before the first write, so two tracks on one channel start from the
  // same rest.
  if (bindings.empty()) {
    for (const AnimationTrack& track : clip->tracks) {
      const Ref<Node> node = track.path.empty() ? Ref(GetNode()) : GetNode().FindChild(track.path);
      bindings.push_back({&track, node, node ? Read(*node, track.channel) : 0});
    }
  }
  for (const auto& [track, node, rest] : bindings) {
    // At a rest of 2, a curve value of 1.5 gives a scale of 3 but a position of 3.5.
    const float value = track->curve.Evaluate(time);
    if (node) Write(*node, track->channel, IsScale(track->channel) ? rest * value : rest + value);
  }
}

}  // namespace peel
