#pragma once
// The driver's `replay FILE`: plays a recorded game (the replays folder's form) through the
// rules to its end and shows where it ended on the board, then answers
// {"ok":true,"moves":N,"score":S,"over":B}. `skewers --replay FILE` runs it headless and prints
// the final `state`.
namespace startup {

void RegisterReplayCommand();

}  // namespace startup
