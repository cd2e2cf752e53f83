/*
 * Builds a status panel that starts hidden, then on late updates lets the A key flip it and, while
 * it is visible, rewrites its text from the audio-ad service.
 */
#include "devtools/audio_ad_debug_panel.h"

#include <fmt/core.h>

#include "core/kit/kit.h"
#include "engine/input/input.h"
#include "platform/audio_ads.h"
#include "shell/app_controller.h"

namespace peel {
namespace {

constexpr int SortingOrder = 20'000;

class AudioAdDebugPanel : public Component {
 public:
  AudioAdDebugPanel(Ref<Node> panel, Ref<Text> status) : panel(panel), status(status) {}

 private:
  void LateUpdate() override {
    // The key is read before the early return, since a hidden panel could not be opened again
    // otherwise.
    if (Input::Get().KeyPressed(Key::A)) panel->SetActive(!panel->IsActive());
    if (!panel->IsActive()) return;
    status->SetText(fmt::format("Audio ad: {}, {:.0f} s left",
                                AppAds::AudioAdPlacementToString(AppAds::PlayingPlacement()),
                                AudioAds::Get().TimeRemaining()));
  }

  Ref<Node> panel;
  Ref<Text> status;
};

}  // namespace

void AddAudioAdDebugPanel(Node& root) {
  Ref<Text> status;
  Node& holder = root.AddChild("AudioAdDebugPanel");
  Node& panel = ui::ScreenCanvas("panel", SortingOrder, {ui::Title("").Name("status").Into(status)})
                    .Build(holder);
  panel.SetActive(false);
  // The component sits on the holder, not on the panel, so hiding the panel does not deactivate it
  // too.
  holder.Add<AudioAdDebugPanel>(panel, status);
}

}  // namespace peel
