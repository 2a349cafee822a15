#pragma once
// Base of every panel of the game scene. A panel is shown by activating its object and hidden
// by deactivating it; while shown it gets OnStart() then InitLanguage() once before its first
// frame, and OnUpDate() every frame.
#include "platform/core/SceneObject.h"

namespace screens {

class QX03UIBase : public platform::Component {
 public:
  virtual void InitLanguage() {}
  virtual void OnStart() {}
  virtual void OnUpDate() {}
  virtual void OnShow() { gameObject()->SetActive(true); }
  virtual void OnHide() { gameObject()->SetActive(false); }

 protected:
  void onStart() override {
    OnStart();
    InitLanguage();
  }
  void onUpdate() override { OnUpDate(); }
};

// Gives a panel class its copy for templates.
template <class Derived>
class Panel : public QX03UIBase {
 public:
  std::shared_ptr<platform::Component> Clone() const override {
    return std::make_shared<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace screens
