#include "store/news/news_feed_ui_controller.h"

#include <algorithm>

#include "core/kit/kit.h"
#include "core/kit/popup.h"
#include "engine/routine/wait_seconds_or_until.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/layout_element.h"
#include "menus/layout/close_button.h"
#include "platform/live_ops.h"
#include "store/news/news_feed_controller.h"
#include "store/news/news_feed_ui.h"

namespace peel {

using namespace ui;

namespace {

/// Above the menu's pages, below its reward popups.
constexpr int SortingOrder = 810;
constexpr Vec2 ListSize{1000, 1300};

}  // namespace

void NewsFeedUIController::AddTo(Node& parent) {
  Parts parts;
  parts.popup = Popup(
      parent, "NewsFeedPopup",
      {.title = "News", .tone = tone::Sky, .closeButton = true, .sortingOrder = SortingOrder},
      ScrollList("newsFeedScroll",
                 Column().Gap(space::Medium).Name("newsFeedContent").Into(parts.newsFeedContent))
          .Size(ListSize)
          .Into(parts.newsFeedScroll));
  Node& root = parts.popup->GetNode();
  root.Add<NewsFeedUIController>(parts);
  root.Add<NewsFeedController>();
}

void NewsFeedUIController::OnWake() {
  parts.popup->buttonClose->onClick.Connect(this, &NewsFeedUIController::Hide);
}

void NewsFeedUIController::Show() {
  FitListToCards();
  WithdrawCloseButton(*parts.popup);
  parts.popup->Show({this, [this] { ScaleInCloseButton(*parts.popup); }});
}

// A single card in the full list would leave most of the panel empty.
void NewsFeedUIController::FitListToCards() {
  const float cards = MeasureNode(*parts.newsFeedContent, Vertical).preferred.value_or(ListSize.y);
  const float height = std::clamp(cards, 0.0f, ListSize.y);
  LayoutElement& list = parts.newsFeedScroll->GetOrAdd<LayoutElement>();
  list.SetMin(Vertical, height);
  list.SetPreferred(Vertical, height);
}

void NewsFeedUIController::Hide() {
  parts.popup->buttonClose->SetInteractable(false);
  parts.popup->Hide();
}

void NewsFeedUIController::HideInstant() {
  parts.popup->buttonClose->SetInteractable(false);
  parts.popup->Hide();
  CompleteAndKillTweens(parts.popup->window);
  parts.popup->overlay->SetActive(false);
}

void NewsFeedUIController::AddNewsFeedUI(const NewsFeedData& item) {
  // The service may pass an item again without failing it in between; it keeps its one card.
  if (newsFeedUIs.contains(item.id)) return;
  const Ref<NewsFeedUI> card = NewsFeedUI::AddTo(*parts.newsFeedContent, item);
  newsFeedUIs.emplace(item.id, card);
  StartRoutine(CardRoutine(item.id, card));
}

Routine NewsFeedUIController::CardRoutine(std::string id, Ref<NewsFeedUI> card) {
  // A closed panel's cards are asleep, so the panel keeps their clocks.
  while (card && !card->GetNode().IsBeingDestroyed()) {
    card->Refresh(LiveOps::Get().ServerTime());
    // The card is drawn afresh each second, and goes in the frame that its event ends.
    co_await WaitSecondsOrUntil(
        1, [card] { return !card || card->IsNewsEventEnded(LiveOps::Get().ServerTime()); });
  }
  if (const auto found = newsFeedUIs.find(id); found != newsFeedUIs.end() && !found->second) {
    newsFeedUIs.erase(found);
  }
}

void NewsFeedUIController::RemoveNewsFeedUI(const NewsFeedData& item) {
  const auto found = newsFeedUIs.find(item.id);
  if (found == newsFeedUIs.end()) return;
  const Ref<NewsFeedUI> card = found->second;
  newsFeedUIs.erase(found);
  if (card) card->GetNode().Destroy();
}

void NewsFeedUIController::RemoveAllNewsFeedUIs() {
  parts.newsFeedContent->DestroyChildren();
  newsFeedUIs.clear();
}

void NewsFeedUIController::Forget(const NewsFeedUI& card) {
  if (!card.Data()) return;
  const auto found = newsFeedUIs.find(card.Data()->id);
  if (found != newsFeedUIs.end() && found->second.Get() == &card) newsFeedUIs.erase(found);
}

}  // namespace peel
