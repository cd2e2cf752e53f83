#pragma once

namespace peel {

class Node;

/// Adds a hidden panel that says what the audio-ad service is doing; the A key shows and hides it.
void AddAudioAdDebugPanel(Node& root);

}  // namespace peel
