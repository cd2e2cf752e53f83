/*
 * Builds one news card and moves it between its states. The panel passes the server time to
 * Refresh, which picks countdown, play button or removal from the item's dates and its gating
 * event. A click goes from the item's action text to an event, then to that event's level, which
 * must be downloaded before the scene changes. The card works on its own copy of the item, and
 * methods that need it do nothing or answer false while there is none.
 */
#include "store/news/news_feed_ui.h"

#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/levels/level.h"
#include "core/levels/level_metadata.h"
#include "core/levels/level_mode.h"
#include "core/util/time_format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/event_controller_helper.h"
#include "events/seasonal/event_controller.h"
#include "platform/alerts.h"
#include "platform/live_ops.h"
#include "puzzle/downloads/download_controller.h"
#include "shell/loading/loading_controller.h"
#include "shell/scene_names.h"
#include "store/news/news_feed_actions.h"
#include "store/news/news_feed_ui_controller.h"

namespace peel {

using namespace ui;

namespace {

constexpr Vec2 PictureSize{240, 240};
constexpr Vec2 ActionSize{360, 150};
constexpr float HideDelaySeconds = 1;
/// The year of an end date that was never set.
constexpr int UnsetYear = 1970;

}  // namespace

NewsFeedUI& NewsFeedUI::AddTo(Node& parent, const NewsFeedData& item) {
  Parts parts;
  // The picture starts without a sprite and the button group starts hidden; the first Refresh
  // fills them in.
  const Element card =
      Card({Row({Picture(nullptr, PictureSize).Name("imageNewsFeed").Into(parts.imageNewsFeed),
                 Column(
                     {Line("", style::Heading).Name("textTitle").Into(parts.textTitle),
                      Pill({Icon("stopwatch", IconSize::Small), Line("", style::Body.On(tone::Ink))
                                                                    .Name("textTimer")
                                                                    .Into(parts.textTimer)})
                          .Name("goTimer")
                          .Into(parts.goTimer),
                      Stack{PrimaryButton("buttonAction", "")
                                .Fill()
                                .Add<ImageShineEffect>()
                                .Into(parts.buttonAction)
                                .Into(parts.textButtonAction)
                                .Into(parts.shineEffectActionButton)}
                          .Name("goButtonGreen")
                          .Size(ActionSize)
                          .Hidden()
                          .Into(parts.goButtonGreen)})
                     .Gap(space::Small)})
                .Gap(space::Medium)})
          .Padding(space::Small)
          .Stretch();
  Node& node = card.Name("NewsFeedUI").Build(parent);
  // Building the tree fills the references in parts, so the component, which takes a copy of them,
  // is added afterwards.
  NewsFeedUI& ui = node.Add<NewsFeedUI>(parts);
  ui.SetData(item);
  return ui;
}

void NewsFeedUI::SetData(const NewsFeedData& item) {
  data = item;
  parts.textTitle->SetText(item.title);
}

void NewsFeedUI::OnEnable() { parts.shineEffectActionButton->Play(); }

void NewsFeedUI::OnDisable() { parts.shineEffectActionButton->Stop(); }

void NewsFeedUI::OnDestroy() {
  // The panel may have gone before its cards. Forget compares addresses, so a card that has been
  // replaced under the same id doesn't take its successor off the list.
  if (const Ref<NewsFeedUIController> panel = NewsFeedUIController::Instance())
    panel->Forget(*this);
}

// The start itself is no longer incoming: with a start of 1000, 999 still counts down and 1000
// doesn't.
bool NewsFeedUI::IsNewsEventIncoming(int64_t now) const { return data && now < data->eventStart; }

bool NewsFeedUI::IsNewsEventEnded(int64_t now) const {
  if (!data) return false;
  // An end in the unset year means no end date, and such a card can then end only through its
  // gating event. A real end is inclusive: the card stays while now equals eventEnd.
  const bool hasEnd = LongExtensions::ToDateTimeStamp(data->eventEnd).Year() != UnsetYear;
  if (hasEnd && now > data->eventEnd) return true;
  // The card of a seasonal event goes with its event, which may end before the card's window.
  const std::optional<LevelEventType> gate = EventGatingNewsItem(data->id);
  if (!gate) return false;
  const Ref<EventController> event = EventControllerHelper::Instance()->GetController(*gate);
  // A missing controller counts as ended, in line with the controller's rule that such an item
  // isn't followed.
  return !event || !event->IsEnabled() || event->IsEventEnded();
}

void NewsFeedUI::Refresh(int64_t now) {
  if (!data) return;
  // The start is tested before the end, so a card still counting down isn't removed here on
  // account of its gating event.
  if (IsNewsEventIncoming(now)) {
    LoadImage(data->image);
    parts.goTimer->SetActive(true);
    parts.goButtonGreen->SetActive(false);
    parts.textTimer->SetText(LongExtensions::ToCustomTimeFormat(
        LongExtensions::ToIncomingSeconds(LongExtensions::ToDateTimeStamp(now),
                                          LongExtensions::ToDateTimeStamp(data->eventStart)),
        /*minutely=*/false));
    parts.buttonAction->SetInteractable(false);
    return;
  }
  if (IsNewsEventEnded(now)) {
    // This takes the card off the list and destroys its node, so the method leaves at once and
    // touches none of its parts.
    NewsFeedUIController::Instance()->RemoveNewsFeedUI(*data);
    return;
  }
  LoadImage(data->image);
  parts.goTimer->SetActive(false);
  parts.goButtonGreen->SetActive(true);
  parts.textButtonAction->SetText(data->button);
  // Refresh runs every second, but exchange returns false only the first time. Without the flag
  // each pass would connect another handler, and one click would start the event several times.
  if (!std::exchange(hasAddedButtonClickListener, true)) {
    parts.buttonAction->onClick.Connect(this, &NewsFeedUI::OnClick);
    parts.buttonAction->SetInteractable(true);
  }
}

void NewsFeedUI::LoadImage(const PictureRef& picture) {
  // currentImageId changes only once a sprite has arrived, so a shown picture isn't requested
  // again by the next Refresh, while one that failed to load is. An empty reference leaves the
  // present picture alone.
  if (picture.empty() || picture == currentImageId) return;
  // A picture that arrives after the card has gone is dropped with it.
  LiveOps::Get().LoadPicture(picture, {this, [this, picture](SpritePtr sprite) {
                                         if (!sprite) return;
                                         parts.imageNewsFeed->SetSprite(std::move(sprite));
                                         currentImageId = picture;
                                       }});
}

void NewsFeedUI::OnClick() {
  if (!data) return;
  // Text without an event, such as "play:normal", makes the click do nothing.
  if (const std::optional<LevelEventType> event = EventOfNewsAction(data->action)) {
    TryPlayEvent(*event);
  }
}

void NewsFeedUI::TryPlayEvent(LevelEventType type) {
  const Ref<EventController> event = EventControllerHelper::Instance()->GetController(type);
  if (!event) return;
  const int level = event->EventMetadata().levelNumber;
  const DownloadController& downloads = *DownloadController::Instance();
  // Both answers count: a level reported as cached is still refused while a download of it is
  // running.
  if (!downloads.HasBeenCached(LevelMode::Custom, level) ||
      downloads.IsDownloading(LevelMode::Custom, level)) {
    Alerts::Get().Show("Oops", "The level is being downloaded, please wait...");
    return;
  }
  Level::Select(LevelMode::Custom, level);
  LoadingController::Instance()->SceneTransition(
      scenes::Menu, event->GameSceneName(), /*unloadAssets=*/false,
      {NewsFeedUIController::Instance().Get(),
       [] {
         if (const auto panel = NewsFeedUIController::Instance()) panel->HideInstant();
       }},
      HideDelaySeconds, LoadingController::LongWaitText);
}

}  // namespace peel
