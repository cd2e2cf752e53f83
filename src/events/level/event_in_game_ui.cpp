/*
 * Builds the layer that an event level lays over its display and gives the level simple calls to
 * drive it. The rain, the progress bar and the confetti share one canvas, while the reward list is
 * a popup of its own under the root. Both ways of hiding the bar end by deactivating its holder,
 * which is also the node that IsBarShowing asks about. A click on the bar opens the reward list.
 */
#include "events/level/event_in_game_ui.h"

#include "core/kit/kit.h"
#include "engine/base/screen.h"
#include "engine/render/particles/particle_presets.h"
#include "engine/tween/tweens.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui_particles.h"
#include "events/level/event_popup_info_ui.h"
#include "events/level/event_progress_bar_ui.h"
#include "events/level/panel_event_currency.h"
#include "level_ui/results/result_confetti.h"

namespace peel {
namespace {

/// Below the level's top bar.
constexpr float DistanceFromTop = 250;
constexpr float RainWidth = 1400;
constexpr float RainHeight = 2400;
// InBack first draws the bar slightly downwards before it rises, and this sets how far.
constexpr float OutBackOvershoot = 0.25f;

}  // namespace

void EventInGameUI::AddTo(Node& root, LevelEventType type, const std::string& currencyId) {
  using namespace ui;
  View view;
  Canvas& canvas = Canvas::Create(root, "EventInGameUI", CanvasMode::Camera, SortingOrder);
  Node& rain = canvas.GetNode().AddChild("particleRain");
  view.particleRain =
      UiParticles::AddTo(rain, particle_presets::ConfettiRain({RainWidth, RainHeight}));
  // The rain stays off until PlayRain switches its node on.
  rain.SetActive(false);
  // One element fills two fields of the view, as the progress bar and as the currency panel.
  InSafeArea({Stack{peel::EventProgressBar(currencyId)
                        .Into(view.eventProgressBar)
                        .Into(view.panelEventCurrency)}
                  .Name("rectEventProgressBarParent")
                  .At(anchor::Top, {0, -DistanceFromTop})
                  .Into(view.rectEventProgressBarParent)})
      .Build(canvas.GetNode());
  PartyConfetti("particleConfetti").Into(view.particleConfetti).Build(canvas.GetNode());
  view.eventPopupInfo = EventPopupInfoUI::AddTo(root, type);
  canvas.GetNode().Add<EventInGameUI>(view);
}

void EventInGameUI::OnWake() {
  view.eventProgressBar->onClick.Connect(this, [this] { WinterProgressBar_OnClick(); });
  // The rain falls from the top of the screen.
  view.particleRain->GetNode().SetAnchoredPosition({0, Canvas::ReferenceSize.y / 2});
}

EventProgressBarUI& EventInGameUI::EventProgressBar() const { return *view.eventProgressBar; }
EventPopupInfoUI& EventInGameUI::EventPopupInfo() const { return *view.eventPopupInfo; }

bool EventInGameUI::IsBarShowing() const {
  // This is also false while a node above the holder is inactive.
  return view.rectEventProgressBarParent->IsActiveInHierarchy();
}

// The holder takes no room of its own; the bar hangs from it.
Rect EventInGameUI::BarScreenRect() const { return ScreenRectOf(view.eventProgressBar->GetNode()); }

void EventInGameUI::WinterProgressBar_OnClick() const { view.eventPopupInfo->Show(); }

void EventInGameUI::HideEventInGameUI() const { view.rectEventProgressBarParent->SetActive(false); }

void EventInGameUI::HideEventInGameUIAnimation(float duration) const {
  Node& parent = *view.rectEventProgressBarParent;
  // On a screen 2400 high with a safe area from 60 to 2280, the gap at the top is 2400 - 2220 - 60
  // = 120. At a scale factor of 2 the first term below is (60 + 3 * 120) / 2 = 210, to which the
  // holder's height and its 250 from the top are added.
  const Rect safe = Screen::Get().SafeArea();
  const float screenHeight = Screen::Get().Size().y;
  const float scale = Canvas::ScaleFactor();
  // Far enough past the top of the screen whatever the notch, in the canvas's units.
  const float rise = (safe.min.y + 3 * (screenHeight - safe.Size().y - safe.min.y)) / scale +
                     parent.Size().y + DistanceFromTop;
  // Unscaled time lets the slide run even while game time is stopped. The holder is deactivated
  // only at the end, since doing it sooner would cut the slide short.
  TweenLocalMoveY(parent, parent.LocalPosition().y + rise, duration)
      .Ease(Ease::InBack, OutBackOvershoot)
      .Unscaled()
      .OnComplete([this] { view.rectEventProgressBarParent->SetActive(false); });
}

void EventInGameUI::PlayConfetti() const { view.particleConfetti->Pop(/*withPoppers=*/false); }

void EventInGameUI::PlayRain() const {
  // The node has to be active before its particles can play.
  view.particleRain->GetNode().SetActive(true);
  view.particleRain->Play();
}

}  // namespace peel
