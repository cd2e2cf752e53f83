/*
 * Builds the event books window in the menu and runs it while it is open. AddTo makes a hidden
 * banner slot and an announcement for each event in the helper's list, adds the book tiles, and
 * hands it all to the controller in Parts. Show starts a polling routine for each event when
 * banners are wanted; a routine ends once its event is running, which reveals the banner, or is
 * over. Hide stops whatever routines are left, so polling never outlasts the open window. Which
 * tiles are visible is settled at the first Show.
 */
#include "events/popups/tle_popup_ui_controller.h"

#include "core/kit/kit.h"
#include "core/player/user_data.h"
#include "engine/ui/layout/layout_element.h"
#include "events/advent/advent_controller.h"
#include "events/banners/event_banner_ui.h"
#include "events/banners/event_banner_view.h"
#include "events/event_controller_helper.h"
#include "events/event_type.h"
#include "events/popups/seasonal_announcement_popup_controller.h"
#include "events/seasonal/event_controller.h"
#include "menus/books/book_cards.h"
#include "menus/books/cards/book_ui_tle.h"
#include "menus/tabs/menu_page.h"

namespace peel {

using namespace ui;

namespace {

constexpr int SortingOrder = 810;
/// As wide as the screen allows, for the banners.
constexpr float WindowWidth = 1200;
/// Which keeps the close button on a narrow screen.
constexpr float CloseButtonInset = 40;
// The list gives up 480 units (1000 - 520) as soon as banners are asked for, whether or not an
// event then turns out to be running.
constexpr float BooksHeightWithBanner = 520;
constexpr float BooksHeightWithoutBanner = 1000;
// Three columns of 330 take 990 of the window's 1200.
constexpr Vec2 BookCellSize{330, 465};

/// The first winter book waits for the advent calendar to end, whatever its own dates say.
bool WaitsForAdvent(const EventController& event) {
  // The comparison is by name, so an event of another type that shares the winter controller's
  // name waits as well. Without a winter controller nothing waits.
  const auto winter = EventControllerHelper::Instance()->GetController(LevelEventType::Winter);
  return winter && event.EventName() == winter->EventName() &&
         !AdventController::Instance()->IsEventEnded();
}

}  // namespace

// The order matters: building the popup fills rectContent and menuPage, which the book tiles need.
// The element callbacks hold references to the local list and Parts, so both must stay in place
// until the popup is built.
void TLEPopupUIController::AddTo(Node& menu) {
  Parts parts;
  Elements banners;
  const auto& events = EventControllerHelper::Instance()->EventDataList();
  auto& list = parts.eventBannerAndAnnouncementDataList;
  // The elements point into the list until they are built.
  list.reserve(events.size());
  for (const Ref<EventController>& event : events) {
    // This entry is filled in three steps: the type now, the banner when its element is built, and
    // the announcement after the popup exists.
    EventBannerAndAnnouncementData& data = list.emplace_back();
    data.levelEventType = event->Type();
    banners.push_back(Element("eventBanner_" + std::string(EventTypeName(event->Type())))
                          .Height(EventBannerHeight)
                          .Stretch()
                          .Hidden()
                          .Do([&data, event](Node& node) {
                            data.eventBannerUI = EventBannerUI::AddTo(node, *event);
                          }));
  }
  const Element books =
      ScrollList("rectTLEBooks", Grid(3, BookCellSize).Name("rectContent").Into(parts.rectContent))
          .Height(BooksHeightWithoutBanner)
          .Stretch()
          .Into(parts.rectTLEBooks);
  parts.popup =
      Popup(menu, "TLEPopup",
            {.title = "Event books",
             .closeButton = true,
             .width = WindowWidth,
             .sortingOrder = SortingOrder},
            Column{
                Column(std::move(banners)).Name("banners").Gap(space::Small).Stretch(),
                books,
            }
                .Gap(space::Medium)
                .Add<CanvasGroup>()
                .Do([&parts](Node& node) { parts.menuPage = node.Add<MenuPage>(nullptr, nullptr); })
                .Name("menuPage"));
  Node& close = parts.popup->buttonClose->GetNode();
  close.SetAnchoredPosition(close.AnchoredPosition() - Vec2(CloseButtonInset, 0));
  // Hidden until the first opening decides which were bought.
  for (const Ref<BookUITLE>& book :
       AddEventBookTiles(*parts.rectContent, BookLocation::TlePopup, parts.menuPage)) {
    book->GetNode().SetActive(false);
  }
  for (EventBannerAndAnnouncementData& data : parts.eventBannerAndAnnouncementDataList) {
    data.eventAnnouncementPopupUI =
        SeasonalAnnouncementPopupController::AddTo(menu, data.levelEventType);
  }
  // The controller sits on the popup's own node and takes over Parts, so the local must not be
  // used after this.
  parts.popup->GetNode().Add<TLEPopupUIController>(std::move(parts));
}

void TLEPopupUIController::OnStart() {
  parts.popup->buttonClose->onClick.Connect(this, [this] { Hide(); });
}

// Gives null for a type without an entry or without a banner, so callers have to check.
Ref<EventBannerUI> TLEPopupUIController::BannerOf(LevelEventType type) const {
  for (const EventBannerAndAnnouncementData& data : parts.eventBannerAndAnnouncementDataList) {
    if (data.levelEventType == type) return data.eventBannerUI;
  }
  return nullptr;
}

void TLEPopupUIController::Show(bool withActiveEventBanner) {
  if (isShowing) return;
  // Set before anything starts, so that a second call while the popup is still opening cannot
  // start the routines twice.
  isShowing = true;
  parts.popup->buttonClose->SetInteractable(false);
  // Each banner waits afresh for its event.
  for (const EventBannerAndAnnouncementData& data : parts.eventBannerAndAnnouncementDataList) {
    if (data.eventBannerUI) data.eventBannerUI->SetActive(false);
  }
  if (withActiveEventBanner) {
    for (const Ref<EventController>& event : EventControllerHelper::Instance()->EventDataList()) {
      // Disabled events get a routine too, since one may be switched on while the window is open.
      // The handles are kept for Hide.
      updateEventRoutines.push_back(StartRoutine(UpdateEventAvailabilityRoutine(event)));
    }
  }
  const float booksHeight =
      withActiveEventBanner ? BooksHeightWithBanner : BooksHeightWithoutBanner;
  LayoutElement& books = parts.rectTLEBooks->GetOrAdd<LayoutElement>();
  // The layout element is reused from one opening to the next, so both values are written each
  // time. Otherwise a Show without banners after one with them would keep the list at 520.
  books.SetMin(Vertical, booksHeight);
  books.SetPreferred(Vertical, booksHeight);
  // The exchange returns the old flag: false at the first Show, which picks the tiles, and true
  // afterwards, which skips it.
  if (!std::exchange(isInitializeBookUITLEs, true)) ShowBoughtBooks();
  parts.menuPage->Select();
  parts.popup->Show({this, [this] { parts.popup->buttonClose->SetInteractable(true); }});
}

void TLEPopupUIController::Hide() {
  if (!std::exchange(isShowing, false)) return;
  parts.popup->buttonClose->SetInteractable(false);
  // A routine left running could reveal its banner or report a failed mission after the window was
  // closed.
  for (const RoutineHandle& routine : updateEventRoutines) routine.Stop();
  updateEventRoutines.clear();
  parts.popup->Hide({this, [this] { parts.menuPage->Deselect(); }});
}

void TLEPopupUIController::ShowTLEAnnouncement(LevelEventType type) const {
  for (const EventBannerAndAnnouncementData& data : parts.eventBannerAndAnnouncementDataList) {
    if (data.levelEventType != type) continue;
    if (data.eventAnnouncementPopupUI) data.eventAnnouncementPopupUI->Show();
    return;
  }
}

// The tiles were made inactive, so the search has to include inactive nodes or it would find none
// of them.
void TLEPopupUIController::ShowBoughtBooks() {
  for (const Ref<BookUI>& book :
       parts.rectContent->FindAllInChildren<BookUI>(Search::IncludeInactive)) {
    book->GetNode().SetActive(UserData::IsEventLevelUnlocked(book->LevelNumber()));
  }
}

// Looks at the event once a second until its state is settled. A disabled event that is not over
// is looked at again, and so is one that waits for the advent calendar, even if its own days have
// passed.
Routine TLEPopupUIController::UpdateEventAvailabilityRoutine(Ref<EventController> event) {
  const Ref<EventBannerUI> banner = BannerOf(event->Type());
  for (;;) {
    if (event->IsEnabled()) {
      if (!WaitsForAdvent(*event)) {
        if (event->IsEventOngoing()) {
          co_await WaitFrames(2);
          // TrackEventMissionFailed does nothing while this flag is set. Clearing it lets an event
          // that runs again in the same year report a failure again.
          event->SetIsEventMissionFailed(false);
          if (banner) {
            banner->SetActive(true);
            banner->Show(false);
          }
          co_return;
        }
        if (event->IsEventEnded()) {
          // A step below the number of rewards means that the player did not collect them all. The
          // call itself ignores a mission that never started or that was already reported as
          // failed.
          if (event->EventMissionStep() < std::ssize(event->Rewards())) {
            event->TrackEventMissionFailed();
          }
          co_return;
        }
      }
    } else if (event->IsEventEnded()) {
      co_return;
    }
    co_await WaitSeconds(1);
  }
}

}  // namespace peel
