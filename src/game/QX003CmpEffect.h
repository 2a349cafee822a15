#pragma once
// The show of a made skewer: a burst, a star spinning over the skewer, and the skewer flying to
// the customer being served. 3.9 s in all; then the callback runs and the effect destroys itself.
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

namespace game {

class QX003CmpEffect : public platform::Behaviour<QX003CmpEffect> {
 public:
  platform::Ref<platform::SceneObject> stars;
  platform::Ref<platform::Image> startImg;
  platform::Ref<platform::Image> qiuImg;
  platform::Ref<platform::SceneObject> sizeTF;
  platform::Ref<platform::SceneObject> resultTF;
  std::vector<platform::Ref<platform::Image>> resultListImgs;
  void DeclareReferences(platform::ReferenceList& refs) const override;
  platform::Vec3 endPos;
  std::function<void()> callBack;

  void OnRePlay(platform::Vec3 pos, std::function<void()> action);

 private:
  void OnStenEvent();
  void OnNextStepEvent02();
  void OnWaitEvent();
  void OnCmpEvent();
  platform::Tween Fly();
};

}  // namespace game
