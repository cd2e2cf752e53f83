/*
 * Checks the bundle format and the service that downloads, caches and loads bundles. Each service
 * test starts with one bundle in the content folder, and a download copies it into the device
 * folder, from which Load reads. Network, bundle and disk failures are switched on in turn to show
 * that a copy is either whole or not used.
 */
#include "platform/bundle.h"

#include "engine/render/gpu/texture_memory.h"
#include "platform/bundle_service.h"
#include "support/services_test.h"

namespace peel {
namespace {

Bundle SampleBundle() {
  Bundle bundle;
  bundle.Add("book.json", "{}");
  // The length is given because the text starts with a zero byte, where a plain C string would
  // end.
  bundle.Add("art/page 1.bin", std::string("\0\xFF", 2));
  return bundle;
}

TEST(Bundle, RoundTripsAndRefusesEveryFlippedOrMissingByte) {
  const std::string file = SampleBundle().Serialize();
  EXPECT_EQ(Bundle::Parse(file).Entries(), SampleBundle().Entries());

  // Flips one bit in each byte in turn, and also cuts the file at every length from 0 to one short
  // of the whole.
  for (size_t i = 0; i < file.size(); ++i) {
    std::string flipped = file;
    flipped[i] ^= 0x10;
    EXPECT_THROW(Bundle::Parse(flipped), BundleError) << i;
    EXPECT_THROW(Bundle::Parse(file.substr(0, i)), BundleError) << i;
  }
}

TEST(Bundle, RefusesNamesThatCouldLeaveAFolder) {
  for (const char* name : {"", "/etc/passwd", "../save.dat", "a/../../b", "a//b", "a\\b", "a/"}) {
    EXPECT_THROW(Bundle().Add(name, ""), BundleError) << name;
    EXPECT_THROW(BundleFileName(name), BundleError) << name;
  }
}

class LocalBundlesTest : public ServicesTest {
 protected:
  // The base and the members are constructed before this body, so the folder and the disk are
  // ready for the write.
  LocalBundlesTest() {
    files.Write(folder.Path("content/bundles/Items/farm.bundle"), SampleBundle().Serialize());
  }

  std::optional<uint64_t> Size(const std::string& address) {
    return AnswerOf<std::optional<uint64_t>>(
        [&](auto done) { BundleService::Get().GetDownloadSize(address, done); });
  }
  bool Download(Callback<float> onProgress = {}) {
    return AnswerOf<bool>(
        [&](auto done) { BundleService::Get().Download(Farm, onProgress, done); });
  }

  static constexpr const char* Farm = "Items/farm";
  Files ownContent{{.content = folder.Path("content"), .data = folder.Path("device")}};
};

TEST_F(LocalBundlesTest, DownloadsIntoACacheThatWorksOfflineUntilCleared) {
  EXPECT_EQ(Size(Farm), SampleBundle().Serialize().size());
  EXPECT_EQ(Size("Items/none"), std::nullopt);
  // This path leads back to the bundle that does exist, so an empty answer means the name was
  // refused, not that the file was missing.
  EXPECT_EQ(Size("../bundles/Items/farm"), std::nullopt);

  std::vector<float> progress;
  const int returns = FreedMemoryReturns();
  EXPECT_TRUE(Download(Callback<float>::Unowned([&](float p) { progress.push_back(p); })));
  // The thread that read, checked and wrote the whole file has the heap give back what it freed.
  EXPECT_EQ(FreedMemoryReturns(), returns + 1);
  ASSERT_GT(progress.size(), 2u);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(progress.back(), 1);

  Relaunch();
  services->SetMode("network", "fail");
  // Zero means that nothing is left to fetch. With the network failing, both this and the load
  // have to come from the cache.
  EXPECT_EQ(Size(Farm), 0u);
  EXPECT_EQ(BundleService::Get().Load(Farm).At("book.json"), "{}");

  EXPECT_TRUE(AnswerOf<bool>([](auto done) { BundleService::Get().ClearCache(Farm, done); }));
  // With the cache gone and the network still down the size is unknown, which is not the same as
  // 0.
  EXPECT_EQ(Size(Farm), std::nullopt);
  EXPECT_FALSE(Download());
  EXPECT_THROW(BundleService::Get().Load(Farm), BundleError);
}

TEST_F(LocalBundlesTest, NeverUsesADamagedCopy) {
  const std::string cached = folder.Path("device/bundles/Items/farm.bundle");
  services->SetMode("bundles", "corrupt");
  EXPECT_FALSE(Download());
  EXPECT_FALSE(files.Has(cached));

  services->SetMode("bundles", "ok");
  // Plants a broken cached file. Instantiating must replace it with a good copy, which the last
  // comparison of the two files shows.
  files.Write(cached, "rot");
  BundleService::Get().SetTemplateReader([](const std::string&, Bundle bundle) -> Template {
    // The text is copied into the template, because the bundle is gone once the reader returns.
    // The tag then reveals which content was used.
    return [text = bundle.At("book.json")](Node& node) { node.SetTag(text); };
  });
  EXPECT_EQ(BundleService::Get().InstantiateNow(Farm, scene).Tag(), "{}");
  EXPECT_EQ(files.Read(cached), SampleBundle().Serialize());

  const auto instantiate = [&](const char* address) {
    return AnswerOf<Ref<Node>>(
        [&](auto done) { BundleService::Get().Instantiate(address, scene, done); });
  };
  EXPECT_EQ(instantiate(Farm)->Name(), "farm");
  EXPECT_FALSE(instantiate("Items/none"));
}

/// A disk whose writes into the device's bundles fail at one step, as a full disk or a kill would.
struct FailingDisk : Files {
  using Files::Files;
  // Throws before the chosen step happens, and only for paths under the device's bundles, so other
  // writes go through.
  void BeforeStep(Step step, const std::string& path) override {
    if (step == failing && path.find("device/bundles") != path.npos) {
      throw FileError("Cannot write " + path + ": No space left on device");
    }
  }
  std::optional<Step> failing;
};

TEST_F(LocalBundlesTest, ADownloadIsAnsweredOnlyOnceItsWholeFileIsCached) {
  const std::string cached = folder.Path("device/bundles/Items/farm.bundle");
  FailingDisk disk({.content = folder.Path("content"), .data = folder.Path("device")});
  // Fails once while writing and once while renaming. The empty listing shows that neither leaves
  // a partial file behind.
  for (const Files::Step step : {Files::Step::Write, Files::Step::Rename}) {
    disk.failing = step;
    EXPECT_FALSE(Download());
    EXPECT_EQ(disk.List(folder.Path("device/bundles/Items")), std::vector<std::string>{});
    EXPECT_THROW(BundleService::Get().Load(Farm), BundleError);
  }

  // An empty optional equals no step, so the disk works from here on.
  disk.failing.reset();
  const size_t downloads = Journaled("bundles", "download").size();
  float progress = 0;
  bool isAnswered = false;
  // Both callbacks refer to local variables, so the download has to finish before this test
  // returns.
  BundleService::Get().Download(Farm,
                                Callback<float>::Unowned([&](float value) { progress = value; }),
                                Callback<bool>::Unowned([&](bool isCached) {
                                  EXPECT_TRUE(isCached);
                                  EXPECT_EQ(files.Read(cached), SampleBundle().Serialize());
                                  isAnswered = true;
                                }));
  // Progress reaches 1 before the answer comes, and this loop stops in that gap. The limit of 600
  // frames keeps a stuck download from hanging the test.
  for (int frame = 0; progress < 1 && frame < 600; ++frame) RunFrames();
  // Opening the book while the file is being written waits for it rather than writing another.
  EXPECT_FALSE(isAnswered);
  EXPECT_EQ(BundleService::Get().Load(Farm).At("book.json"), "{}");
  RunSeconds(1);
  EXPECT_TRUE(isAnswered);
  EXPECT_EQ(Journaled("bundles", "download").size(), downloads + 1);
}

}  // namespace
}  // namespace peel
