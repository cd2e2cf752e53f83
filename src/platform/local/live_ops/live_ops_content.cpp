#include "platform/local/live_ops/live_ops_content.h"

#include <algorithm>

#include <fmt/core.h>

namespace peel {
namespace {

// The constant is 64 bits wide, so the product is too, and even INT32_MAX hours fit. 48 hours give
// 172800 seconds. `least` is 1 for an offer's duration and 0 for a rest or an announcement, which
// may be left at nothing.
int64_t ReadHoursAsSeconds(const JsonReader& hours, int least) {
  constexpr int64_t SecondsPerHour = 3600;
  return hours.Int(least, INT32_MAX) * SecondsPerHour;
}

// An empty list passes here; ReadStoreItem decides where at least one item is needed.
std::vector<ItemWithAmount> ReadItems(const JsonReader& list) {
  std::vector<ItemWithAmount> items;
  for (const JsonReader& item : list.ItemsOrNone()) {
    items.push_back({item["id"].Int(), item["count"].Int(1, INT32_MAX)});
  }
  return items;
}

// An absent price is a real-money price of nothing, which the offer screens show as free.
Price ReadPrice(const JsonReader& data) {
  if (!data.IsPresent()) return {};
  data.AllowOnly({"product", "items", "ads"});
  // AllowOnly has ruled out other names, so a count of one means exactly one of the three: "ads"
  // alone passes, "ads" beside "items" does not.
  if (data.Fields().size() != 1) data.Fail("must have one of: product, items, ads");
  if (data["product"].IsPresent()) return {.productId = data["product"].Text()};
  if (data["ads"].IsPresent())
    return {.type = PriceType::Ads, .ads = data["ads"].Int(1, INT32_MAX)};
  return {.type = PriceType::Soft, .items = ReadItems(data["items"])};
}

// The caller makes the id, because it depends on the item's place in its group. `kind` comes from
// the group as well and is the same for all its items.
StoreItem ReadStoreItem(const JsonReader& data, StoreItemKind kind, std::string id) {
  data.AllowOnly({"name", "price", "reward", "sprite", "background"});
  StoreItem item{.id = std::move(id),
                 .kind = kind,
                 .name = data["name"].Text(),
                 .price = ReadPrice(data["price"]),
                 .reward = ReadItems(data["reward"]),
                 .sprite = data["sprite"].TextOr(""),
                 .background = data["background"].TextOr("")};
  if (item.reward.empty()) data["reward"].Fail("must hold at least one item");
  // For a collection event the price is the balance to reach, so it must be given as items. An
  // absent price, a product or a number of ads leaves price.items empty and is refused here.
  if (kind == StoreItemKind::CollectionEvent && item.price.items.empty()) {
    data["price"].Fail("must name the balance at which the chest opens");
  }
  return item;
}

// The texts and the display switches are read without a fallback, while the pictures fall back to
// an empty name. Designated initialisers must keep the order in which the record declares its
// fields.
ProgressiveOfferUI ReadProgressiveOfferUI(const JsonReader& ui) {
  return {.headline = ui["headline"].Text(),
          .description = ui["description"].Text(),
          .displayFloatingButton = ui["displayFloatingButton"].Bool(),
          .displayShopSlot = ui["displayShopSlot"].Bool(),
          .displayOfferPopUp = ui["displayOfferPopUp"].Bool(),
          .floatingButtonIcon = ui["floatingButtonIcon"].TextOr(""),
          .floatingButtonBackground = ui["floatingButtonBackground"].TextOr(""),
          .shopSlotIcon = ui["shopSlotIcon"].TextOr(""),
          .shopSlotBackground = ui["shopSlotBackground"].TextOr(""),
          .popUpHeader = ui["popUpHeader"].TextOr(""),
          .popUpDurationBackground = ui["popUpDurationBackground"].TextOr("")};
}

CollectionEventUI ReadCollectionEventUI(const JsonReader& ui) {
  return {.headline = ui["headline"].Text(),
          .description = ui["description"].Text(),
          .displayFloatingButton = ui["displayFloatingButton"].Bool(),
          .displayBanner = ui["displayBanner"].Bool(),
          .displayPopUp = ui["displayPopUp"].Bool(),
          .collectionIcon = ui["collectionIcon"].TextOr(""),
          .countdownBackground = ui["countdownBackground"].TextOr(""),
          .progressBarFill = ui["progressBarFill"].TextOr(""),
          .progressBarBackground = ui["progressBarBackground"].TextOr(""),
          .floatingButtonIcon = ui["floatingButtonIcon"].TextOr(""),
          .floatingButtonBackground = ui["floatingButtonBackground"].TextOr(""),
          .bannerBackground = ui["bannerBackground"].TextOr(""),
          .headlineBackground = ui["headlineBackground"].TextOr(""),
          .popUpBackground = ui["popUpBackground"].TextOr("")};
}

GameOfferGroup ReadOfferGroup(const JsonReader& data) {
  GameOfferGroup group{
      .id = data["id"].Text(),
      .name = data["name"].Text(),
      .type = data["type"].OneOf<OfferGroupType>({{"Default", OfferGroupType::Default},
                                                  {"ChainDeals", OfferGroupType::ChainDeals},
                                                  {"OnePurchase", OfferGroupType::OnePurchase},
                                                  {"OnceForEach", OfferGroupType::OnceForEach}}),
      .durationSeconds = ReadHoursAsSeconds(data["hours"], 1)};
  // `kind` and the group's `type` are independent: `kind` picks which UI record is read and marks
  // each store item, while `type` sets the rule of purchase that LiveOpsAccount::CanPurchase
  // applies.
  const auto kind =
      data["kind"].OneOf<StoreItemKind>({{"progressiveOffer", StoreItemKind::ProgressiveOffer},
                                         {"collectionEvent", StoreItemKind::CollectionEvent}});
  if (kind == StoreItemKind::ProgressiveOffer) {
    group.uiData = ReadProgressiveOfferUI(data["ui"]);
  } else {
    group.uiData = ReadCollectionEventUI(data["ui"]);
  }
  for (const JsonReader& item : data["storeItems"].Items()) {
    // Ids count from 1 in the order of the file: a group "spring" gets "spring.1", then
    // "spring.2". The account saves these ids as bought, so moving an item within a group that is
    // running moves its purchase mark to another item.
    std::string id = fmt::format("{}.{}", group.id, group.storeItems.size() + 1);
    group.storeItems.push_back(ReadStoreItem(item, kind, std::move(id)));
  }
  if (group.storeItems.empty()) data["storeItems"].Fail("must hold at least one store item");
  return group;
}

// An empty rotation is accepted, and BeginOfferIfDue then begins nothing.
OfferRotation ReadOfferRotation(const JsonReader& data) {
  OfferRotation rotation{data["minLevel"].Int(), ReadHoursAsSeconds(data["restHours"], 0), {}};
  for (const JsonReader& group : data["rotation"].Items()) {
    rotation.groups.push_back(ReadOfferGroup(group));
  }
  return rotation;
}

bool IsConfigurationField(std::string_view id) {
  const auto fields = GameConfigurationFields();
  return std::ranges::find(fields, id, &GameConfigurationField::id) != fields.end();
}

NewsDefinition ReadNews(const JsonReader& data) {
  NewsDefinition news{{.id = data["id"].Text(),
                       .title = data["title"].Text(),
                       .button = data["button"].Text(),
                       .action = data["action"].Text(),
                       .image = data["image"].Text()},
                      data["window"].Text()};
  // A window "tleX" needs a field "tleXEnd" in the configuration. PublishNews looks that field up
  // with at(), which throws for an unknown id, so a misspelt window is caught here, while the
  // content loads.
  if (!news.window.starts_with("tle") || !IsConfigurationField(news.window + "End")) {
    data["window"].Fail("must name an event window of the game configuration");
  }
  return news;
}

AbTestDefinition ReadAbTest(const JsonReader& data) {
  AbTestDefinition test{.name = data["name"].Text(),
                        .status = data["status"].OneOf<AbTestStatus>(
                            {{"Inactive", AbTestStatus::Inactive},
                             {"Active", AbTestStatus::Active},
                             {"Finished", AbTestStatus::Finished},
                             {"FinishedWithoutChange", AbTestStatus::FinishedWithoutChange},
                             {"Collect", AbTestStatus::Collect}})};
  for (const JsonReader& variant : data["variants"].Items())
    test.variants.push_back(variant.Text());
  // JoinAbTests draws an index into this list, so it needs at least one entry to draw.
  if (test.variants.empty()) data["variants"].Fail("must hold at least one variant");
  return test;
}

}  // namespace

LiveOpsContent LiveOpsContent::Load() {
  LiveOpsContent content;
  content.offers = ReadOfferRotation(JsonReader::LoadContent("live_ops/offer_groups.json"));

  const JsonReader news = JsonReader::LoadContent("live_ops/news.json");
  content.announceSeconds = ReadHoursAsSeconds(news["announceHours"], 0);
  for (const JsonReader& item : news["items"].Items()) content.news.push_back(ReadNews(item));

  const JsonReader tests = JsonReader::LoadContent("live_ops/ab_tests.json");
  for (const JsonReader& test : tests["tests"].Items()) content.abTests.push_back(ReadAbTest(test));
  return content;
}

// The record gets an entry for each field that GameConfigurationFields lists. LocalLiveOps counts
// on this when it looks fields up without checking for a miss.
GameConfigurations ReadGameConfigurations(const JsonReader& config) {
  const JsonReader own = config["liveOps"]["gameConfiguration"];
  // Unknown names are refused first, since the loop below asks only for known fields and would
  // pass over a misspelt one in silence.
  for (const auto& [id, value] : own.Fields()) {
    if (!IsConfigurationField(id)) value.Fail("is not a field of the game configuration");
  }

  GameConfigurations record;
  for (const GameConfigurationField& field : GameConfigurationFields()) {
    const JsonReader inHub = config["hub"][field.id];
    // The record's own value wins over the one under `hub`. When both are absent the own node is
    // read, so a complaint about the missing value concerns liveOps.gameConfiguration.
    const JsonReader value =
        !own[field.id].IsPresent() && inHub.IsPresent() ? inHub : own[field.id];
    // The field's description decides whether a string or an int is stored, not the look of the
    // value.
    if (field.isText) {
      record.emplace(field.id, value.Text());
    } else {
      record.emplace(field.id, value.Int());
    }
  }
  return record;
}

}  // namespace peel
