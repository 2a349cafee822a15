#pragma once
// The start screen. The game manager shows and hides it; its content comes with the screens.
#include "screens/QX03UIBase.h"

namespace screens {

class QX03StartPanel : public Panel<QX03StartPanel> {};

}  // namespace screens
