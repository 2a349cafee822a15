#pragma once
// The rules. The game manager shows it; its pictures and text come with the screens.
#include "screens/QX03UIBase.h"

namespace screens {

class QX03HelpPanel : public Panel<QX03HelpPanel> {};

}  // namespace screens
