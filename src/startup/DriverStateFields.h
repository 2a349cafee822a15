#pragma once
// The fields the automation driver's `state` answer reports of the game: its panels, board,
// customers, dialogs, sound, the loaded archives and the ads. Each reads null (or an empty list)
// while its part is not in the scene.
namespace startup {

void RegisterDriverStateFields();

}  // namespace startup
