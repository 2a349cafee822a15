#pragma once
// The animated company logo of the boot scene. The images pop in one after another; then the
// star shows up at the left, hops to the right while spinning, tilts and straightens, makes one
// high hop to its resting place and lands with a squash. Half a second after the end endAction
// is raised; a splash still on screen 121 frames after the end plays again.
//
// Every duration is a fraction of maxTime (5 s gives the timings the art was made for), except
// the fixed 0.5 s delays of the tilt and of the end event. Each phase starts from the completion
// of the one before it.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"

namespace startup {

class Logo : public platform::Behaviour<Logo> {
 public:
  static constexpr float kRestScale = 0.683f;
  static constexpr int kReplayFrames = 121;

  // Set up in the scene.
  std::function<void()> endAction;
  std::vector<platform::Ref<platform::Image>> imgList;
  platform::Ref<platform::Image> starImg;
  platform::Ref<platform::Image> nameMaskImg;
  platform::Ref<platform::Label> companyNameTxt;
  void DeclareReferences(platform::ReferenceList& refs) const override;
  std::string companyName;    // Chinese systems
  std::string companyNameEn;  // every other system
  platform::Vec3 starPos{49, 151, 0};
  float maxTime = 5;

  bool IsEnd = false;
  int rePlayNum = 0;

  void onStart() override;
  void onUpdate() override;

  // The phases, in order.
  void RePlay();
  void Reste();
  void StartAnimation();
  void OnImageCmp();
  void OnStarTextCmp();
  void OnStarAnimation();
  void OnStarAn01();
  void OnStarAn02();
  void OnStarAn03();
  void End();
  void Hide();

 private:
  void ShowCompanyName();
  // A completion callback that runs `phase` while this component lives.
  std::function<void()> Then(void (Logo::*phase)());
  platform::SceneObject* Star() const;
};

}  // namespace startup
