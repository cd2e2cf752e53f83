/*
 * Turns a bundle into nodes under a parent: what Load returns goes through the template reader,
 * and the template is instantiated. The callback form downloads first, then takes the same path.
 */
#include "platform/bundle_service.h"

#include "engine/base/log.h"

namespace peel {

Node& BundleService::InstantiateNow(const std::string& address, Node& parent) {
  if (!templateReader) throw BundleError("Nothing can read the bundle " + address);
  // Without a slash, npos + 1 wraps to 0 and the whole address is the name; "Items/farm" gives
  // "farm".
  const std::string name = address.substr(address.find_last_of('/') + 1);
  return peel::Instantiate(templateReader(address, Load(address)), parent, name);
}

void BundleService::Instantiate(const std::string& address, Ref<Node> parent,
                                Callback<Ref<Node>> onDone) {
  // A service never answers once it has gone, so `this` needs no owner.
  Download(address, {}, Callback<bool>::Unowned([this, address, parent, onDone](bool isCached) {
             Ref<Node> instance;
             try {
               if (isCached && parent) instance = InstantiateNow(address, *parent);
             } catch (const std::runtime_error& error) {
               LogError("Cannot instantiate {}: {}", address, error.what());
             }
             // Stands outside the try, so a caught failure is answered too, with an empty handle.
             onDone(instance);
           }));
}

}  // namespace peel
