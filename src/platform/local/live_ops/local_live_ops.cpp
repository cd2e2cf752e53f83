/*
 * Plays the live-ops service within the process. Initialize only notes the start; Tick, called
 * each frame, waits out the latency, calls ComeUp once and from then on moves the offers and the
 * news along. Offer rules are left to the account, and this code adds what surrounds them: saving,
 * the journal records, the events for listeners and the pretended network. Waiting for the start
 * is measured in real time, offers and news in server time.
 */
#include "platform/local/live_ops/local_live_ops.h"

#include <algorithm>

#include "core/util/parse.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace peel {
namespace {

constexpr int64_t SecondsPerDay = 86'400;

const LiveOpsError Unreachable{"NoInternet", "The live-ops service cannot be reached"};

// The id must be in the record, as at() throws otherwise. A field that holds text counts as 0,
// which can happen when OverrideVariable was given something other than a number.
int NumberIn(const GameConfigurations& configuration, const std::string& id) {
  const int* number = std::get_if<int>(&configuration.at(id));
  return number ? *number : 0;
}

}  // namespace

LocalLiveOps::LocalLiveOps(LocalContext& context)
    : StandIn(context, "liveops", Reach::Network),
      content(LiveOpsContent::Load()),
      configuration(ReadGameConfigurations(context.config)),
      file(context.RemotePath("live_ops.json")),
      account(file.Load([](const std::string& text) { return FromJson<LiveOpsAccount>(text); })) {
  EachFrame([this] { Tick(); });
}

bool LocalLiveOps::OverrideVariable(std::string_view id, const std::string& value) {
  const auto fields = GameConfigurationFields();
  const auto field = std::ranges::find(fields, id, &GameConfigurationField::id);
  if (field == fields.end() || !field->isCopied) return false;

  // The lookup cannot miss, because ReadGameConfigurations enters each listed field.
  auto& stored = configuration.find(id)->second;
  // "12" becomes the number 12 in a number field but stays text in a text field. A value that does
  // not parse is stored as text in either. News windows are read once, in PublishNews, so a later
  // override does not move them.
  if (const std::optional<int> number = TryParse<int>(value); number && !field->isText) {
    stored = *number;
  } else {
    stored = value;
  }
  return true;
}

void LocalLiveOps::Initialize(const LiveOpsAppConfig& config, LiveOpsAnswer onReady) {
  // Only the first call counts; the answer passed to a later one is dropped.
  if (phase != Phase::Idle) return;
  Record("initialize", {{"environment", static_cast<int>(config.environment)}});
  phase = Phase::Starting;
  startedAt = Clock::Get().RealTime();
  launchLimit = config.launchLimitSeconds;
  readyAnswer = std::move(onReady);
}

void LocalLiveOps::Tick() {
  if (phase == Phase::Starting) {
    ContinueStart();
  } else if (phase == Phase::Up) {
    AdvanceOffers();
    CheckNews();
  }
}

// Passing the launch limit answers with an error but leaves the phase at Starting, so the service
// can still come up. With a latency of 1, a limit of 5 and a failure that lasts until 8, the
// timeout is answered at 5 and ComeUp runs at 8.
void LocalLiveOps::ContinueStart() {
  const double waited = Clock::Get().RealTime() - startedAt;
  if (!IsFailing() && waited >= Latency()) {
    ComeUp();
  } else if (readyAnswer && waited >= launchLimit) {
    readyAnswer.CallOnce(LiveOpsError{"Timeout", "The launch limit has passed"});
  }
}

void LocalLiveOps::ComeUp() {
  // Set first, because Configuration and ActiveOfferGroups answer nothing before this phase and
  // the listeners called below may ask for them.
  phase = Phase::Up;
  account.sessionCount = SaturatingAdd(account.sessionCount, 1);
  // A run that expired while the game was closed ends here, and a due one begins, without the
  // events that AdvanceOffers raises. Listeners find the outcome through ActiveOfferGroups.
  account.EndOfferIfDue(content.offers, ServerTime());
  account.BeginOfferIfDue(content.offers, ServerTime());
  PublishNews();
  JoinAbTests();
  Save();

  onProgress.Raise(LiveOpsProgress::PreInitFromResourcesOrCache);
  onProgress.Raise(LiveOpsProgress::PreInitLocalProfile);
  onProgress.Raise(LiveOpsProgress::DictionariesReady);
  onSmartObjectsInitialized.Raise();
  onProgress.Raise(LiveOpsProgress::Finished);
  readyAnswer.CallOnce(std::nullopt);
}

const GameConfigurations* LocalLiveOps::Configuration() const {
  return phase == Phase::Up ? &configuration : nullptr;
}

void LocalLiveOps::JoinAbTests() {
  for (const AbTestDefinition& test : content.abTests) {
    // A player keeps the variant once drawn; only tests without a cohort are drawn. Each new
    // cohort also shifts the seed by one, so two tests joined within the same second do not share
    // a seed.
    if (std::ranges::count(account.cohorts, test.name, &LiveOpsAccount::Cohort::test) > 0) continue;
    // A generator of its own, so that the game's draws do not depend on the list of tests.
    Random draw(static_cast<uint64_t>(ServerTime()) + account.cohorts.size());
    const int variant = draw.Range(0, static_cast<int>(test.variants.size()));
    const AbTestData joined{test.name, test.status, test.variants[static_cast<size_t>(variant)]};
    account.cohorts.push_back({joined.name, joined.variantName});
    // The cohort is kept whatever the status, but only an active test is announced.
    if (test.status == AbTestStatus::Active) onAbTestStarted.Raise(joined);
  }
}

// The variant comes from the saved cohort and the status from today's content. A test that was
// withdrawn is left out, though its cohort stays in the account.
std::vector<AbTestData> LocalLiveOps::AbTests() const {
  std::vector<AbTestData> tests;
  for (const LiveOpsAccount::Cohort& cohort : account.cohorts) {
    const auto test = std::ranges::find(content.abTests, cohort.test, &AbTestDefinition::name);
    if (test != content.abTests.end()) tests.push_back({test->name, test->status, cohort.variant});
  }
  return tests;
}

void LocalLiveOps::SetProfile(const Profile& profile) {
  // exchange gives back the old profile, so the file is written only when something has changed.
  if (std::exchange(account.profile, profile) != profile) Save();
}

void LocalLiveOps::SetProfileLevel(int level) {
  if (std::exchange(account.level, level) != level) Save();
}

void LocalLiveOps::RestartProfile(Callback<> onRestarted) {
  Record("restart_profile");
  // This clears the cohorts, so JoinAbTests draws anew. It also drops a running offer without a
  // deactivation event, and the next one waits only for the minimum level, as no earlier group is
  // left to rest from.
  account.Restart();
  JoinAbTests();
  Save();
  Answer(std::move(onRestarted));
}

void LocalLiveOps::AdvanceOffers() {
  const int64_t now = ServerTime();
  // Ending needs no network, beginning does, hence the check between them. With a rest of 0 both
  // can happen in one call. The account is saved before listeners hear of either change.
  if (const auto ended = account.EndOfferIfDue(content.offers, now)) {
    Save();
    Record("offer_deactivated", {{"group", ended->group->id}});
    onOfferGroupDeactivated.Raise(*ended);
  }
  if (IsFailing()) return;
  if (const auto begun = account.BeginOfferIfDue(content.offers, now)) {
    Save();
    Record("offer_activated", {{"group", begun->group->id}});
    onOfferGroupActivated.Raise(*begun);
  }
}

std::vector<OfferGroupInfo> LocalLiveOps::ActiveOfferGroups() const {
  const std::optional<OfferGroupInfo> offer = account.RunningOffer(content.offers);
  if (phase != Phase::Up || !offer) return {};
  return {*offer};
}

int LocalLiveOps::SecondsLeftBeforeDeactivation(const OfferGroupInfo& offer) const {
  if (!account.IsRunning(offer)) return 0;
  // With endsAt 5000 and a server time of 4400 this is 600. Between the end and the next Tick the
  // difference can be negative, and 0 is answered.
  return std::max(0, SaturateToInt(SaturatingSubtract(account.endsAt, ServerTime())));
}

std::optional<LiveOpsError> LocalLiveOps::MarkPurchased(const OfferGroupInfo& offer,
                                                        const StoreItem& item) {
  if (!account.Purchase(offer, item)) return LiveOpsError{"Refused", item.id + " is not on sale"};
  Save();
  Record("offer_purchased", {{"item", item.id}});
  return std::nullopt;
}

// It goes into the profile's copy on the device, so it needs no network.
void LocalLiveOps::ReportSoftPurchase(const OfferGroupInfo& offer, const StoreItem& item) {
  if (const auto error = MarkPurchased(offer, item)) LogWarning("Live-ops: {}", error->message);
}

void LocalLiveOps::PurchaseOffer(const OfferGroupInfo& offer, const StoreItem& item,
                                 LiveOpsAnswer onAnswer) {
  // The purchase is decided and saved at once and only the answer is delayed, so a second attempt
  // made meanwhile already sees the first.
  const std::optional<LiveOpsError> error = IsFailing() ? Unreachable : MarkPurchased(offer, item);
  Later([onAnswer, error] { onAnswer(error); });
}

void LocalLiveOps::ReportOfferPurchase(const OfferGroupInfo& offer, const StoreItem& item,
                                       const PaymentInfo& payment, LiveOpsAnswer onAnswer) {
  // The payment is recorded even if the offer then refuses the item.
  RecordPayment(payment);
  PurchaseOffer(offer, item, std::move(onAnswer));
}

void LocalLiveOps::ReportStorePurchase(const PaymentInfo& payment, LiveOpsAnswer onAnswer) {
  RecordPayment(payment);
  // Here failure is judged when the answer goes out, not when the call is made as in
  // PurchaseOffer.
  Later([this, onAnswer] { onAnswer(IsFailing() ? std::optional(Unreachable) : std::nullopt); });
}

void LocalLiveOps::RecordPayment(const PaymentInfo& payment) const {
  Record("payment", {{"product", payment.productId},
                     {"currency", payment.currency},
                     {"price", payment.price},
                     {"order", payment.orderId},
                     {"platform", static_cast<int>(payment.platform)}});
}

void LocalLiveOps::TrackAdRevenue(LiveOpsAdType type, double revenue,
                                  const std::string& placement) {
  Record("ad_revenue",
         {{"type", static_cast<int>(type)}, {"revenue", revenue}, {"placement", placement}});
}

void LocalLiveOps::PublishNews() {
  for (const NewsDefinition& definition : content.news) {
    NewsFeedData& item = news.emplace_back(definition.item);
    item.eventStart = NumberIn(configuration, definition.window + "Start");
    // The game reads an event's window as whole days, to the last second of its end day; the card
    // that announces it lasts as long.
    const int64_t end = NumberIn(configuration, definition.window + "End");
    // An end of 1000000 lies in the day that starts at 950400, so it becomes 1036799. An end of 0
    // stays 0, which CheckNews takes as no end.
    item.eventEnd = end == 0 ? 0 : end - end % SecondsPerDay + SecondsPerDay - 1;
  }
  newsWatches.resize(news.size());
}

void LocalLiveOps::SubscribeCondition(const NewsFeedData& item, Callback<bool> listener) {
  const auto found = std::ranges::find(news, item.id, &NewsFeedData::id);
  if (found == news.end()) return;
  // Replacing the whole watch also resets `holds`, so a new listener is told at the next check if
  // the condition holds already. It is not told when the condition does not hold.
  newsWatches[static_cast<size_t>(found - news.begin())] = {std::move(listener)};
}

void LocalLiveOps::CheckNews() {
  const int64_t now = ServerTime();
  for (size_t i = 0; i < news.size(); ++i) {
    const NewsFeedData& item = news[i];
    // With a start of 1000000 and a lead of 172800 the card shows from 827200 on. A start of 0
    // means that the event is not scheduled.
    const bool holds = item.eventStart > 0 && now >= item.eventStart - content.announceSeconds &&
                       (item.eventEnd == 0 || now <= item.eventEnd);
    if (std::exchange(newsWatches[i].holds, holds) != holds) newsWatches[i].listener(holds);
  }
}

void LocalLiveOps::LoadPicture(const PictureRef& picture, Callback<SpritePtr> onLoaded) {
  // The picture is looked up when the answer is due, so a failure that begins in the meantime
  // yields a null sprite.
  Later([this, picture, onLoaded] {
    onLoaded(IsFailing() ? nullptr : Assets::Get().FindSprite("icons/" + picture));
  });
}

}  // namespace peel
