#pragma once

#include <string>
#include <vector>

#include "core/framework/singleton.h"
#include "core/widgets/windows/window.h"

namespace peel {

/// Loads windows by name and stacks each above the last. Requests are queued, and carried out in
/// order after the frame's updates.
class WindowManager : public Quov::Singleton<WindowManager> {
 public:
  static constexpr int StackDefaultMinValue = 101;

  /// From the template "UI/Window/`windowName`". Nothing happens when there is none, or when it is
  /// marked as a singleton and is loaded already.
  static void LoadWindow(std::string windowName, Callback<Window&> callback = {});
  /// Calls back just before the window is destroyed. One that was not loaded here is left alone.
  static void UnloadWindow(Ref<Window> window, Callback<Window&> callback = {});

  /// An order above every window on the stack.
  static int GetHighestSortOrder();

 private:
  /// Loads `windowName`, or unloads `window` when that is empty.
  struct Request {
    std::string windowName;
    Ref<Window> window;
    Callback<Window&> completeCallback;
  };

  void LateUpdate() override;
  void Load(const Request& request);
  void Unload(const Request& request);
  bool IsLoaded(const std::string& windowName) const;

  std::vector<Request> windowsToBeProcessed;
  std::vector<Ref<Window>> listOfWindow;
  int counter = 0;
};

/// Base of a window that others reach through `T::Instance()`. A second one is unloaded again.
template <class T>
class WindowSingleton : public Window {
 public:
  static Ref<T> Instance() { return instance; }

 private:
  void BeforeWake() final {
    if (instance) return WindowManager::UnloadWindow(this);
    instance = static_cast<T*>(this);
  }

  static inline Ref<T> instance;
};

}  // namespace peel
