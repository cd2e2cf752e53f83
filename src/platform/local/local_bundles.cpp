#include "platform/local/local_bundles.h"

#include <algorithm>
#include <chrono>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/render/gpu/texture_memory.h"

namespace peel {
namespace {

constexpr const char* Folder = "bundles";
constexpr int StepsPerTransfer = 10;
constexpr double OkTransferSeconds = 0.4;
constexpr double SlowTransferSeconds = 12;
/// A transfer ends with a file being written, and a frame has time for only one of those.
constexpr double SecondsBetweenEnds = 0.1;
/// The time given to the thread that checks and writes a transfer. The answer waits for it then if
/// the disk is slower still, so that a run with the same input is the same run.
constexpr double StoreSeconds = 0.1;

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
    Store(std::move(transfer));
  });
}

void LocalBundles::Store(Transfer transfer) {
  AwaitStoring(transfer.address);
  if (IsCached(transfer.address)) return transfer.onDone(true);
  // Only copies go to the thread, which reads and writes the disk and nothing of this stand-in.
  const auto store = [&files = Files::Get(), source = SourcePath(transfer.address),
                      cache = CachePath(transfer.address), isCorrupt = Mode() == "corrupt"] {
    try {
      std::string bytes = files.Read(source);
      if (isCorrupt) bytes.resize(bytes.size() / 2);
      Bundle::Parse(bytes);
      files.Write(cache, bytes);
      return Stored{.bytes = bytes.size()};
    } catch (const std::runtime_error& error) {
      return Stored{.error = error.what()};
    }
  };
  const auto storeAndGiveBack = [store] {
    Stored result = store();
    // The whole bundle was read, parsed and written here, and the heap would keep what that freed.
    ReturnFreedMemory();
    return result;
  };
  const std::shared_future<Stored> stored =
      std::async(std::launch::async, storeAndGiveBack).share();
  storing[transfer.address] = stored;
  After(StoreSeconds, [this, transfer = std::move(transfer), stored] {
    const Stored& result = stored.get();
    // A later transfer of the same bundle may have a thread of its own by now.
    if (const auto entry = storing.find(transfer.address);
        entry != storing.end() &&
        entry->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      storing.erase(entry);
    }
    if (!result.error.empty()) {
      LogError("Cannot download {}: {}", transfer.address, result.error);
      return transfer.onDone(false);
    }
    Record("download", {{"address", transfer.address}, {"bytes", result.bytes}});
    transfer.onDone(true);
  });
}

void LocalBundles::AwaitStoring(const std::string& address) {
  if (const auto entry = storing.find(address); entry != storing.end()) entry->second.wait();
}

void LocalBundles::ClearCache(const std::string& address, Callback<bool> onCleared) {
  AwaitStoring(address);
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
  AwaitStoring(address);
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

}  // namespace peel
