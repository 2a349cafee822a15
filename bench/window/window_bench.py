#!/usr/bin/env python3
"""A windowed run of the game under Xvfb, measured from outside the game.

One run starts the game in a fresh data folder (every difficulty unlocked, the stand-in ad
networks as a player has them) with the frame probe
preloaded and visits every screen a player meets: the splash, the start screen once its
invitation pulse has rested, help, the difficulty selection, Easy with its tutorial, a message
box over that board, Normal and Hard at rest (both boards hold the 30-row cap of cells), the
house-ad card between games (when the stand-in networks show one), the result panel after a
played game, and the hidden window. For each screen it reports:
  - presents a second (a counter on SDL_RenderPresent in the probe) and, where the picture
    moves, the median interval between presents;
  - CPU of the whole process (every thread, the GL driver's too), in % of one core, beside two
    bare SDL2 windows of the same size measured in the same run, interleaved A B A B: the game
    on its screen, then each bare window, five times, medians of the five. While one is
    measured the others are stopped (SIGSTOP), so they never share the machine. The bare
    windows move one full-window picture at 60 frames a second (the floor of any moving screen,
    and the goal's yardstick) and as many full-window pictures as a board frame draws when
    nothing is cached (`--board-pictures`, default 3: a board covers about 2.5 window areas);
  - the drawing thread's own CPU beside it (the rest is the sound mixer, the atlas decoder and
    the script reader);
  - peak anonymous memory (RssAnon, sampled every 10 ms) while the screen is shown.
and where it moves, the heap allocations the drawing thread makes per drawn frame (median).
Over the run: peak RssAnon and RSS, the longest frame after the splash and the time to the first
present, beside a bare window's first present.

    bench/window/window_bench.py --build build [--tools build] [--slot 3] [--runs 1]

`--tools` names the build whose probe and bare window are used (so an older game build can be
measured with today's probe).
"""
import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

SLOTS = 5  # A B A B ... pairs per screen

GOALS = {  # (screen, figure): (goal, what it means)
    ("Normal board", "CPU x 1 picture"): 1.2,
    ("Hard board", "CPU x 1 picture"): 1.2,
    ("Easy board, tutorial", "CPU x 1 picture"): 1.5,
    ("start", "CPU %"): 0.15,
    ("selection", "CPU %"): 0.15,
    ("help", "CPU %"): 0.15,
    ("start", "presents/s"): 0,
    ("selection", "presents/s"): 0,
    ("help", "presents/s"): 0,
    ("result panel", "presents/s"): 0,
    ("message box over the board", "presents/s"): 0,
    ("run", "peak RssAnon (MB)"): 55,
}


def cpu_seconds(pid):
    """Seconds on a CPU of every live thread of the process, to the nanosecond (the scheduler's
    own count: /proc's tick counts are too coarse for a screen that sleeps)."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except OSError:
            pass  # the thread ended meanwhile
    return total / 1e9


def main_thread_cpu_seconds(pid):
    with open(f"/proc/{pid}/task/{pid}/schedstat") as f:
        return int(f.read().split()[0]) / 1e9


def status_kb(pid, key):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith(key + ":"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def cpu_over(pid, seconds):
    before, start = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return 100 * (cpu_seconds(pid) - before) / (time.monotonic() - start)


class Game:
    def __init__(self, build, tools, display, probe_out, data_dir):
        os.makedirs(data_dir, exist_ok=True)
        with open(os.path.join(data_dir, "prefs.json"), "w") as f:  # every difficulty open
            json.dump({"qx03_historic_index": {"type": "int", "value": 7}}, f)
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", SKEWERS_FRAME_PROBE=probe_out,
                   LD_PRELOAD=os.path.join(tools, "bench", "window", "libskewers_frame_probe.so"))
        self.proc = subprocess.Popen([os.path.join(build, "skewers"), "--script", "-", "--data-dir", data_dir,
                                      "--seed", "7", "--lang", "en"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     text=True, env=env)
        self.screen = "splash"
        self.peak_anon_kb = {}
        self.sampling = True
        self.sampler = threading.Thread(target=self._sample, daemon=True)
        self.sampler.start()

    def _sample(self):
        while self.sampling and self.proc.poll() is None:
            kb = status_kb(self.proc.pid, "RssAnon")
            self.peak_anon_kb[self.screen] = max(self.peak_anon_kb.get(self.screen, 0), kb)
            time.sleep(0.01)

    def run(self, command):
        """Runs a driver command and waits until it is done: a `state` sent after it answers then."""
        self.proc.stdin.write(command + "\nstate\n")
        self.proc.stdin.flush()
        while True:
            answer = self.proc.stdout.readline()
            if not answer or answer.startswith("error"):
                raise RuntimeError(f"{command}: {answer.strip() or 'the game ended'}")
            if answer.startswith("{") and '"scene"' in answer:
                return json.loads(answer)

    def quit(self):
        peak_rss_kb = status_kb(self.proc.pid, "VmHWM")
        self.proc.stdin.write("quit\n")
        self.proc.stdin.close()
        self.proc.wait(timeout=30)
        self.sampling = False
        return peak_rss_kb


class BareWindow:
    """A bare window moving `pictures` full-window pictures, stopped until measured."""

    def __init__(self, tools, display, pictures):
        self.command = [os.path.join(tools, "bench", "window", "skewers_bare_window"), "100000", str(pictures)]
        self.env = dict(os.environ, DISPLAY=display)
        self.start()

    def start(self):
        self.proc = subprocess.Popen(self.command, env=self.env)
        time.sleep(1)
        if self.proc.poll() is not None:
            raise RuntimeError(f"the bare window ended at once ({self.proc.returncode})")
        self.proc.send_signal(signal.SIGSTOP)

    def cpu(self, seconds):
        if self.proc.poll() is not None:
            print(f"bare window ended ({self.proc.returncode}); started again", file=sys.stderr, flush=True)
            self.start()
        self.proc.send_signal(signal.SIGCONT)
        time.sleep(0.3)  # its first frames after the stop
        cpu = cpu_over(self.proc.pid, seconds)
        self.proc.send_signal(signal.SIGSTOP)
        return cpu

    def close(self):
        self.proc.kill()  # it runs until told; SDL would take a SIGTERM for a quit event it ignores
        self.proc.wait(timeout=30)


def window_id(display):
    for _ in range(50):
        found = subprocess.run(["xdotool", "search", "--name", "^Skewers$"], capture_output=True, text=True,
                               env=dict(os.environ, DISPLAY=display)).stdout.split()
        if found:
            return found[0]
        time.sleep(0.1)
    raise RuntimeError("no Skewers window on the display")


def play_to_result(game, state):
    """Plays the board by the hint's plan until the result panel shows."""
    for _ in range(600):
        if state["panels"]["result"]:
            return state
        plan = state["hint"]["plan"]
        state = game.run("press " + plan[0] if state["isClick"] and plan else "wait 0.3")
    raise RuntimeError("the game did not end")


def one_run(build, tools, display, slot, board_pictures):
    work = tempfile.mkdtemp(prefix="skewers-window-bench-")
    probe_out = os.path.join(work, "probe.json")
    bare = {1: BareWindow(tools, display, 1), board_pictures: BareWindow(tools, display, board_pictures)}
    screens = {}  # name: {"slots": [(start, end)], "cpu": [...], "bare": {n: [...]}}
    stopped = []  # (from, to): the game was stopped to measure the bare windows
    game = None
    try:
        game = Game(build, tools, display, probe_out, os.path.join(work, "data"))
        started = time.monotonic()
        # The splash plays until the game scene loads, at the end of the frame that first draws it.
        state = game.run("frames 1")
        cpu_before = cpu_seconds(game.proc.pid)
        while state["scene"] == "Boot" and state["frame"] < 5000:
            splash_over_after = time.monotonic()  # the frame begun after this may load the scene
            state = game.run("frames 1")
        splash_end = time.monotonic()
        screens["splash"] = {"slots": [(started, splash_end)],
                             "cpu": [100 * (cpu_seconds(game.proc.pid) - cpu_before) / (splash_end - started)],
                             "bare": {}}

        def measure(name, settle, driven=True):
            game.screen = name
            if driven:
                game.run(f"wait {settle}")
            else:
                time.sleep(settle)  # a hidden window runs no frames, so no driver command ends
            entry = screens[name] = {"slots": [], "cpu": [], "main": [], "bare": {n: [] for n in bare}}
            for _ in range(SLOTS):
                start, main_before = time.monotonic(), main_thread_cpu_seconds(game.proc.pid)
                entry["cpu"].append(cpu_over(game.proc.pid, slot))
                entry["slots"].append((start, time.monotonic()))
                entry["main"].append(100 * (main_thread_cpu_seconds(game.proc.pid) - main_before) /
                                     (entry["slots"][-1][1] - start))
                game.proc.send_signal(signal.SIGSTOP)
                stop = time.monotonic()
                try:
                    for n, window in bare.items():
                        entry["bare"][n].append(window.cpu(slot))
                finally:
                    game.proc.send_signal(signal.SIGCONT)
                    stopped.append((stop, time.monotonic()))
                if driven:
                    game.run("frames 1")  # the first frame after the stop is a long one: not measured

        measure("start", 3)  # the start button invites for 2.4 s, then the screen is still
        game.run("press Help")
        measure("help", 1.5)  # the help pictures are decoded when help first opens
        game.run("press HelpClose")
        game.run("press Start")
        measure("selection", 1)
        game.run("press Diff01")
        measure("Easy board, tutorial", 3)
        game.run("press Restart")
        measure("message box over the board", 1.5)
        game.run("press MsgCancel")

        def home():
            """Back to the start screen; an ad card shown between games is measured once, then closed."""
            state = game.run("press Home")
            if state["ads"]["showing"]:
                if "house ad card" not in screens:
                    measure("house ad card", 1)
                state = game.run("wait 5.5")  # a video card may be closed once its 5 s have run
                game.run("press AdClose")
            game.run("wait 0.5")

        for name, diff in (("Normal board", "Diff02"), ("Hard board", "Diff04")):
            home()
            game.run("press Start")
            game.run("wait 1")
            game.run("press " + diff)
            measure(name, 3)
        home()
        game.run("press Start")
        game.run("wait 1")
        game.screen = "playing"
        play_to_result(game, game.run("press Diff01"))
        measure("result panel", 4)
        env = dict(os.environ, DISPLAY=display)
        subprocess.run(["xdotool", "windowunmap", window_id(display)], env=env, check=True)
        measure("hidden window", 1, driven=False)
        subprocess.run(["xdotool", "windowmap", window_id(display)], env=env, check=True)
        game.screen = "shown again"
        game.run("wait 1")
        peak_rss_kb = game.quit()
        with open(probe_out) as f:
            probe = json.load(f)
    finally:
        if game and game.proc.poll() is None:
            game.proc.kill()
        for window in bare.values():
            window.close()
    shutil.rmtree(work, ignore_errors=True)

    ended = probe["endedAt"]
    figures = {}
    for name, entry in screens.items():
        presents, seconds, intervals, allocations = 0, 0.0, [], []
        for start, end in entry["slots"]:
            inside = [t for t in ended if start <= t <= end]
            allocations += [a for t, a in zip(ended, probe.get("allocations", [])) if start <= t <= end]
            presents += len(inside)
            seconds += end - start
            intervals += [b - a for a, b in zip(inside, inside[1:])]
        f = {"presents/s": presents / seconds, "CPU %": statistics.median(entry["cpu"]),
             "main thread CPU %": statistics.median(entry["main"]) if entry.get("main") else float("nan"),
             "peak RssAnon (MB)": game.peak_anon_kb.get(name, 0) / 1024}
        if len(intervals) >= 10:
            f["median present interval (ms)"] = 1000 * statistics.median(intervals)
            f["allocations per drawn frame (median)"] = statistics.median(allocations)
        for n, cpus in entry["bare"].items():
            base = statistics.median(cpus)
            f[f"bare window, {n} picture{'s' if n > 1 else ''}: CPU %"] = base
            f[f"CPU x {n} picture{'s' if n > 1 else ''}"] = f["CPU %"] / base if base > 0 else float("nan")
        figures[name] = f
    # A frame that spans a stop is not the game's own time.
    spans = lambda a, b: any(a <= stop <= b for stop, _ in stopped)
    after = [ms for i, (ms, at) in enumerate(zip(probe["frameMs"], ended))
             if at > splash_over_after and not (i > 0 and spans(ended[i - 1], at))]
    figures["run"] = {"peak RssAnon (MB)": max(game.peak_anon_kb.values()) / 1024, "peak RSS (MB)": peak_rss_kb / 1024,
                      "longest frame after the splash (ms)": max(after), "first present (ms)": probe["firstPresentMs"]}
    return figures


def bare_first_present(tools, display):
    work = tempfile.mkdtemp(prefix="skewers-window-bench-bare-")
    probe_out = os.path.join(work, "probe.json")
    try:
        env = dict(os.environ, DISPLAY=display, SKEWERS_FRAME_PROBE=probe_out,
                   LD_PRELOAD=os.path.join(tools, "bench", "window", "libskewers_frame_probe.so"))
        subprocess.run([os.path.join(tools, "bench", "window", "skewers_bare_window"), "1"], env=env,
                       stderr=subprocess.DEVNULL, check=True, timeout=30)
        with open(probe_out) as f:
            return json.load(f)["firstPresentMs"]
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build")
    parser.add_argument("--tools", help="build holding the probe and the bare window (default: --build)")
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--slot", type=float, default=3, help="seconds of each measurement slot")
    parser.add_argument("--board-pictures", type=int, default=3)
    parser.add_argument("--json", help="also write the figures here")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    tools = os.path.abspath(args.tools or args.build)

    display = ":%d" % (90 + os.getpid() % 100)
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1)
        runs = []
        for i in range(args.runs):
            figures = one_run(build, tools, display, args.slot, args.board_pictures)
            figures["run"]["baseline: bare window's first present (ms)"] = bare_first_present(tools, display)
            runs.append(figures)
    finally:
        xvfb.terminate()
        xvfb.wait()

    failed = False
    result = {}
    print(f"median of {len(runs)} run(s); CPU medians of {SLOTS} interleaved slots of {args.slot:g} s")
    for screen in runs[0]:
        print(f"\n{screen}")
        result[screen] = {}
        for key in runs[0][screen]:
            value = statistics.median(r[screen][key] for r in runs)
            result[screen][key] = value
            goal = GOALS.get((screen, key))
            verdict = "" if goal is None else ("  goal <= %g: %s" % (goal, "met" if value <= goal else "NOT met"))
            failed |= goal is not None and value > goal
            print(f"  {key:45s} {value:8.2f}{verdict}")
    if args.json:
        with open(args.json, "w") as f:
            json.dump(result, f, indent=1)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
