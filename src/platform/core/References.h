#pragma once
// The references a component needs its scene builder to set. The component declares the
// override beside those members in its header and names each one on a line of its own in its
// .cpp, where the targets' classes are complete (reading a Ref needs them):
//
//   void QX03PlayerItem::DeclareReferences(platform::ReferenceList& refs) const {
//     refs.Need("headImg", headImg);
//     refs.Need("resultListImgs", resultListImgs);  // a list: not empty, and every entry set
//   }
//
// The scene check asks every component of a built scene, inactive templates included, so the
// components can use their references without guards.
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

class ReferenceList {
 public:
  template <class T>
  void Need(const char* name, const Ref<T>& ref) {
    if (!ref) unset_.emplace_back(name);
  }
  template <class T>
  void Need(const char* name, const std::vector<Ref<T>>& list) {
    if (list.empty()) unset_.push_back(std::string(name) + " (empty)");
    for (size_t i = 0; i < list.size(); ++i)
      if (!list[i]) unset_.push_back(std::string(name) + "[" + std::to_string(i) + "]");
  }
  // The members found unset, by the names they were declared with.
  const std::vector<std::string>& unset() const { return unset_; }

 private:
  std::vector<std::string> unset_;
};

// Every declared reference left unset in the subtree of `root` (inactive objects included), as
// "object path: Class.member", in the order of the hierarchy.
std::vector<std::string> UnsetReferences(const SceneObject& root);

}  // namespace platform
