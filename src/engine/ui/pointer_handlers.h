#pragma once

#include "engine/base/faults.h"
#include "engine/ui/pointer.h"

namespace peel {

/// The component as a `Handler`, if it is one and is running.
template <class Handler>
Handler* AsHandler(Component& component) {
  return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Handler* HandlerOn(const Node& node) {
  for (const auto& component : node.Components()) {
    if (Handler* handler = AsHandler<Handler>(*component)) return handler;
  }
  return nullptr;
}

/// The nearest node, from `node` upward, with a handler of one of the kinds; or null.
template <class... Handlers>
Node* NearestWith(Node* node) {
  while (node && !(HandlerOn<Handlers>(*node) || ...)) node = node->Parent();
  return node;
}

/// Calls `method` on each of the node's handlers. A handler may destroy the node, or throw.
template <class Handler, class... Parameters, class... Args>
void SendToHandlers(Ref<Node> node, void (Handler::*method)(Parameters...), const Args&... args) {
  for (size_t i = 0; node && i < node->Components().size(); ++i) {
    if (Handler* handler = AsHandler<Handler>(*node->Components()[i])) {
      Guarded("a pointer event", [&] { (handler->*method)(args...); });
    }
  }
}

}  // namespace peel
