#pragma once

#include <memory>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/node.h"

namespace peel {

/// Starts a set of modules and reports how far they have come together.
class EzLauncher : public Component {
 public:
  /// Something that takes a while to come up.
  class Module {
   public:
    virtual ~Module() = default;
    /// `host` outlives every scene.
    virtual void Launch(Node& host) = 0;
    /// From 0 to exactly 1.
    virtual float GetProgress() const = 0;
  };
  using Modules = std::vector<std::shared_ptr<Module>>;

  /// Launches the modules in order. `onProgress` hears their mean progress every frame until it
  /// is 1; with no modules it hears nothing.
  static void Launch(Modules launchers, Callback<float> onProgress);

  /// The sum of the modules' progress at the last update, and the sum at which they are all done.
  static float CurrentProgress() { return instance ? instance->currentProgress : 0; }
  static int TotalProgress() { return instance ? static_cast<int>(instance->launchers.size()) : 0; }

 private:
  void Update() override;

  static inline Ref<EzLauncher> instance;
  Modules launchers;
  Callback<float> onProgress;
  float currentProgress = 0;
  bool isCompleted = false;
};

}  // namespace peel
