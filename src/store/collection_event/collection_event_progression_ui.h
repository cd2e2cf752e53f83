#pragma once

#include <optional>
#include <vector>

#include "core/kit/element.h"
#include "engine/assets/sprite.h"
#include "engine/routine/routines.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "platform/live_ops_records.h"

namespace peel {

class BalancyPurchaseService;
class Button;
class DadEduvodiCheckpointUI;
class Image;
class Slider;
class Text;
struct CollectionBarLayout;

/// One chest on the collection bar: its picture and price, a tick once it is claimed, and a
/// pulsing claim sign once the balance has reached it. A tap claims it.
class CollectionProgressionItemUI : public Component {
 public:
  struct View {
    Ref<Button> button;
    Ref<Text> price;
    Ref<Image> iconPoint;
    Ref<Node> iconClaim;
    Ref<Image> iconChest;
    Ref<Node> iconNotif;
    Ref<Node> goIconCheck;
    SpritePtr spritePointKey;
    SpritePtr spritePointGem;
    SpritePtr spritePointCheck;
    Vec2 addedButtonSize{10, 10};
  };

  explicit CollectionProgressionItemUI(View view) : view(std::move(view)) {}

  /// The cell of the chest at that step, for CollectionEventProgressionUI to build under its items
  /// container.
  static ui::Element Template(int step);

  void SetItem(const StoreItem& item, const OfferGroupInfo& offer);
  void SetItemStep(int step) { itemStep = step; }
  int ItemStep() const { return itemStep; }
  void SetCurrentResourceAmount(int amount);
  void SetIconPoint(bool reached);
  void UpdateButton();
  void UpdateItemState();
  void OnButtonPressed();
  void InitializeIconChest(const Node& rect);
  void InitializeIconNotif(const Node& rect);
  void InitializeGOIconCheck(const Node& rect);
  void SetRectPositionX(float x);

  /// The keys at which the chest opens.
  int TargetAmount() const;
  float NormalizedPosition() const { return normalizedPosition; }
  void SetNormalizedPosition(float position) { normalizedPosition = position; }
  bool WasPurchased() const { return wasPurchased; }

 private:
  void OnStart() override;
  bool IsBought() const;
  /// The device has paid this chest out in this event; the service may not know it yet.
  bool IsPaidOutOnDevice() const;
  void StopChestTweens();

  View view;
  std::optional<StoreItem> storeItem;
  std::optional<OfferGroupInfo> offerGroupInfo;
  int currentResourceAmount = 0;
  bool wasPurchased = false;
  int itemStep = 1;
  float normalizedPosition = 0;
};

/// The bar of chests that the keys spent during the collection event fill: the balance, the
/// chests at their checkpoints, and a slider that moves evenly from one checkpoint to the next.
class CollectionEventProgressionUI : public Component {
 public:
  struct View {
    Ref<Text> collectionAmount;
    Ref<Image> collectionAmountIcon;
    Ref<Slider> progressionSlider;
    Ref<Node> rectCollectionAmount;
    Ref<Node> rectCollectionProgress;
    Ref<Node> itemsContainer;
    Ref<Image> iconCollection;
    Ref<Image> sliderBarBackground;
    Ref<Image> sliderBarFill;
    std::vector<Ref<DadEduvodiCheckpointUI>> checkPointUIs;
    Ref<Node> rectParticleRay;
    Ref<Node> rectParticleSparkle;
  };

  /// The whole bar, with a checkpoint for each of the layout's. `Into` fetches the component.
  static ui::Element Build(const CollectionBarLayout& layout);
  explicit CollectionEventProgressionUI(View view) : view(std::move(view)) {}

  void SetProgressionUI(const CollectionEventUI& collectionEventGroup);
  void SetData(const std::vector<StoreItem>& items, const OfferGroupInfo& offer);
  void UpdateUI();
  void OnResourceAmountChanged(int amount);
  void OnOfferGroupPurchased(bool success, const OfferGroupInfo& offer);
  void CustomCalculateItemsPosition();
  void CustomUpdateSliderPosition();
  void RefreshContentFittersCollectionProgress();

  const std::vector<Ref<CollectionProgressionItemUI>>& Items() const { return uiItems; }
  int CurrentResourceAmount() const { return currentResourceAmount; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine InitUpdateUIRoutine();
  Routine RefreshLayoutRoutine();
  void MakeCells();
  void MakeParticles();

  View view;
  std::vector<StoreItem> storeItems;
  std::vector<Ref<CollectionProgressionItemUI>> uiItems;
  std::optional<OfferGroupInfo> offerGroupInfo;
  RoutineHandle initUpdateUICoroutine;
  RoutineHandle refreshLayout;
  int currentResourceAmount = 0;
  int targetResourceAmount = 0;
  SpritePtr collectionAmountIconSprite;
  bool hasCollectionAmountIconSprite = false;
  Ref<Node> particleRay;
  Ref<Node> particleSparkle;
};

}  // namespace peel
