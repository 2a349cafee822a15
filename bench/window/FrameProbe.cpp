// Preloaded into a windowed run by window_bench.py (LD_PRELOAD), it times every frame the game
// presents without touching the game: a frame's work is the time between two presents less the
// time the loop slept in SDL's waits and the C library's sleeps, plus the present itself. At exit it writes JSON to
// $SKEWERS_FRAME_PROBE: the time from start to the first present, and for every present in order
// its frame's work in milliseconds and the monotonic clock's seconds when it ended (the clock of
// Python's time.monotonic(), so the bench can tell which frames came after the splash), and
// the heap allocations (malloc, calloc, realloc) the drawing thread made for that frame.
#include <SDL.h>
#include <dlfcn.h>
#include <pthread.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
}

namespace {
using Clock = std::chrono::steady_clock;

// Set before main; until then every thread's allocations count (there is one thread then).
pthread_t gMainThread;
bool gMainThreadKnown = false;
unsigned long gAllocations = 0;
inline void CountAllocation() {
  if (!gMainThreadKnown || pthread_equal(pthread_self(), gMainThread)) ++gAllocations;
}

struct Probe {
  Clock::time_point loaded = Clock::now();
  pthread_t mainThread = pthread_self();  // the one that draws; other threads' waits do not count
  Clock::time_point lastPresentEnd{};
  double sleptMs = 0;  // inside SDL's waits since the last present
  double firstPresentMs = -1;
  std::vector<double> frames, endedAt;
  std::vector<unsigned long> allocations;

  ~Probe() {
    const char* out = std::getenv("SKEWERS_FRAME_PROBE");
    if (!out || firstPresentMs < 0) return;  // a helper process that inherited the preload
    FILE* f = std::fopen(out, "w");
    if (!f) return;
    std::fprintf(f, "{\"firstPresentMs\": %.2f, \"frameMs\": [", firstPresentMs);
    for (size_t i = 0; i < frames.size(); ++i) std::fprintf(f, "%s%.2f", i ? ", " : "", frames[i]);
    std::fprintf(f, "], \"endedAt\": [");
    for (size_t i = 0; i < endedAt.size(); ++i) std::fprintf(f, "%s%.6f", i ? ", " : "", endedAt[i]);
    std::fprintf(f, "], \"allocations\": [");
    for (size_t i = 0; i < allocations.size(); ++i) std::fprintf(f, "%s%lu", i ? ", " : "", allocations[i]);
    std::fprintf(f, "]}\n");
    std::fclose(f);
  }
};
Probe& probe() {
  static Probe p;
  return p;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

template <class Fn>
Fn Next(const char* name) {
  return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

thread_local bool tInWait = false;  // inside one of the waits below: the ones it calls do not count again

template <class Call>
auto Slept(Call call) {
  if (tInWait) return call();
  tInWait = true;
  const auto start = Clock::now();
  auto result = call();
  if (pthread_equal(pthread_self(), probe().mainThread)) probe().sleptMs += Ms(Clock::now() - start);
  tInWait = false;
  return result;
}

__attribute__((constructor)) void Install() {
  Probe& p = probe();
  // Room for hours of frames, so recording one allocates nothing the frame would be charged for.
  p.frames.reserve(1 << 20), p.endedAt.reserve(1 << 20), p.allocations.reserve(1 << 20);
  gMainThread = pthread_self();
  gMainThreadKnown = true;
}
}  // namespace

extern "C" {

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static auto real = Next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  Probe& p = probe();
  real(renderer);
  const auto now = Clock::now();
  if (p.firstPresentMs < 0) p.firstPresentMs = Ms(now - p.loaded);
  p.frames.push_back(p.lastPresentEnd == Clock::time_point{} ? p.firstPresentMs
                                                             : Ms(now - p.lastPresentEnd) - p.sleptMs);
  p.endedAt.push_back(std::chrono::duration<double>(now.time_since_epoch()).count());  // CLOCK_MONOTONIC
  p.allocations.push_back(gAllocations);
  gAllocations = 0;
  p.lastPresentEnd = now;
  p.sleptMs = 0;
}

void* malloc(size_t size) {
  CountAllocation();
  return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
  CountAllocation();
  return __libc_calloc(count, size);
}

void* realloc(void* p, size_t size) {
  CountAllocation();
  return __libc_realloc(p, size);
}

void SDL_Delay(Uint32 ms) {
  static auto real = Next<void (*)(Uint32)>("SDL_Delay");
  Slept([&] {
    real(ms);
    return 0;
  });
}

int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
  static auto real = Next<int (*)(SDL_Event*, int)>("SDL_WaitEventTimeout");
  return Slept([&] { return real(event, timeout); });
}

// The standard library's sleeps (a pacer's last fraction of a millisecond) end up here.
int nanosleep(const struct timespec* duration, struct timespec* left) {
  static auto real = Next<int (*)(const struct timespec*, struct timespec*)>("nanosleep");
  return Slept([&] { return real(duration, left); });
}

int clock_nanosleep(clockid_t clock, int flags, const struct timespec* request, struct timespec* left) {
  static auto real = Next<int (*)(clockid_t, int, const struct timespec*, struct timespec*)>("clock_nanosleep");
  return Slept([&] { return real(clock, flags, request, left); });
}

int SDL_WaitEvent(SDL_Event* event) {
  static auto real = Next<int (*)(SDL_Event*)>("SDL_WaitEvent");
  return Slept([&] { return real(event); });
}
}
