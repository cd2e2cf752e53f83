/*
 * Builds the popup of started and finished books, fits it to the screen's orientation and fills it
 * on demand. AddTo makes the nodes and hands their references to the controller, whose OnWake
 * connects the buttons and leaves the popup off. The first opening starts one coroutine for each
 * tab, which adds its cards frame by frame. UpdateCanvas derives the popup's visibility from two
 * things, whether it is showing and whether both coroutines have ended, so a change to either must
 * be followed by a call to it.
 */
#include "menus/library/library_ui_controller.h"

#include "core/animation/tween_sequences.h"
#include "core/kit/kit.h"
#include "engine/ui/layout/grid_layout.h"
#include "menus/books/cards/book_ui_tle.h"
#include "menus/layout/book_grid.h"
#include "menus/layout/close_button.h"
#include "menus/library/library_cards.h"
#include "menus/tabs/menu_page.h"
#include "shell/screen_orientation_controller.h"

namespace peel {

using namespace ui;

namespace {

constexpr float CardScale = 0.87f;
constexpr int PortraitColumns = 2;
constexpr int LandscapeColumns = 4;
constexpr float ListHeight = 1340;
/// Below the popups that its cards open.
constexpr int SortingOrder = PopupSortingOrder - 10;
constexpr float ListSeconds = 0.15f;
constexpr float CloseButtonSeconds = 0.35f;

// A row of n cards counts n + 1 small gaps: with four columns, three between the cards and two for
// the grid's padding. The two large ones are the window's own margins.
float WindowWidth(int columns) {
  return static_cast<float>(columns) * (BookCardSize.x * CardScale + space::Small) + space::Small +
         2 * space::Large;
}

Element Shelf(const std::string& name, LibraryUIController::Tab& tab, Element emptyNotice) {
  const Element grid =
      Grid(PortraitColumns, BookCardSize * CardScale).Padding(space::Small).Align(anchor::TopLeft);
  const Element list = ScrollList(name + "ScrollRect", grid).Fill().Into(tab.scrollRect);
  return TabPage(name + "Page", {list}, std::move(emptyNotice)).Into(tab.page);
}

}  // namespace

void LibraryUIController::AddTo(Node& menu) {
  View view;
  const Element shelves =
      Shape(palette::Tray)
          .Height(ListHeight)
          .Stretch()
          .With({
              Shelf("progress", view.tabs[0], PageNotice("open-book", "No book in progress")),
              Shelf("complete", view.tabs[1], PageNotice("trophy", "No finished book yet")),
          });
  view.popup = Popup(
      menu, "LibraryPopup",
      {.title = "Library", .tone = tone::Plum, .closeButton = true, .sortingOrder = SortingOrder},
      Column{Tabs("tabs", {{"progressButton", "In progress"}, {"completeButton", "Completed"}})
                 .Into(view.tabStrip),
             shelves}
          .Gap(space::Small));
  view.canvasGroup = view.popup->GetNode().Add<CanvasGroup>();
  // The controller takes the view by value, so a reference filled in after this line would not
  // reach it. It sits on a node of its own, which stays active when the popup is switched off.
  menu.AddChild("LibraryUIController").Add<LibraryUIController>(view);
}

void LibraryUIController::OnWake() {
  // Set directly, because UpdateCanvas would keep the popup active here: no tab has been filled
  // yet, so the count is 0 of 2.
  view.popup->SetActive(false);
  view.popup->overlay->SetActive(true);
  view.tabStrip->onSelected.Connect(this, &LibraryUIController::SelectPage);
  view.popup->buttonClose->onClick.Connect(this, &LibraryUIController::HidePopup);
  SelectPage(0);
  CheckPanelSize();
  ScreenOrientationController::Instance()->onScreenOrientationChanged.Connect(
      this, &LibraryUIController::CheckPanelSize);
}

// Only the width follows the orientation, the height is kept. Both grids get the column count that
// the width was computed for; if the two differed, cards would be cut off or leave a gap.
void LibraryUIController::CheckPanelSize() const {
  const int columns =
      ScreenOrientationController::IsLandscape() ? LandscapeColumns : PortraitColumns;
  view.popup->window->SetSize({WindowWidth(columns), view.popup->window->Size().y});
  for (const Tab& tab : view.tabs) {
    tab.scrollRect->Content().Get<GridLayout>().SetConstraint(GridConstraint::FixedColumns,
                                                              columns);
  }
}

// The exchange tests and sets the flag in one step, so a second call cannot restart the animation.
// Both callback times count from the start of the sequence: the lists scroll and the first cards
// are requested at 0.15 s, and the close button starts to appear at 0.35 s, 0.2 s later.
void LibraryUIController::ShowPopup() {
  if (std::exchange(isShowing, true)) return;
  UpdateCanvas();
  SetScrollingEnabled(false);
  WithdrawCloseButton(*view.popup);
  TweenShortcuts::ScaleIn(view.popup->window, PopInSeconds);
  TweenSequences::Initialize(sequence, this)
      .InsertCallback(ListSeconds,
                      [this] {
                        SetScrollingEnabled(true);
                        if (!std::exchange(hasShowPopupFirstTime, true)) SpawnAllBooks();
                      })
      .InsertCallback(CloseButtonSeconds, [this] { ScaleInCloseButton(*view.popup); });
}

void LibraryUIController::HidePopup() {
  isShowing = false;
  UpdateCanvas();
}

// If the popup is closed when one tab is done and the other is not, the count is 1 of 2: the
// canvas turns transparent and ignores input, but the node stays active. The second coroutine then
// raises the count to 2 and calls this again, which switches the node off.
void LibraryUIController::UpdateCanvas() const {
  view.canvasGroup->SetAlpha(isShowing ? 1 : 0);
  view.canvasGroup->SetInteractable(isShowing);
  view.canvasGroup->SetBlocksRaycasts(isShowing);
  // Cards that are still to come wake on an unseen canvas.
  view.popup->SetActive(isShowing || !HasFinishedSpawnedAllBooks());
}

// `1 - index` names the other page only because there are exactly two. An index of 2 would give
// -1, which wraps to a huge size_t and makes at() throw.
void LibraryUIController::SelectPage(int index) const {
  view.tabs.at(static_cast<size_t>(1 - index)).page->Deselect();
  view.tabs.at(static_cast<size_t>(index)).page->Select();
}

void LibraryUIController::SetScrollingEnabled(bool enabled) const {
  for (const Tab& tab : view.tabs) tab.scrollRect->SetEnabled(enabled);
}

// Must run only once. A second run would add every card again and push the count past 2, where the
// equality test in HasFinishedSpawnedAllBooks fails for good.
void LibraryUIController::SpawnAllBooks() {
  LibraryContent content = CalculateLibraryPopupContent();
  StartRoutine(SpawnBooks(view.tabs[1], std::move(content.complete)));
  StartRoutine(SpawnBooks(view.tabs[0], std::move(content.progress)));
}

// Both parameters are taken by value on purpose: the coroutine goes on after SpawnAllBooks has
// returned, so references to its locals would dangle. An empty list locks the page, waits for no
// frame and still counts as finished.
Routine LibraryUIController::SpawnBooks(Tab tab, std::vector<InstantiatedLevel> entries) {
  tab.page->SetLocked(entries.empty());
  for (const InstantiatedLevel& entry : entries) {
    co_await NextFrame();
    BookUI* card = &AddLibraryCard(tab.scrollRect->Content(), entry, *tab.page);
    // The lambda is held by the card's own signal, so the captured pointer is valid for as long as
    // the lambda is. Winter books need the event path, which also takes a year.
    card->onSelect.Connect(card, [card](int) {
      if (card->Metadata().levelEventType != LevelEventType::Winter) return PlayLibraryCard(*card);
      PlayEventBook(card->Metadata(), CurrentYearOf(card->Metadata()));
    });
  }
  ++spawnedTabFinishedCount;
  UpdateCanvas();
}

}  // namespace peel
