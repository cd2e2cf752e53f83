/*
 * Two fixed tables turn live-ops text into a seasonal event, each searched from the front by
 * exact, case-sensitive comparison. The first is keyed by a button's action and decides what a
 * click plays. The second is keyed by an item's id and decides whether the item is followed and
 * when its card must go. Text in neither table gives nullopt, which callers treat as an ordinary
 * answer.
 */
#include "store/news/news_feed_actions.h"

#include <array>
#include <utility>

namespace peel {

std::optional<LevelEventType> EventOfNewsAction(std::string_view action) {
  using namespace NewsFeedAction;
  // The count must equal the number of rows: too small doesn't compile, too large leaves blank
  // rows that match an empty action.
  static constexpr std::array<std::pair<std::string_view, LevelEventType>, 11> Events{{
      {PLAY_HALLOWEEN, LevelEventType::Halloween},
      {PLAY_EASTER, LevelEventType::Easter},
      // The first winter event is over for good; its news would start the second.
      {PLAY_WINTER, LevelEventType::WinterV2},
      {PLAY_VALENTINE, LevelEventType::Valentine},
      {PLAY_SUMMER, LevelEventType::Summer},
      {PLAY_FIREWORK, LevelEventType::Firework},
      {PLAY_SUMMER_GAMES, LevelEventType::Olympics},
      {PLAY_EARTH, LevelEventType::Earth},
      {PLAY_SPACE, LevelEventType::Space},
      {PLAY_THANKSGIVING, LevelEventType::Thanksgiving},
      {PLAY_AUTUMN, LevelEventType::Autumn},
  }};
  for (const auto& [text, event] : Events) {
    if (text == action) return event;
  }
  return std::nullopt;
}

std::optional<LevelEventType> EventGatingNewsItem(std::string_view id) {
  static constexpr std::array<std::pair<std::string_view, LevelEventType>, 6> Gates{{
      {"3200", LevelEventType::Summer},
      {"3197", LevelEventType::Summer},
      {"3577", LevelEventType::Space},
      {"3582", LevelEventType::Space},
      {"3768", LevelEventType::Olympics},
      {"3771", LevelEventType::Olympics},
  }};
  for (const auto& [itemId, event] : Gates) {
    if (itemId == id) return event;
  }
  return std::nullopt;
}

}  // namespace peel
