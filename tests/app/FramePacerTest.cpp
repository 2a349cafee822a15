// Frame pacing: vsync is trusted while presents wait for it at 60 Hz; once they keep coming back
// at once, or faster than 60 a second, the pacer limits the loop to 60 frames a second itself,
// on a fixed grid.
#include <gtest/gtest.h>

#include "app/FramePacer.h"

using app::FramePacer;

TEST(FramePacerTest, TrustsVsyncOnlyWhilePresentsWait) {
  struct Case {
    const char* what;
    bool vsync;
    double interval;  // seconds between presents
    int presents;
    bool limiting;
  };
  const Case cases[] = {
      {"60 Hz vsync that waits", true, 1.0 / 60, 50, false},
      {"a 144 Hz display", true, 1.0 / 144, 70, true},
      {"a 62.5 Hz virtual display", true, 0.016, 70, true},
      {"a few fast presents", true, 1.0 / 144, 30, false},
      {"a few early presents while a swap chain fills", true, 0.0005, 5, false},
      {"vsync promised, presents return at once", true, 0.0005, 20, true},
      {"no vsync at all", false, 1.0 / 60, 2, true},
  };
  for (const Case& c : cases) {
    FramePacer pacer(c.vsync);
    double now = 100;
    // Every seventh present of a display's pace comes late, as a frame that uploads a texture.
    const bool displayPaced = c.interval > 0.001;
    for (int i = 0; i < c.presents; ++i) pacer.Presented(now += displayPaced && i % 7 == 6 ? 0.02 : c.interval);
    EXPECT_EQ(pacer.limiting(), c.limiting) << c.what;
    const double wait = pacer.WaitBeforeNextFrame(now + 0.002);
    if (c.limiting) {
      EXPECT_GT(wait, 0) << c.what << ": the next frame waits for its slot";
      EXPECT_LE(wait, FramePacer::kFrameSeconds) << c.what;
    } else
      EXPECT_EQ(wait, 0) << c.what;
    EXPECT_EQ(pacer.WaitBeforeNextFrame(now + 1), 0) << c.what << ": a late frame starts at once";
  }
}

TEST(FramePacerTest, TheLimitersFramesStartOnAGridSoWaitsThatEndLateDoNotAddUp) {
  FramePacer pacer(false);
  double now = 50;
  pacer.Presented(now);
  double start = now + pacer.WaitBeforeNextFrame(now);
  for (int frame = 1; frame <= 600; ++frame) {
    const double lateness = frame % 3 == 0 ? 0.0009 : frame % 3 == 1 ? -0.0008 : 0.0002;  // ms-rounded sleeps
    now = start + lateness + 0.004;                                                       // the frame's work
    pacer.Presented(now);
    start = now + pacer.WaitBeforeNextFrame(now);
  }
  EXPECT_NEAR(start - 50, 601 * FramePacer::kFrameSeconds, 0.002) << "600 frames take 10 s, not more";
}

// A loop called once a display refresh (the browser's animation frames) draws a moving picture
// at 60 frames a second on any display at least that fast, and on every refresh of a 60 Hz one
// whose refreshes come a little early or late.
TEST(FramePacerTest, ALoopOnDisplayRefreshesDrawsSixtyFramesASecond) {
  struct Case {
    const char* what;
    double hz;
    double jitter;    // seconds each refresh may come early or late
    int least, most;  // frames drawn in the last 5 s (300 at 60 a second)
  };
  const Case cases[] = {
      {"60 Hz", 60, 0.0008, 299, 301},
      {"90 Hz", 90, 0.0003, 295, 305},
      {"120 Hz", 120, 0.0003, 295, 305},
      {"144 Hz", 144, 0.0003, 280, 305},
  };
  for (const Case& c : cases) {
    FramePacer pacer(true);
    int drawn = 0;
    for (int i = 0; i < int(10 * c.hz); ++i) {
      const double refresh = 20 + i / c.hz + (i % 3 - 1) * c.jitter;
      if (pacer.SkipsDisplayFrame(refresh)) continue;
      pacer.Presented(refresh + 0.003);  // the frame's work
      if (refresh >= 25) ++drawn;
    }
    EXPECT_GE(drawn, c.least) << c.what;
    EXPECT_LE(drawn, c.most) << c.what;
  }
}
