#pragma once

#include "engine/base/ambient.h"

namespace peel {

/// The device's vibration motor. Callers honour the player's vibration setting; this does not.
class Haptics : public Ambient<Haptics> {
 public:
  virtual ~Haptics() = default;

  /// A light pulse.
  virtual void Pop() = 0;

  /// A stronger pulse.
  virtual void Peek() = 0;

  /// The system's own key-press feedback. Answers whether it was given.
  virtual bool KeyTap() = 0;

  virtual void Vibrate(int milliseconds) = 0;
};

}  // namespace peel
