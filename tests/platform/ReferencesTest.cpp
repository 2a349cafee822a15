// The scene check reads the references each component declares, on every object of a subtree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/References.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

class Needy : public Behaviour<Needy> {
 public:
  Ref<SceneObject> target;
  std::vector<Ref<SceneObject>> list;
  Ref<SceneObject> optional;  // not declared: never reported
  void DeclareReferences(ReferenceList& refs) const override {
    refs.Need("target", target);
    refs.Need("list", list);
  }
};

using ReferencesTest = testing_support::WorldTest;

// An inactive template is checked as a live object is; an empty list, a list entry whose target
// was destroyed and a plain unset reference are each named by object path, class and member.
TEST_F(ReferencesTest, EveryUnsetDeclaredReferenceIsNamedByPathAndMember) {
  SceneObject* canvas = world().CreateObject("Canvas");
  SceneObject* gone = world().CreateObject("Gone", canvas);
  SceneObject* kept = world().CreateObject("Kept", canvas);

  SceneObject* shelf = world().CreateObject("Shelf", canvas);
  shelf->SetActive(false);
  world().CreateObject("Template", shelf)->AddComponent<Needy>();  // nothing set

  auto* live = world().CreateObject("Live", canvas)->AddComponent<Needy>();
  live->target = Ref<SceneObject>(kept);
  live->list = {Ref<SceneObject>(kept), Ref<SceneObject>(gone)};
  world().Destroy(gone);

  auto* whole = world().CreateObject("Whole", canvas)->AddComponent<Needy>();
  whole->target = Ref<SceneObject>(kept);
  whole->list = {Ref<SceneObject>(kept)};

  EXPECT_EQ(UnsetReferences(*canvas), (std::vector<std::string>{
                                          "Canvas/Shelf/Template: Needy.target",
                                          "Canvas/Shelf/Template: Needy.list (empty)",
                                          "Canvas/Live: Needy.list[1]",
                                      }));
  EXPECT_TRUE(UnsetReferences(*whole->gameObject()).empty());
}

}  // namespace
