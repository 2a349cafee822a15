#pragma once
// The difficulty selection. The game manager shows and hides it; its entries come with the screens.
#include "screens/QX03UIBase.h"

namespace screens {

class QX03ChooseDiffPanel : public Panel<QX03ChooseDiffPanel> {};

}  // namespace screens
