#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The game's schema on the live-ops service.
namespace peel {

/// Names a picture that LiveOps::LoadPicture fetches. An empty reference means no picture.
using PictureRef = std::string;

/// The ids of the live-ops items that the game knows how to pay out.
namespace LiveOpsItem {
inline constexpr int Hint = 509;
inline constexpr int Compass = 510;
inline constexpr int Keys = 511;
inline constexpr int DailyNoAds = 523;
inline constexpr int PermanentNoAds = 634;
inline constexpr int HourlyNoAds = 2146;
}  // namespace LiveOpsItem

struct ItemWithAmount {
  int itemId = 0;
  int count = 0;
};

enum class PriceType { Hard = 0, Soft = 1, Ads = 2 };

struct Price {
  PriceType type = PriceType::Hard;
  std::string productId;              ///< Hard
  std::vector<ItemWithAmount> items;  ///< Soft
  int ads = 0;                        ///< Ads
};

enum class StoreItemKind { Other, ProgressiveOffer, CollectionEvent };

/// One step of a progressive offer, or one chest of a collection event.
struct StoreItem {
  std::string id;
  StoreItemKind kind = StoreItemKind::Other;
  std::string name;
  Price price;
  std::vector<ItemWithAmount> reward;
  PictureRef sprite;
  PictureRef background;  ///< progressive offers only

  bool IsFree() const { return price.productId.empty() && price.items.empty() && price.ads == 0; }
};

struct ProgressiveOfferUI {
  std::string headline;
  std::string description;
  bool displayFloatingButton = false;
  bool displayShopSlot = false;
  bool displayOfferPopUp = false;
  PictureRef floatingButtonIcon;
  PictureRef floatingButtonBackground;
  PictureRef shopSlotIcon;
  PictureRef shopSlotBackground;
  PictureRef popUpHeader;
  PictureRef popUpDurationBackground;
};

struct CollectionEventUI {
  std::string headline;
  std::string description;
  bool displayFloatingButton = false;
  bool displayBanner = false;
  bool displayPopUp = false;
  PictureRef collectionIcon;
  PictureRef countdownBackground;
  PictureRef progressBarFill;
  PictureRef progressBarBackground;
  PictureRef floatingButtonIcon;
  PictureRef floatingButtonBackground;
  PictureRef bannerBackground;
  PictureRef headlineBackground;
  PictureRef popUpBackground;
};

enum class OfferGroupType { Default = 0, ChainDeals = 1, OnePurchase = 2, OnceForEach = 3 };

/// The definition of an offer group. Its UI record tells its kind.
struct GameOfferGroup {
  std::string id;
  std::string name;
  OfferGroupType type = OfferGroupType::Default;
  int64_t durationSeconds = 0;
  std::vector<StoreItem> storeItems;
  std::variant<std::monostate, ProgressiveOfferUI, CollectionEventUI> uiData;

  /// Null unless the group is of that kind.
  const ProgressiveOfferUI* AsProgressiveOffer() const {
    return std::get_if<ProgressiveOfferUI>(&uiData);
  }
  const CollectionEventUI* AsCollectionEvent() const {
    return std::get_if<CollectionEventUI>(&uiData);
  }
};

/// One run of an offer group. It stays safe to hold and to ask about after the run has ended.
struct OfferGroupInfo {
  const GameOfferGroup* group = nullptr;  ///< lives as long as the service
  int64_t runId = 0;

  bool operator==(const OfferGroupInfo&) const = default;
};

/// The game's own record in the player's live-ops profile.
struct Profile {
  struct Payments {
    bool isNoAdsPurchased = false;
    int progressivePackPurchaseTime = 0;
    bool operator==(const Payments&) const = default;
  };
  struct Events {
    int collectionEventCount = 0;
    int progressiveOfferCount = 0;
    int collectionEventBalance = 0;
    bool operator==(const Events&) const = default;
  };

  Payments payments;
  Events events;

  bool operator==(const Profile&) const = default;
};

enum class AbTestStatus {
  Inactive = 0,
  Active = 1,
  Finished = 2,
  FinishedWithoutChange = 3,
  Collect = 4
};

struct AbTestData {
  std::string name;
  AbTestStatus status = AbTestStatus::Inactive;
  std::string variantName;
};

/// One card of the news feed. Times are unix seconds; an end of 0 means that it never ends.
struct NewsFeedData {
  std::string id;
  std::string title;
  std::string button;
  std::string action;
  int64_t eventStart = 0;
  int64_t eventEnd = 0;
  PictureRef image;
};

enum class PaymentPlatform { AndroidGooglePlay = 7, IosAppStore = 8 };

/// A validated real-money purchase, as reported to the service.
struct PaymentInfo {
  std::string productId;
  std::string currency;
  float price = 0;
  std::string orderId;
  std::string receipt;
  PaymentPlatform platform = PaymentPlatform::AndroidGooglePlay;
};

}  // namespace peel
