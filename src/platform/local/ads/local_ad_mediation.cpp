/*
 * Plays the part of an ad service with house ads: loads are answered after a delay, videos run on
 * a timer and one banner refreshes itself. Load and FinishLoad serve all three formats, and
 * ShowVideo uses up what they loaded. From there a handler run each frame drives the state:
 * TickVideo reports, counts down and ends the video, while TickBanner answers the banner's loads,
 * pays for it and asks for the next. An ad is paid for once it is up, not when it loads. Modes and
 * network failures are looked up at the moment of each answer, so a change takes effect on
 * requests already under way.
 */
#include "platform/local/ads/local_ad_mediation.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/kit/buttons.h"
#include "core/kit/containers.h"
#include "core/kit/controls.h"
#include "core/kit/labels.h"
#include "core/kit/panels.h"
#include "core/theme/art.h"
#include "engine/base/faults.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"

namespace peel {
namespace {

// Shorter than VideoSeconds, so a video skipped by the mode does not earn its reward.
constexpr double SkipAfterSeconds = 1;

// These live as long as the program, which lets ShowVideo hold a pointer to one until its delayed
// answer.
const AdError NoFill{204, "No ad is available"};
const AdError NoNetwork{-1009, "The ad service cannot be reached"};
const AdError NotLoaded{-24, "No ad is loaded"};
const AdError AlreadyShowing{-23, "Another ad is showing"};
const AdError CannotDisplay{-4205, "The ad could not be displayed"};

struct FormatTraits {
  const char* name;
  double revenue;
};

FormatTraits TraitsOf(LocalContext::AdFormat format) {
  switch (format) {
    case LocalContext::AdFormat::Banner:
      return {"BANNER", 0.0002};
    case LocalContext::AdFormat::Rewarded:
      return {"REWARDED", 0.012};
    case LocalContext::AdFormat::Interstitial:
      break;
  }
  // Interstitials break out of the switch to here, so every path returns a value.
  return {"INTER", 0.008};
}

}  // namespace

LocalAdMediation::LocalAdMediation(LocalContext& context)
    : StandIn(context, "ads", Reach::Network, {"nofill", "displayfail", "skip"}),
      geography(context.config["standIns"]["consentGeography"].OneOf<ConsentGeography>(
          {{"gdpr", ConsentGeography::Gdpr}, {"other", ConsentGeography::Other}})) {
  // The banner has nothing to tick until CreateBanner names its unit.
  EachFrame([this] {
    if (video) TickVideo();
    if (!banner.unitId.empty()) TickBanner();
  });
}

void LocalAdMediation::SetExtraParameter(const std::string& key, const std::string&) {
  // Only the key goes into the journal; the value is left out.
  Record("parameter", {{"key", key}});
}

void LocalAdMediation::SetUnitExtraParameter(const std::string& unitId, const std::string& key,
                                             const std::string& value) {
  Record("parameter", {{"unit", unitId}, {"key", key}, {"value", value}});
}

// It starts without a network too; only its loads then fail.
void LocalAdMediation::Initialize(const std::vector<std::string>& unitIds) {
  Record("initialize", {{"units", unitIds}});
  Later([this] {
    // However often Initialize is called, onInitialized is raised once.
    if (!std::exchange(isInitialized, true)) onInitialized.Raise();
  });
}

// The banner asks for these every minute, so they are written into the unit's own.
const AdInfo& LocalAdMediation::InfoOf(const std::string& unitId) {
  // An unknown unit is created here. The returned reference stays valid because map nodes do not
  // move, but the next call for the same unit rewrites it, so whoever needs the details later must
  // copy them.
  Unit& unit = units[unitId];
  const FormatTraits traits = TraitsOf(unit.format);
  unit.info.unitId = unitId;
  unit.info.placement = unit.placement;
  unit.info.networkName = "House";
  unit.info.format = traits.name;
  unit.info.revenue = traits.revenue;
  return unit.info;
}

const EventData& LocalAdMediation::Describe(const AdInfo& info) {
  // All callers share this one record, so use the result before describing another ad.
  return described.Set("unit", info.unitId)
      .Set("format", info.format)
      .Set("placement", info.placement);
}

bool LocalAdMediation::IsLoaded(const std::string& unitId) const {
  // Looks the unit up with find, so that asking about an unknown unit does not create it.
  const auto unit = units.find(unitId);
  return unit != units.end() && unit->second.isLoaded;
}

void LocalAdMediation::Load(const std::string& unitId, Format format) {
  Unit& unit = units[unitId];
  unit.format = format;
  // A second request while one is under way is dropped, and both get the one answer.
  if (std::exchange(unit.isLoading, true)) return;
  // The banner's refresh comes over whatever screen lies still, so its tick answers it.
  if (unitId == banner.unitId) {
    // TickBanner finishes the load once this time has passed.
    banner.loadedAt = Clock::Get().RealTime() + Latency();
  } else {
    Later([this, unitId] { FinishLoad(unitId); });
  }
}

void LocalAdMediation::FinishLoad(const std::string& unitId) {
  Unit& unit = units[unitId];
  // Cleared before any listener runs, so that a listener may ask for the next load from its
  // callback. Otherwise Load would take that request for a repeat and drop it.
  unit.isLoading = false;
  const AdInfo& info = InfoOf(unitId);
  // A failing network takes precedence over the mode in the error reported. A failed banner
  // refresh leaves the previous ad in its strip.
  if (IsFailing() || Mode() == "nofill") {
    Record("load_failed", Describe(info));
    return onLoadFailed.Raise(info, IsFailing() ? NoNetwork : NoFill);
  }
  unit.isLoaded = true;
  if (unit.format == Format::Banner) {
    banner.ad = &houseAds.Next();
    // Each newly loaded ad is owed one payment, which TickBanner makes when the strip is open.
    banner.isPaidFor = false;
    ShowBannerAd();
  }
  Record("loaded", Describe(info));
  onLoaded.Raise(info);
}

void LocalAdMediation::PayFor(const AdInfo& info, const HouseAd& ad) {
  Record("shown", Describe(info));
  context.onAdImpression.Raise(units[info.unitId].format, ad.id, info.revenue);
  onRevenuePaid.Raise(info);
}

void LocalAdMediation::ShowVideo(const std::string& unitId, const std::string& placement) {
  Unit& unit = units[unitId];
  unit.placement = placement;
  const AdInfo info = InfoOf(unitId);  // The closures below keep it.

  const AdError* error = nullptr;
  // The order of these checks matters. A request made while another video is up leaves the unit's
  // loaded ad in place, whereas one that gets past that check uses the ad up, even if it then
  // cannot be displayed.
  if (video) {
    error = &AlreadyShowing;
  } else if (!std::exchange(unit.isLoaded, false)) {
    error = &NotLoaded;
  } else if (IsFailing() || Mode() == "displayfail") {
    error = &CannotDisplay;
  }
  if (error) {
    Record("display_failed", Describe(info));
    return After(OkSeconds, [this, info, error] { onDisplayFailed.Raise(info, *error); });
  }

  // The ad covers the game at once, so that the tap that asked for it cannot be repeated.
  video =
      Video{.info = info, .isRewarded = unit.format == Format::Rewarded, .ad = &houseAds.Next()};
  const auto click = [this, info] {
    Record("clicked", Describe(info));
    onClicked.Raise(info);
  };
  // The tap only leaves a flag; the next TickVideo ends the video, so EndVideo has a single
  // caller.
  const auto close = [this] { video->isCloseRequested = true; };
  videoView.Open("HouseAd", OverlayView::DialogOrder,
                 videoParts.Describe(*video->ad, {this, click}, {this, close}));
}

void LocalAdMediation::TickVideo() {
  const double now = Clock::Get().RealTime();
  // The first tick, not ShowVideo, reports the ad as displayed and paid, so the three seconds are
  // counted from that frame.
  if (!video->displayedAt) {
    video->displayedAt = now;
    onDisplayed.Raise(video->info);
    PayFor(video->info, *video->ad);
  }

  const double watched = now - *video->displayedAt;
  // Tested before the full length, so a close requested in the very frame that completes the video
  // still counts as unwatched.
  if (video->isCloseRequested || (Mode() == "skip" && watched >= SkipAfterSeconds)) {
    return EndVideo(false);
  }
  if (watched >= VideoSeconds) return EndVideo(true);

  // After 0.6 seconds the bar stands at 0.2 and 2.4 seconds remain, which the countdown rounds up
  // to 3. The text is set again only when that whole number changes.
  videoParts.progress->SetValue(static_cast<float>(watched / VideoSeconds));
  const int secondsLeft = CeilToInt(VideoSeconds - watched);
  if (std::exchange(video->secondsShown, secondsLeft) != secondsLeft) {
    videoParts.textCountdown->SetText(
        fmt::format("{} in {}", video->isRewarded ? "Reward" : "Back to the game", secondsLeft));
  }
}

void LocalAdMediation::EndVideo(bool wasWatched) {
  // The video is taken out of its field before any listener runs, so a listener of onHidden can
  // show another ad without being told that one is still showing. A reward is raised before
  // onHidden. Requires a video to be under way.
  const Video ended = *std::exchange(video, std::nullopt);
  videoView.Close();
  if (ended.isRewarded && wasWatched) {
    Record("rewarded", Describe(ended.info));
    Guarded("an ad's reward", [&] { onRewardReceived.Raise(ended.info); });
  }
  Record("hidden", Describe(ended.info));
  onHidden.Raise(ended.info);
}

void LocalAdMediation::CreateBanner(const std::string& unitId, BannerPosition position) {
  // Must be set before Load, which compares against it to decide that the banner's tick will
  // answer.
  banner.unitId = unitId;
  banner.position = position;
  banner.refreshAt = Clock::Get().RealTime() + BannerRefreshSeconds;
  Load(unitId, Format::Banner);
}

void LocalAdMediation::SetBannerWidth(const std::string&, float width) {
  if (std::exchange(banner.width, width) != width) DrawBanner();
}

void LocalAdMediation::SetBannerWanted(bool isWanted) {
  if (std::exchange(banner.isWanted, isWanted) != isWanted) DrawBanner();
}

void LocalAdMediation::DrawBanner() {
  // A banner may be wanted before its first ad has loaded. Nothing is drawn then, and FinishLoad
  // draws it through ShowBannerAd.
  if (!banner.isWanted || !banner.ad) return bannerView.Close();
  const Vec2 edge =
      banner.position == BannerPosition::TopCenter ? ui::anchor::Top : ui::anchor::Bottom;
  // Every house ad's icon is looked up with the strip, and the headline keeps the room of the
  // longest, so that a refresh looks up and allocates nothing.
  size_t longest = 0;
  if (banner.icons.empty()) {
    // Filled once, in the order of the house ads, since IconOf finds an icon by its ad's position.
    for (const HouseAd& each : houseAds.All()) banner.icons.push_back(ui::IconSprite(each.icon));
  }
  for (const HouseAd& each : houseAds.All()) longest = std::max(longest, each.headline.size());
  const ui::Element headline =
      ui::Line(banner.ad->headline, ui::style::Body.Colored(ui::palette::Paper))
          .Into(banner.headline);
  bannerView.Open("HouseBanner", OverlayView::BannerOrder,
                  {DescribeAdStrip(banner.ad->icon, headline, TestAdLabel(), edge, banner.width)
                       .Part("icon", banner.icon)});
  if (banner.headline) banner.headline->Reserve(longest);
}

// A refresh comes every minute over whatever screen lies still, so it changes only the picture and
// the words, whose room is kept, rather than building the strip again.
void LocalAdMediation::ShowBannerAd() {
  // Without an open strip there is nothing to update, so DrawBanner decides whether one should be
  // up.
  if (!bannerView.IsOpen() || !banner.icon || !banner.headline) return DrawBanner();
  banner.icon->SetSprite(IconOf(*banner.ad));
  banner.headline->SetText(banner.ad->headline);
}

const SpritePtr& LocalAdMediation::IconOf(const HouseAd& ad) const {
  // The ad must be an element of the house ads' own list, not a copy, because its address gives
  // the index: the third ad yields 2.
  return banner.icons[static_cast<size_t>(&ad - houseAds.All().data())];
}

void LocalAdMediation::TickBanner() {
  const double now = Clock::Get().RealTime();
  if (banner.loadedAt && now >= *banner.loadedAt) {
    banner.loadedAt.reset();
    FinishLoad(banner.unitId);
  }
  // The flag is touched only while the strip is open, so an ad that loads while hidden is paid for
  // on the first tick after it appears.
  if (bannerView.IsOpen() && !std::exchange(banner.isPaidFor, true)) {
    PayFor(InfoOf(banner.unitId), *banner.ad);
  }
  // While refreshing is stopped the due time stays put. If it has passed by the time refreshing
  // starts again, the next tick loads at once.
  if (!banner.refreshes || now < banner.refreshAt) return;
  // Counted from now rather than from the missed time, so a long pause is followed by one load,
  // not several.
  banner.refreshAt = now + BannerRefreshSeconds;
  Load(banner.unitId, Format::Banner);
}

float LocalAdMediation::ScreenDensity() const {
  return Canvas::ScaleFactor() * CanvasUnitsPerDensityUnit;
}

void LocalAdMediation::ShowConsentFlow(Callback<const std::optional<AdError>&> onClosed) {
  if (!isInitialized || IsFailing() || consentView.IsOpen()) {
    // An open form is reported as such even if the network is failing too.
    const AdError error = consentView.IsOpen() ? AlreadyShowing : NoNetwork;
    return Later([onClosed, error] { onClosed(error); });
  }
  // Both buttons answer without an error, and the choice itself goes only to the journal. The
  // handlers copy onClosed because they outlive this call.
  const auto choice = [&](std::string name, std::string label, const ui::Tone& tone, bool agrees) {
    return OnTap(ui::ColorButton(std::move(name), std::move(label), tone),
                 {this, [this, onClosed, agrees] {
                    Record("consent", {{"given", agrees}});
                    After(0, [onClosed] { onClosed(std::nullopt); });
                    consentView.Close();
                  }});
  };
  consentView.OpenSheet("ConsentForm", "Test consent form",
                        {ui::Title("Your privacy"),
                         ui::Body("May ads be chosen to suit you? These test ads are the same for "
                                  "everyone, and nothing leaves this device."),
                         ui::Row{choice("buttonRefuse", "Refuse", ui::tone::Orange, false),
                                 choice("buttonAgree", "Agree", ui::tone::Green, true)}
                             .Gap(ui::space::Medium)});
}

void LocalAdMediation::ShowMediationDebugger() {
  Record("debugger");
  ui::Elements rows{ui::Setting("Service", ui::Body(isInitialized ? "started" : "not started")),
                    ui::Setting("Mode", ui::Body(IsFailing() ? "fail" : Mode()))};
  for (const auto& [id, unit] : units) {
    // A loaded unit that is being refreshed is both, and reads as ready. The rows are a snapshot
    // from when the sheet opens.
    const char* state = unit.isLoaded ? "ready" : unit.isLoading ? "loading" : "empty";
    rows.push_back(ui::Setting(id, ui::Body(state)));
  }
  debuggerView.OpenSheet("MediationDebugger", "Ad debugger",
                         {ui::Panel(std::move(rows)).Stretch(),
                          OnTap(ui::ColorButton("buttonClose", "Close", ui::tone::Sky),
                                {this, [this] { debuggerView.Close(); }})});
}

}  // namespace peel
