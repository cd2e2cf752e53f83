/*
 * Reads the pack catalogue from JSON and checks it while loading, so that a mistake in the content
 * fails there with the place named, not later in the shop. ReadPack and ReadCurrencyPack turn
 * entries into structs. Add checks the id of a real-money pack and stores the pack in the packs
 * deque, to which the public lists and named members point. Consumable resolves ids against
 * iapPacks, so that list has to be read first.
 */
#include "store/packs/store_packs.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "economy/reward_library.h"
#include "engine/assets/assets.h"

namespace peel {
namespace {

constexpr std::string_view IdLetters = "abcdefghijklmnopqrstuvwxyz0123456789._";
// The shop tells a membership from other packs by this.
constexpr std::string_view MembershipMark = "sub.";
// The hub grants this product by itself, ahead of the claim that a pack's buyers wait for.
constexpr std::string_view HubProduct = "ads.remove";

std::string ReadPicture(const JsonReader& path) {
  // Looks the sprite up now, so a wrong path shows at load and not when a card is drawn.
  if (!Assets::Get().FindSprite(path.Text())) path.Fail("must be the path of a sprite");
  return path.Text();
}

std::string ReadPictureOr(const JsonReader& path, const std::string& fallback) {
  return path.IsPresent() ? ReadPicture(path) : fallback;
}

Color ReadColor(const JsonReader& data) {
  const std::string text = data.Text();
  const char* end = text.data() + text.size();
  uint32_t rgb = 0;
  // The length is tested first, which keeps text[0] and the parse within the string. Parsing must
  // stop exactly at the end: "#FF8A3D" gives 0xFF8A3D, while "#FF8A3G" stops at the G and fails.
  if (text.size() != 7 || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
    data.Fail("must be a colour such as #FF8A3D");
  }
  return Color::Hex(rgb);
}

IAPTagPackSO ReadTag(const JsonReader& name, const JsonReader& tags) {
  // A pack without a tag gets the default one, whose type None hides the badge. None is not among
  // the names accepted below, so a listed tag has a visible type.
  if (!name.IsPresent()) return {};
  const JsonReader tag = tags[name.Text()];
  if (!tag.IsPresent()) name.Fail("must name one of the tags");
  return {tag["name"].Text(),
          tag["type"].OneOf<TagPackType>(
              {{"BestSeller", TagPackType::BestSeller}, {"BestValue", TagPackType::BestValue}}),
          ReadColor(tag["color"])};
}

// Gives null for an absent variant, which is how IAPPackSO knows to pass over it. The plain
// "rewards" entry does not go through here, as a pack has to have one.
IAPPackSO::Bundle ReadVariant(const JsonReader& data) {
  return data.IsPresent() ? RewardLibrary::Get().ReadBundle(data) : nullptr;
}

IAPPackSO ReadPack(const JsonReader& data, const JsonReader& tags) {
  // Refuses unknown keys, so a misspelt optional key is reported instead of quietly falling back
  // to its default.
  data.AllowOnly({"id", "name", "tag", "icon", "iconLinearFTUE", "isSparkling", "rewards",
                  "rewardsLinearFTUE", "rewardsPermanentNoAds", "rewardsVariantB",
                  "isUsingBoosterRemoteVars"});
  const std::string icon = ReadPicture(data["icon"]);
  return {.id = data["id"].Text(),
          .name = data["name"].Text(),
          .tag = ReadTag(data["tag"], tags),
          .iconItem = icon,
          .iconItemLinearFTUE = ReadPictureOr(data["iconLinearFTUE"], icon),
          .isSparkling = data["isSparkling"].BoolOr(false),
          .rewardBundle = RewardLibrary::Get().ReadBundle(data["rewards"]),
          .rewardBundleLinearFTUE = ReadVariant(data["rewardsLinearFTUE"]),
          .rewardBundlePermanentNoAds = ReadVariant(data["rewardsPermanentNoAds"]),
          .rewardBundleVariantB = ReadVariant(data["rewardsVariantB"]),
          .isUsingBoosterRemoteVars = data["isUsingBoosterRemoteVars"].BoolOr(false)};
}

CurrencyPackSO ReadCurrencyPack(const JsonReader& data, const JsonReader& tags) {
  data.AllowOnly({"title", "displayTitle", "price", "currency", "isSparkling", "isDailyOffer",
                  "icon", "rewards", "tag", "iconConfirmation", "iconConfirmationScale",
                  "useShadowConfirmation"});
  const std::string icon = ReadPicture(data["icon"]);
  return {.title = data["title"].Text(),
          .displayTitle = data["displayTitle"].Text(),
          .price = data["price"].Int(1, INT32_MAX),
          .currencyType = data["currency"].OneOf<CurrencyType>(
              {{"keys", CurrencyType::Key}, {"money", CurrencyType::Money}}),
          .isSparkling = data["isSparkling"].BoolOr(false),
          .isDailyOffer = data["isDailyOffer"].BoolOr(false),
          .iconItem = icon,
          .rewardBundle = RewardLibrary::Get().ReadBundle(data["rewards"]),
          .tag = ReadTag(data["tag"], tags),
          .iconItemConfirmation = ReadPictureOr(data["iconConfirmation"], icon),
          .iconItemConfirmationScale = Vec2(data["iconConfirmationScale"].FloatOr(1)),
          .useShadowConfirmation = data["useShadowConfirmation"].BoolOr(false)};
}

}  // namespace

// Built once, on the first call. If the content is bad, the exception leaves the static unbuilt
// and the next call tries again.
const StorePacks& StorePacks::Get() {
  static const StorePacks packs(JsonReader::LoadContent("store/packs.json"));
  return packs;
}

StorePacks::StorePacks(const JsonReader& data) {
  const JsonReader tags = data["tags"];
  // Passes the id's own JSON node along, so that a failed check in Add points at that field.
  const auto add = [&](const JsonReader& pack, bool isMembership = false) {
    return Add(ReadPack(pack, tags), pack["id"], isMembership);
  };
  for (const JsonReader& pack : data["iapPacks"].Items()) iapPacks.push_back(add(pack));
  for (const JsonReader& pack : data["nonConsumableIapPacks"].Items()) {
    nonConsumableIapPacks.push_back(add(pack));
  }
  for (const JsonReader& pack : data["subscriptionPacks"].Items()) {
    subscriptionPacks.push_back(add(pack, true));
  }
  for (const JsonReader& id : data["balancyConsumableIapIds"].Items()) {
    balancyConsumableIapIds.push_back(id.Text());
  }
  for (const JsonReader& pack : data["currencyPacks"].Items()) {
    currencyPacks.push_back(ReadCurrencyPack(pack, tags));
  }

  // These four are whole packs of their own, outside the lists above. Repeating an id from one of
  // those lists here would fail as already taken.
  removeAdsPack = add(data["removeAdsPack"]);
  removeAdsPack_B = add(data["removeAdsPack_B"]);
  unlockDailyPack = add(data["unlockDailyPack"]);
  unlockAdventPack = add(data["unlockAdventPack"]);
  // The content gives just an id here, and the member points to the same object as the entry in
  // iapPacks.
  prepaidNoAdsPack = Consumable(data["prepaidNoAdsPack"]);
  prepaidNoAdsPack_B = Consumable(data["prepaidNoAdsPack_B"]);
  prepaidNoAdsBundlePack = Consumable(data["prepaidNoAdsBundlePack"]);
  noAds7DaysBundlePack = Consumable(data["noAds7DaysBundlePack"]);

  removeAdsRewardKeys = data["removeAdsRewardKeys"].Int(0, INT32_MAX);
  prepaidNoAdsHours7D = data["prepaidNoAdsHours7D"].Int(1, INT32_MAX);
  prepaidNoAdsHours30D = data["prepaidNoAdsHours30D"].Int(1, INT32_MAX);
}

// Checks run before the pack is stored, so packs holds none with a bad id. The result points into
// the deque and stays good as more packs are added at its end.
const IAPPackSO* StorePacks::Add(IAPPackSO pack, const JsonReader& id, bool isMembership) {
  if (pack.id.empty() || pack.id.find_first_not_of(IdLetters) != std::string::npos) {
    id.Fail("must be made of small letters, digits, points and underscores");
  }
  // Ids are unique across all the real-money lists, since they share one deque. Pack can therefore
  // stop at the first match.
  if (pack.id == HubProduct || std::ranges::count(packs, pack.id, &IAPPackSO::id) > 0) {
    id.Fail("is already taken");
  }
  // Both sides are truth values, so this fails in two cases: a membership without the mark, such
  // as "club.monthly", and another pack with it, such as "sub.coins".
  if ((pack.id.find(MembershipMark) != std::string::npos) != isMembership) {
    id.Fail("must contain \"sub.\" if, and only if, it is a membership's");
  }
  return &packs.emplace_back(std::move(pack));
}

const IAPPackSO* StorePacks::Consumable(const JsonReader& id) const {
  const auto found = std::ranges::find(iapPacks, id.Text(), &IAPPackSO::id);
  // Fail has to throw, as the line after it would otherwise read past the end of the list.
  if (found == iapPacks.end()) id.Fail("must name one of the iapPacks");
  return *found;
}

const IAPPackSO& StorePacks::Pack(std::string_view id) const {
  const auto found = std::ranges::find(packs, id, &IAPPackSO::id);
  if (found == packs.end()) throw std::out_of_range("There is no pack " + std::string(id));
  return *found;
}

// Titles are not checked for duplicates at load; of two equal ones, the first in the content is
// found.
const CurrencyPackSO& StorePacks::CurrencyPack(std::string_view title) const {
  const auto found = std::ranges::find(currencyPacks, title, &CurrencyPackSO::title);
  if (found == currencyPacks.end())
    throw std::out_of_range("There is no pack " + std::string(title));
  return *found;
}

}  // namespace peel
