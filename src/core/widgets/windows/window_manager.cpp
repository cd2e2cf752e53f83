/*
 * Queues requests to load and unload windows and carries them out in LateUpdate, in the order they
 * came. A load builds the window from its template, stacks it above those listed and adds it to
 * the list, from which the next free order is worked out. Requests made by a callback join the
 * same queue and are handled in the same pass.
 */
#include "core/widgets/windows/window_manager.h"

#include "engine/scene/templates.h"
#include "engine/scene/world.h"

namespace peel {

void WindowManager::LoadWindow(std::string windowName, Callback<Window&> callback) {
  Instance()->windowsToBeProcessed.push_back({std::move(windowName), nullptr, std::move(callback)});
}

void WindowManager::UnloadWindow(Ref<Window> window, Callback<Window&> callback) {
  Instance()->windowsToBeProcessed.push_back({{}, window, std::move(callback)});
}

int WindowManager::GetHighestSortOrder() {
  int highest = StackDefaultMinValue;
  for (const Ref<Window>& window : Instance()->listOfWindow) {
    if (window) highest = std::max(highest, window->HighestSortOrder());
  }
  return highest;
}

void WindowManager::LateUpdate() {
  // One at a time, since a request may queue others.
  while (!windowsToBeProcessed.empty()) {
    const Request request = std::move(windowsToBeProcessed.front());
    windowsToBeProcessed.erase(windowsToBeProcessed.begin());
    // Windows destroyed elsewhere leave empty references, which IsLoaded would follow.
    std::erase(listOfWindow, Ref<Window>());
    // An empty name is what marks a request to unload.
    request.windowName.empty() ? Unload(request) : Load(request);
  }
}

void WindowManager::Load(const Request& request) {
  const Template recipe = Templates::Get().Find("UI/Window/" + request.windowName);
  // An unknown name ends the request without calling back.
  if (!recipe) return;

  Ref<Window> window;
  {
    // A marker shows only once the window is built, but a refused one must never wake.
    const World::Batch batch;
    Node& node = Instantiate(recipe, World::Get().ActiveScene(), request.windowName);
    // The new window is not listed yet, so a match means another one of that name.
    if (node.Find<WindowSingletonMarker>() && IsLoaded(request.windowName)) {
      return node.DestroyNow();
    }
    window = node.Get<Window>();
    window->Initialize(counter++);
    window->SetSortingOrder(GetHighestSortOrder());
    listOfWindow.push_back(window);
  }
  // Called after the batch has ended, by which time the window may already be gone.
  if (window) request.completeCallback(*window);
}

void WindowManager::Unload(const Request& request) {
  // A window that is not listed, such as one unloaded twice, is neither destroyed nor reported.
  if (std::erase(listOfWindow, request.window) == 0) return;
  request.window->GetNode().Destroy();
  request.completeCallback(*request.window);
}

bool WindowManager::IsLoaded(const std::string& windowName) const {
  return std::ranges::any_of(listOfWindow, [&](const Ref<Window>& window) {
    return window->GetNode().Name() == windowName;
  });
}

}  // namespace peel
