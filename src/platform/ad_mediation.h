#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ambient.h"
#include "engine/base/callback.h"
#include "engine/base/signal.h"

namespace peel {

/// What the mediation service says about one ad. The unit id tells which kind of ad it is.
struct AdInfo {
  std::string unitId;
  std::string placement;
  std::string networkName;
  std::string format;
  double revenue = 0;  ///< US dollars
};

struct AdError {
  int code = 0;
  std::string message;
};

enum class BannerPosition { TopCenter, BottomCenter };
enum class ConsentGeography { Unknown, Gdpr, Other };

/// Loads and shows video ads and the banner. An app-open ad is an interstitial of its own unit.
class AdMediation : public Ambient<AdMediation> {
 public:
  virtual ~AdMediation() = default;

  /// The service's name, for analytics.
  virtual std::string PlatformName() const = 0;
  /// How the attribution service knows this one as a source of revenue.
  virtual std::string AttributionSource() const = 0;

  virtual std::string Version() const = 0;
  /// The version of each mediated network's adapter, by its name.
  virtual std::map<std::string, std::string> AdapterVersions() const = 0;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetVerboseLogging(bool verbose) = 0;
  virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
  /// Starts the service; onInitialized follows on a later frame.
  virtual void Initialize(const std::vector<std::string>& unitIds) = 0;
  virtual bool IsInitialized() const = 0;

  /// Sets a parameter that travels with every request for the unit.
  virtual void SetUnitExtraParameter(const std::string& unitId, const std::string& key,
                                     const std::string& value) = 0;
  /// Sets a parameter that stays on the device, such as a header-bidding answer.
  virtual void SetUnitLocalExtraParameter(const std::string& unitId, const std::string& key,
                                          const std::string& value) = 0;

  virtual void LoadInterstitial(const std::string& unitId) = 0;
  virtual bool IsInterstitialReady(const std::string& unitId) const = 0;
  virtual void ShowInterstitial(const std::string& unitId, const std::string& placement) = 0;

  virtual void LoadRewarded(const std::string& unitId) = 0;
  virtual bool IsRewardedReady(const std::string& unitId) const = 0;
  virtual void ShowRewarded(const std::string& unitId, const std::string& placement) = 0;

  /// Creates the banner hidden; from then on it loads and refreshes itself.
  virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
  virtual void SetBannerPlacement(const std::string& unitId, const std::string& placement) = 0;
  /// The width is in density-independent units; a negative one means the whole screen.
  virtual void SetBannerWidth(const std::string& unitId, float width) = 0;
  virtual void ShowBanner(const std::string& unitId) = 0;
  virtual void HideBanner(const std::string& unitId) = 0;
  virtual void StartBannerAutoRefresh(const std::string& unitId) = 0;
  virtual void StopBannerAutoRefresh(const std::string& unitId) = 0;
  /// The height of a banner of that width, both in density-independent units.
  virtual float AdaptiveBannerHeight(float width) const = 0;
  /// Screen pixels per density-independent unit.
  virtual float ScreenDensity() const = 0;

  virtual ConsentGeography GetConsentGeography() const = 0;
  /// Lets the player review their consent; answers when the form has closed or could not open.
  virtual void ShowConsentFlow(Callback<const std::optional<AdError>&> onClosed) = 0;
  virtual void ShowMediationDebugger() = 0;

  Signal<> onInitialized;
  Signal<const AdInfo&> onLoaded;
  Signal<const AdInfo&, const AdError&> onLoadFailed;
  Signal<const AdInfo&> onDisplayed;
  Signal<const AdInfo&, const AdError&> onDisplayFailed;
  Signal<const AdInfo&> onClicked;
  Signal<const AdInfo&> onRevenuePaid;
  /// Raised before onHidden, and only for a rewarded video watched to its end.
  Signal<const AdInfo&> onRewardReceived;
  Signal<const AdInfo&> onHidden;
};

}  // namespace peel
