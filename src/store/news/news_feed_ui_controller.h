#pragma once

#include <map>
#include <string>

#include "core/framework/scene_singleton.h"
#include "engine/routine/routines.h"

namespace peel {

class Node;
class NewsFeedUI;
struct NewsFeedData;

namespace ui {
class PopupFrame;
}

/// The menu's news panel: one card per news item whose condition has passed, in the order in which
/// they passed.
class NewsFeedUIController : public SceneSingleton<NewsFeedUIController> {
 public:
  struct Parts {
    Ref<ui::PopupFrame> popup;
    /// The parent of the cards.
    Ref<Node> newsFeedContent;
    /// The list that scrolls them, as tall as they are up to its full height.
    Ref<Node> newsFeedScroll;
  };

  explicit NewsFeedUIController(Parts parts) : parts(std::move(parts)) {}
  /// Builds the panel under `parent`, hidden.
  static void AddTo(Node& parent);

  /// Whether there is at least one card.
  bool HasNewsFeedUI() const { return !newsFeedUIs.empty(); }
  /// The cards by their items' live-ops ids.
  const std::map<std::string, Ref<NewsFeedUI>>& NewsFeedUIs() const { return newsFeedUIs; }

  void Show();
  void Hide();
  void HideInstant();

  /// A second pass of an item that already has its card changes nothing.
  void AddNewsFeedUI(const NewsFeedData& item);
  void RemoveNewsFeedUI(const NewsFeedData& item);
  void RemoveAllNewsFeedUIs();
  /// A card that goes by itself leaves the list.
  void Forget(const NewsFeedUI& card);

 protected:
  void OnWake() override;

 private:
  /// Refreshes one card every second until it has gone.
  Routine CardRoutine(std::string id, Ref<NewsFeedUI> card);
  void FitListToCards();

  Parts parts;
  std::map<std::string, Ref<NewsFeedUI>> newsFeedUIs;
};

}  // namespace peel
