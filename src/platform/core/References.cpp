/*
 * Walks a scene subtree and gathers the references that its live components declare but find
 * unset.
 */
#include "platform/core/References.h"

#include <typeinfo>

#include "platform/core/SceneObject.h"
#include "platform/core/TypeName.h"

namespace platform {
namespace {
// An object's own components are reported before its children, which keeps hierarchy order. typeid
// on the dereferenced component yields its derived class.
void Collect(const SceneObject& object, std::vector<std::string>& out) {
  for (const auto& component : object.components()) {
    if (!component->IsAlive()) continue;
    ReferenceList refs;
    component->DeclareReferences(refs);
    for (const std::string& member : refs.unset())
      out.push_back(object.Path() + ": " + SimpleTypeName(typeid(*component)) + "." + member);
  }
  for (const auto& child : object.children()) Collect(*child, out);
}
}  // namespace

std::vector<std::string> UnsetReferences(const SceneObject& root) {
  std::vector<std::string> out;
  Collect(root, out);
  return out;
}

}  // namespace platform
