#include "game/HudText.h"

namespace game {
namespace {
bool large_ = false;
int generation_ = 0;  // bumps with every change, so each label resizes once
}  // namespace

HudSize HudText::SizeOf(HudRole role, bool large) {
  HudSize s{36, 36};
  switch (role) {
    case HudRole::Caption: s = {36, 36}; break;
    case HudRole::Badge: s = {52, 52}; break;
    case HudRole::ShadowCount: s = {52, 52}; break;
    case HudRole::Remark: s = {38, 36}; break;
    case HudRole::HintCount: s = {38, 38}; break;
    case HudRole::HintTip: s = {42, 42}; break;
    case HudRole::Patience: s = {36, 36}; break;
  }
  // One step is an eighth larger: enough to see, small enough to keep within the art.
  if (large) s = {s.size + s.size / 8, s.smallest + s.smallest / 8};
  return s;
}

void HudText::SetLargeText(bool large) {
  if (large == large_) return;
  large_ = large;
  ++generation_;
}

bool HudText::LargeText() { return large_; }

HudText* HudText::Apply(platform::Label* label, HudRole role) {
  auto* text = label->gameObject()->AddComponent<HudText>();
  text->role = role;
  text->Resize();
  return text;
}

void HudText::onUpdate() {
  if (appliedFor_ != generation_) Resize();
}

void HudText::Resize() {
  appliedFor_ = generation_;
  auto* label = gameObject()->GetComponent<platform::Label>();
  if (!label) return;
  const HudSize s = SizeOf(role, large_);
  label->fontSize = s.size;
  label->minFontSize = s.smallest < s.size ? s.smallest : 0;
}

}  // namespace game
