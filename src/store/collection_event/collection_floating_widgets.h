#pragma once

#include <optional>

#include "engine/routine/routines.h"
#include "engine/scene/component.h"
#include "platform/live_ops_records.h"

namespace peel {

class Image;
class Text;

/// The number on the collection event's floating button: how many chests can be claimed now.
class CollectionFloatingBadge : public Component {
 public:
  struct View {
    Ref<Node> floatingBadge;
    Ref<Text> amountText;
  };

  explicit CollectionFloatingBadge(View view) : view(view) {}

  const std::optional<OfferGroupInfo>& GetOfferGroupInfo() const { return offerGroupInfo; }
  void SetOfferGroupInfo(std::optional<OfferGroupInfo> group) { offerGroupInfo = group; }

  void UpdateUI(int balance);
  /// After a purchase of an offer: this badge's group may have sold a chest.
  void UpdateUI(bool success, const OfferGroupInfo& group);

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  Routine StartUpRoutine();

  View view;
  std::optional<OfferGroupInfo> offerGroupInfo;
  bool hasInit = false;
  int cachedCount = 0;
  RoutineHandle startUp;
};

/// The bar under the collection event's floating button, filling towards the next chest.
class CollectionFloatingProgressBar : public Component {
 public:
  explicit CollectionFloatingProgressBar(Ref<Image> imageFill) : imageFill(imageFill) {}

  void UpdateSlider(int balance);

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  Routine FirstFillRoutine();

  Ref<Image> imageFill;
  int barStart = 0;
  int barEnd = 0;
};

}  // namespace peel
