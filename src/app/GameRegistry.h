#pragma once
// The one list of what the game adds to the platform by name: its scenes and the fields of the
// automation driver's `state` answer. app::Run calls it first; tests that build scenes without
// running the program call it from their fixtures. Calling it again changes nothing.
namespace app {

void RegisterGame();

}  // namespace app
