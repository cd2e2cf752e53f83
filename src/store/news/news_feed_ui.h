#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/enums.h"
#include "engine/scene/component.h"
#include "platform/live_ops_records.h"

namespace peel {

class Button;
class Image;
class ImageShineEffect;
class Node;
class Text;

/// One card of the news panel: it counts down to its event's start, then offers to play the
/// event's book, and goes once the event has ended.
class NewsFeedUI : public Component {
 public:
  struct Parts {
    Ref<Button> buttonAction;
    Ref<Text> textButtonAction;
    Ref<ImageShineEffect> shineEffectActionButton;
    Ref<Node> goButtonGreen;
    Ref<Node> goTimer;
    Ref<Text> textTimer;
    Ref<Image> imageNewsFeed;
    Ref<Text> textTitle;
  };

  explicit NewsFeedUI(Parts parts) : parts(std::move(parts)) {}
  /// Builds a card for `item` as the last child of `parent`.
  static NewsFeedUI& AddTo(Node& parent, const NewsFeedData& item);

  const std::optional<NewsFeedData>& Data() const { return data; }
  void SetData(const NewsFeedData& item);

  bool IsNewsEventIncoming(int64_t now) const;
  bool IsNewsEventEnded(int64_t now) const;
  void LoadImage(const PictureRef& picture);
  void OnClick();
  static void TryPlayEvent(LevelEventType type);
  /// Shows the countdown or the action for `now`, or removes the card once its event has ended.
  /// The panel calls it every second, shown or not, so that an ended card goes in either case.
  void Refresh(int64_t now);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Parts parts;
  std::optional<NewsFeedData> data;
  std::string currentImageId;
  bool hasAddedButtonClickListener = false;
};

}  // namespace peel
