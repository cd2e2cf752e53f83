/*
 * Keeps the publisher's user record from one launch to the next. The constructor loads it, the
 * purchase and impression signals change it, and Save writes it back. Purchases are kept one by
 * one and summed up anew in UserRecord, so the figure for the last 30 days ages without any
 * upkeep. An impression does not save: it waits for the next purchase, or for an event sent once
 * the time between saves is up.
 */
#include "platform/local/reporting/local_publisher.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "platform/local/reporting/journal_services.h"

namespace peel {
namespace {

constexpr size_t RecentCreativeCount = 5;
// Holds back only the saves that events cause. A purchase is saved at once and starts the interval
// afresh.
constexpr double SecondsBetweenSaves = 60;
constexpr const char* FileName = "publisher.json";

std::vector<std::string>& Creatives(PublisherUserRecord& record, LocalContext::AdFormat format) {
  if (format == LocalContext::AdFormat::Banner) return record.bannerCreatives;
  if (format == LocalContext::AdFormat::Rewarded) return record.rewardedCreatives;
  return record.interstitialCreatives;
}

}  // namespace

LocalPublisher::LocalPublisher(LocalContext& context)
    : StandIn(context, "analytics", Reach::Device),
      file(context.DevicePath(FileName)),
      state(file.Load(Parse)) {
  // A default date means that none was loaded, so this launch counts as the install. The date
  // reaches the file with the first Save.
  if (state.record.installDate == DateTime()) state.record.installDate = Clock::Get().UtcNow();
  context.onPurchased.Connect(this, &LocalPublisher::CountPurchase);
  context.onAdImpression.Connect(this, &LocalPublisher::CountImpression);
  Later([this] { hasStarted = true; });
}

void LocalPublisher::SendEvent(std::string_view name, const EventData& data) {
  // A failing service drops the event and the save it might have caused, while purchases are still
  // counted and saved.
  if (IsFailing()) return;
  Record(name, data);
  // The time starts at 0, so the first event of a launch saves.
  if (Clock::Get().RealTime() >= nextSaveTime) Save();
}

PublisherUserRecord LocalPublisher::UserRecord() const {
  PublisherUserRecord record = state.record;
  // Works on the copy, so that calling this twice does not count the launch twice. With 600
  // seconds stored and 45.8 since the launch, it gives 645.
  record.playTimeSeconds =
      SaturatingAdd(record.playTimeSeconds, TruncateToInt<int64_t>(Clock::Get().RealTime()));
  const DateTime monthAgo = Clock::Get().UtcNow().AddDays(-30);
  for (const Purchase& purchase : state.purchases) {
    record.hasPurchased = true;
    // Purchases are in the order they were made, so the last one stays. With one of 2.00 made 40
    // days ago and one of 3.00 yesterday, the revenue is 5.00 in all and 3.00 for the last 30
    // days.
    record.lastPurchasedProduct = purchase.productId;
    record.iapRevenue += purchase.price;
    if (purchase.time >= monthAgo) record.last30DaysIapRevenue += purchase.price;
  }
  return record;
}

std::map<std::string, std::string> LocalPublisher::PackageVersions() const {
  return {{"core", StandInVersion}, {"analytics", StandInVersion}};
}

LocalPublisher::State LocalPublisher::Parse(const std::string& text) {
  const JsonReader json = JsonReader::Parse(text, FileName);
  State parsed{{.installDate = DateTime::FromUnixSeconds(json["installDate"].Int64()),
                .playTimeSeconds = json["playTime"].Int64(),
                .adRevenue = json["adRevenue"].Double(),
                .rewardedCreatives = json["rewarded"].TextsOrNone(),
                .interstitialCreatives = json["interstitials"].TextsOrNone(),
                .bannerCreatives = json["banners"].TextsOrNone()}};
  for (const JsonReader& purchase : json["purchases"].Items()) {
    parsed.purchases.push_back({purchase["product"].Text(), purchase["price"].Double(),
                                DateTime::FromUnixSeconds(purchase["time"].Int64())});
  }
  return parsed;
}

void LocalPublisher::Save() {
  nextSaveTime = Clock::Get().RealTime() + SecondsBetweenSaves;
  std::vector<EventData> purchases;
  for (const Purchase& each : state.purchases) {
    purchases.push_back(
        {{"product", each.productId}, {"price", each.price}, {"time", each.time.UnixSeconds()}});
  }
  // Takes the play time of this launch into the file, but leaves the state's own figure alone.
  // With 600 seconds from earlier launches, saves at 60 and 120 seconds write 660 and 720; adding
  // to the state instead would count the first minute twice.
  const PublisherUserRecord record = UserRecord();
  SaveAway(file, EventData{{"installDate", record.installDate.UnixSeconds()},
                           {"playTime", record.playTimeSeconds},
                           {"adRevenue", record.adRevenue},
                           {"rewarded", record.rewardedCreatives},
                           {"interstitials", record.interstitialCreatives},
                           {"banners", record.bannerCreatives},
                           {"purchases", purchases}}
                     .ToJson());
}

void LocalPublisher::CountPurchase(const std::string& productId, double price) {
  state.purchases.push_back({productId, price, Clock::Get().UtcNow()});
  Save();
}

void LocalPublisher::CountImpression(LocalContext::AdFormat format, const std::string& creativeId,
                                     double revenue) {
  state.record.adRevenue += revenue;
  std::vector<std::string>& creatives = Creatives(state.record, format);
  // The banner counts one every minute, so a full list turns round in its room.
  if (creatives.size() < RecentCreativeCount) {
    creatives.reserve(RecentCreativeCount);
    creatives.push_back(creativeId);
    return;
  }
  // The oldest creative comes first. When f joins a b c d e, the rotation gives b c d e a, and f
  // then overwrites the a at the end.
  std::rotate(creatives.begin(), creatives.begin() + 1, creatives.end());
  creatives.back() = creativeId;
}

}  // namespace peel
