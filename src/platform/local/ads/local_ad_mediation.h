#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/ad_mediation.h"
#include "platform/local/ads/house_ads.h"
#include "platform/local/overlay_view.h"
#include "platform/local/stand_in.h"

namespace peel {

/// Shows short house ads with every callback of a real service. In the mode "nofill" no ad loads,
/// in "displayfail" a loaded one cannot be shown, and in "skip" each video is closed early.
class LocalAdMediation : public AdMediation, public StandIn {
 public:
  static constexpr double VideoSeconds = 3;
  static constexpr double BannerRefreshSeconds = 60;

  explicit LocalAdMediation(LocalContext& context);

  std::string PlatformName() const override { return "HouseMediation"; }
  std::string Version() const override { return "local"; }
  std::map<std::string, std::string> AdapterVersions() const override { return {}; }
  std::string AttributionSource() const override { return "house_mediation"; }

  // House ads are the same for everyone.
  void SetSdkKey(const std::string&) override {}
  void SetUserId(const std::string&) override {}
  void SetVerboseLogging(bool) override {}
  void SetExtraParameter(const std::string& key, const std::string&) override;
  void Initialize(const std::vector<std::string>& unitIds) override;
  bool IsInitialized() const override { return isInitialized; }
  void SetUnitExtraParameter(const std::string& unitId, const std::string& key,
                             const std::string& value) override;
  void SetUnitLocalExtraParameter(const std::string& unitId, const std::string& key,
                                  const std::string& value) override {
    SetUnitExtraParameter(unitId, key, value);
  }

  void LoadInterstitial(const std::string& unitId) override { Load(unitId, Format::Interstitial); }
  bool IsInterstitialReady(const std::string& unitId) const override { return IsLoaded(unitId); }
  void ShowInterstitial(const std::string& unitId, const std::string& placement) override {
    ShowVideo(unitId, placement);
  }
  void LoadRewarded(const std::string& unitId) override { Load(unitId, Format::Rewarded); }
  bool IsRewardedReady(const std::string& unitId) const override { return IsLoaded(unitId); }
  void ShowRewarded(const std::string& unitId, const std::string& placement) override {
    ShowVideo(unitId, placement);
  }

  void CreateBanner(const std::string& unitId, BannerPosition position) override;
  void SetBannerPlacement(const std::string& unitId, const std::string& placement) override {
    units[unitId].placement = placement;
  }
  void SetBannerWidth(const std::string&, float width) override;
  void ShowBanner(const std::string&) override { SetBannerWanted(true); }
  void HideBanner(const std::string&) override { SetBannerWanted(false); }
  void StartBannerAutoRefresh(const std::string&) override { banner.refreshes = true; }
  void StopBannerAutoRefresh(const std::string&) override { banner.refreshes = false; }
  float AdaptiveBannerHeight(float) const override { return BannerHeight; }
  float ScreenDensity() const override;

  ConsentGeography GetConsentGeography() const override {
    return isInitialized ? geography : ConsentGeography::Unknown;
  }
  void ShowConsentFlow(Callback<const std::optional<AdError>&> onClosed) override;
  void ShowMediationDebugger() override;

 private:
  using Format = LocalContext::AdFormat;

  struct Unit {
    Format format = Format::Interstitial;
    std::string placement;
    bool isLoading = false;
    bool isLoaded = false;
    AdInfo info;  ///< As InfoOf last gave it.
  };

  struct Video {
    AdInfo info;
    bool isRewarded = false;
    const HouseAd* ad = nullptr;
    std::optional<double> displayedAt;
    bool isCloseRequested = false;
    int secondsShown = 0;  ///< What the countdown reads.
  };

  /// There is one banner, as there is one place for it.
  struct Banner {
    std::string unitId;
    BannerPosition position = BannerPosition::BottomCenter;
    float width = -1;
    bool isWanted = false;
    bool refreshes = true;
    double refreshAt = 0;
    /// When the load under way answers.
    std::optional<double> loadedAt;
    const HouseAd* ad = nullptr;
    bool isPaidFor = false;
    /// What a new ad changes in a strip that is up.
    Ref<Image> icon;
    Ref<Text> headline;
    /// Those of the house ads, in their order.
    std::vector<SpritePtr> icons;
  };

  const AdInfo& InfoOf(const std::string& unitId);
  /// What the journal says of an ad.
  const EventData& Describe(const AdInfo& info);
  bool IsLoaded(const std::string& unitId) const;
  void Load(const std::string& unitId, Format format);
  void FinishLoad(const std::string& unitId);
  void PayFor(const AdInfo& info, const HouseAd& ad);

  void ShowVideo(const std::string& unitId, const std::string& placement);
  void TickVideo();
  void EndVideo(bool wasWatched);

  void SetBannerWanted(bool isWanted);
  void DrawBanner();
  /// Puts the loaded ad into the strip that is up, as a refresh does, or draws the strip.
  void ShowBannerAd();
  const SpritePtr& IconOf(const HouseAd& ad) const;
  void TickBanner();

  HouseAds houseAds;
  ConsentGeography geography;
  bool isInitialized = false;
  std::map<std::string, Unit> units;
  EventData described;

  std::optional<Video> video;
  VideoAdView videoParts;
  OverlayView videoView;
  Banner banner;
  OverlayView bannerView;
  OverlayView consentView;
  OverlayView debuggerView;
};

}  // namespace peel
