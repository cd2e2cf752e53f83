#pragma once

namespace peel {

/// While one exists, the hub skips every save: for a change of several steps that must reach the
/// disk whole or not at all. Whoever holds it saves afterwards.
class SaveHold {
 public:
  SaveHold() { ++count; }
  ~SaveHold() { --count; }
  SaveHold(const SaveHold&) = delete;
  SaveHold& operator=(const SaveHold&) = delete;

  static bool IsHeld() { return count > 0; }

 private:
  static inline int count = 0;
};

}  // namespace peel
