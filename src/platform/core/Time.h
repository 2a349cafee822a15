#pragma once
// Game time as the frame loop sees it. Game time advances by the frame's delta (at most 0.1 s)
// and stands still while the application is paused.
namespace platform {

struct Time {
  static constexpr double kFixedDeltaTime = 0.02;
  static constexpr double kMaxDeltaTime = 0.1;
  static constexpr double kHeadlessDeltaTime = 1.0 / 60.0;

  static float time() { return static_cast<float>(time_); }
  static double timeAsDouble() { return time_; }
  static float deltaTime() { return static_cast<float>(delta_); }
  static float fixedDeltaTime() { return static_cast<float>(kFixedDeltaTime); }
  static long frameCount() { return frame_; }

 private:
  friend class World;
  static inline double time_ = 0;
  static inline double delta_ = 0;
  static inline long frame_ = 0;
};

}  // namespace platform
