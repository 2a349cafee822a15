#pragma once
// The screens around the board in the game scene "MainQX03": each builder makes a panel's scene
// objects under the canvas, with its art and button wiring, hidden unless said otherwise, and
// returns the panel. Canvas positions are offsets from the canvas centre, like the board's.
#include "platform/core/SceneObject.h"

namespace game {
class QX03GamePanel;
class QX03Manager;
}  // namespace game
namespace screens {
class QX03StartPanel;
class QX03ChooseDiffPanel;
class QX03HelpPanel;
class QX03ResultPanel;
class QX03NovicePanel;
}  // namespace screens

namespace startup {

// Title, start, help, the sound pair and setting; the one panel active when the scene loads.
screens::QX03StartPanel* BuildStartPanel(platform::SceneObject* canvas);
// The seven entries, Easy … Hard then the endless three, and the close button.
screens::QX03ChooseDiffPanel* BuildChooseDiffPanel(platform::SceneObject* canvas);
// The rules picture in both languages, the rules text and the close button.
screens::QX03HelpPanel* BuildHelpPanel(platform::SceneObject* canvas);
// A full-screen blocker over the board, the title, the points and the three ways on.
screens::QX03ResultPanel* BuildResultPanel(platform::SceneObject* canvas);
// The tutorial's hints, each pointing at what it explains on `board` (MainQX03Tutorial.cpp).
screens::QX03NovicePanel* BuildNovicePanel(platform::SceneObject* canvas, const game::QX03GamePanel& board);

// Every panel above in draw order (start, selection, tutorial, result, help, then the settings
// and the statistics, SettingsScenes.cpp) and set on the hub and the panels that open them;
// build it after the board and before the message box.
void BuildScreens(platform::SceneObject* canvas, game::QX03Manager& hub);

}  // namespace startup
