#pragma once
// Behaviour of the stand-in ad networks. No real ad SDK runs on these machines, so both networks
// are simulated here, with the timing and the failures the game must cope with:
//   ok    initialisation and loading complete after the completion delay (at most 1 s)
//   slow  they complete after 10 s
//   fail  initialisation completes, every load and every show fails
//   off   nothing ever becomes ready
// Chosen by `--ads MODE`; tests set it directly.
#include <string>

namespace platform::adnet {

enum class AdNetworkMode { Ok, Slow, Fail, Off };

// Parses "ok" | "slow" | "fail" | "off"; anything else logs an error and keeps the mode.
bool SetAdNetworkMode(const std::string& mode);
void SetAdNetworkMode(AdNetworkMode mode);
AdNetworkMode GetAdNetworkMode();

// The delay of the ok mode (clamped to 0 … 1 s); slow mode always takes 10 s.
void SetCompletionDelay(float seconds);
// Seconds until an initialisation or a load started now completes in the current mode.
float CompletionDelay();

// Whether a house-ad card is on screen, and how many were shown since start (driver state).
bool HouseAdShowing();
int HouseAdShows();

// Back to the state at program start: ok mode, default delay, both networks uninitialised,
// no card counted (tests).
void ResetAdNetworks();

}  // namespace platform::adnet
