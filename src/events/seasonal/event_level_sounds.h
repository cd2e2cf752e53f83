#pragma once

namespace peel {

class JsonReader;
class SoundController;

/// What an event's level plays at its start and at its finish. Either may be none: the lunar
/// level keeps whatever music is playing.
struct EventLevelSounds {
  void (*music)() = nullptr;
  void (SoundController::*completion)() = nullptr;
};

/// Reads "music" and "completionSound" of an event's row, each the name of an event whose track
/// or jingle it shares.
EventLevelSounds ReadEventLevelSounds(const JsonReader& row);

}  // namespace peel
