/*
 * Forwards the calls on a handle to the timeline behind it. `Lock` turns the weak pointer into a
 * shared one and gives null for a timeline that is no longer alive, so a null check is enough for
 * a dead handle to do nothing or return a default. The shared pointer is held while the timeline
 * works, so the timeline outlasts the callbacks it runs. `Append`, `Join` and `AppendCallback`
 * work out a moment and leave the rest to the insert methods.
 */
#include "engine/tween/tween.h"

#include "engine/tween/recycled.h"
#include "engine/tween/sequence_timeline.h"
#include "engine/tween/value_timeline.h"

namespace peel {

TweenSettings::SharedCallback ShareCallback(std::function<void()> callback) {
  if (!callback) return nullptr;
  return MakeRecycled<const std::function<void()>>(std::move(callback));
}

std::shared_ptr<Timeline> TweenHandle::Lock() const {
  auto held = timeline.lock();
  return held && held->IsAlive() ? held : nullptr;
}

// The lock ends on return, so the pointer is good only while another owner, such as the tween
// system, holds the timeline. Use it at once.
TweenSettings* TweenHandle::Settings() const {
  const auto held = Lock();
  return held ? &held->settings : nullptr;
}

bool TweenHandle::IsAlive() const { return Lock() != nullptr; }

bool TweenHandle::IsPlaying() const {
  const auto held = Lock();
  return held && held->IsPlaying();
}

// A paused animation short of its end is neither playing nor done, so `co_await` waits on through
// a pause.
bool TweenHandle::IsDone() const {
  const auto held = Lock();
  return !held || held->IsFinished();
}

void TweenHandle::Pause() const {
  if (const auto held = Lock()) held->paused = true;
}

void TweenHandle::Resume() const {
  if (const auto held = Lock()) held->paused = false;
}

void TweenHandle::Restart() const {
  // `Rewind` pauses, so resuming has to come after it.
  Rewind();
  Resume();
}

void TweenHandle::Rewind() const {
  Pause();
  if (const auto held = Lock()) held->Rewind();
}

void TweenHandle::Complete() const {
  if (const auto held = Lock()) held->Complete();
}

void TweenHandle::Kill() const {
  if (const auto held = Lock()) held->Kill();
}

void TweenHandle::CompleteAndKill() const {
  if (const auto held = Lock()) held->CompleteAndKill();
}

Tween Tween::From(TweenedValue value) const {
  // A `Tween` can hold a sequence; the cast then gives null and nothing happens.
  if (const auto held = std::dynamic_pointer_cast<ValueTimeline>(Lock()))
    held->SetFrom(value.lanes);
  return *this;
}

Tween Tween::Relative() const {
  if (const auto held = std::dynamic_pointer_cast<ValueTimeline>(Lock())) held->SetRelative();
  return *this;
}

void Tween::Retarget(TweenedValue end) const {
  if (const auto held = std::dynamic_pointer_cast<ValueTimeline>(Lock())) held->Retarget(end.lanes);
}

std::shared_ptr<SequenceTimeline> Sequence::LockSequence() const {
  // The cast is unchecked, so a `Sequence` must be made from a `SequenceTimeline`.
  return std::static_pointer_cast<SequenceTimeline>(Lock());
}

Sequence Sequence::Append(const TweenHandle& tween) const { return Insert(Duration(), tween); }

Sequence Sequence::Join(const TweenHandle& tween) const {
  const auto held = LockSequence();
  return Insert(held ? static_cast<float>(held->LastStart()) : 0, tween);
}

Sequence Sequence::Insert(float seconds, const TweenHandle& tween) const {
  const auto held = LockSequence();
  if (!held) {
    // Left alive, the tween would go on playing by itself.
    tween.Kill();
  } else if (auto child = tween.Lock()) {
    held->Insert(seconds, std::move(child));
  }
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (const auto held = LockSequence()) held->AppendInterval(seconds);
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  return InsertCallback(Duration(), std::move(callback));
}

Sequence Sequence::InsertCallback(float seconds, std::function<void()> callback) const {
  if (const auto held = LockSequence()) held->InsertCallback(seconds, std::move(callback));
  return *this;
}

float Sequence::Duration() const {
  const auto held = LockSequence();
  return held ? static_cast<float>(held->Duration()) : 0;
}

}  // namespace peel
