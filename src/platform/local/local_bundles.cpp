#include "platform/local/local_bundles.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace peel {
namespace {

constexpr const char* Folder = "bundles";
constexpr int StepsPerTransfer = 10;
constexpr double OkTransferSeconds = 0.4;
constexpr double SlowTransferSeconds = 12;
/// A transfer ends with a file being written, and a frame has time for only one of those.
constexpr double SecondsBetweenEnds = 0.1;

std::string SourcePath(const std::string& address) {
  return Files::Get().ContentPath(JoinPath(Folder, BundleFileName(address)));
}

}  // namespace

void LocalBundles::GetDownloadSize(const std::string& address,
                                   Callback<std::optional<uint64_t>> onSize) {
  if (IsCached(address)) {
    // The device knows this without asking anyone.
    After(0, [onSize] { onSize(0); });
    return;
  }
  const bool canAsk = !IsFailing() && IsSafeBundleName(address);
  const uint64_t size = canAsk ? Files::Get().SizeOf(SourcePath(address)) : 0;
  Answer(std::move(onSize), size > 0 ? std::optional(size) : std::nullopt);
}

void LocalBundles::Download(const std::string& address, Callback<float> onProgress,
                            Callback<bool> onDone) {
  if (IsCached(address)) {
    After(0, [onDone] { onDone(true); });
    return;
  }
  const double now = Clock::Get().RealTime();
  const double queuedEnd = std::max(now + OkTransferSeconds, busyUntil + SecondsBetweenEnds);
  busyUntil = queuedEnd;
  const double seconds = queuedEnd - now + (IsSlow() ? SlowTransferSeconds : 0);
  Advance({address, seconds / StepsPerTransfer, 0, std::move(onProgress), std::move(onDone)});
}

void LocalBundles::Advance(Transfer transfer) {
  const double seconds = transfer.secondsPerStep;
  After(seconds, [this, transfer = std::move(transfer)]() mutable {
    if (IsFailing()) return transfer.onDone(false);
    transfer.onProgress(static_cast<float>(++transfer.stepsDone) / StepsPerTransfer);
    if (transfer.stepsDone < StepsPerTransfer) return Advance(std::move(transfer));
    transfer.onDone(TryFetch(transfer.address));
  });
}

void LocalBundles::ClearCache(const std::string& address, Callback<bool> onCleared) {
  bool isCleared = true;
  try {
    Files::Get().Remove(CachePath(address));
    Record("clear", {{"address", address}});
  } catch (const std::runtime_error& error) {
    LogError("{}", error.what());
    isCleared = false;
  }
  After(0, [onCleared, isCleared] { onCleared(isCleared); });
}

Bundle LocalBundles::Load(const std::string& address) {
  if (IsCached(address)) {
    try {
      return Bundle::Parse(Files::Get().Read(CachePath(address)));
    } catch (const std::runtime_error& error) {
      LogError("The cached copy of {} is of no use: {}", address, error.what());
      ClearCache(address, {});
    }
  }
  return Fetch(address);
}

std::string LocalBundles::CachePath(const std::string& address) const {
  return context.DevicePath(JoinPath(Folder, BundleFileName(address)));
}

bool LocalBundles::IsCached(const std::string& address) const {
  return IsSafeBundleName(address) && Files::Get().Has(CachePath(address));
}

Bundle LocalBundles::Fetch(const std::string& address) {
  if (IsFailing()) throw BundleError("Cannot reach the host of " + address);
  try {
    std::string bytes = Files::Get().Read(SourcePath(address));
    if (Mode() == "corrupt") bytes.resize(bytes.size() / 2);
    Bundle bundle = Bundle::Parse(bytes);
    Files::Get().Write(CachePath(address), bytes);
    Record("download", {{"address", address}, {"bytes", bytes.size()}});
    return bundle;
  } catch (const FileError& error) {
    throw BundleError(error.what());
  }
}

bool LocalBundles::TryFetch(const std::string& address) {
  try {
    if (!IsCached(address)) Fetch(address);
    return true;
  } catch (const BundleError& error) {
    LogError("Cannot download {}: {}", address, error.what());
    return false;
  }
}

}  // namespace peel
