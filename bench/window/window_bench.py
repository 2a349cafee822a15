#!/usr/bin/env python3
"""A windowed run of the game under Xvfb, measured from outside the game.

Each run starts the game in a fresh data folder with the frame probe preloaded, lets the splash
play, then: the start screen once its invitation pulse has rested (idle CPU), help opened and
closed, a game started (the first difficulty's board with its tutorial) and left alone, and
quits. It reports the median over runs of:
  - CPU of the whole process (every thread, the GL driver's too) on the still start screen and
    on the board, in % of one core. A board is never still: its end marker changes frame every
    five frames and the served customer's mark blinks without end, so it is set beside the
    baseline's moving picture rather than the still-screen goal;
  - peak anonymous memory (RssAnon, sampled every 10 ms) and peak RSS (VmHWM);
  - the longest frame after the splash and the time to the first present (frame probe).
Beside them, the baseline: a bare SDL2 window of the same size (skewers_bare_window) with the
same probe, for its first present and its CPU while it moves one full-window picture at 60
frames a second: the floor of the game's first present and of any moving screen on this display.

    bench/window/window_bench.py --build build [--runs 3] [--idle 10]
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

GOALS = {  # figure: (goal, lower is better)
    "idle CPU, start screen (%)": 3,
    "peak RssAnon (MB)": 60,
    "longest frame after the splash (ms)": 33,
    "first present (ms)": 100,
}


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = os.sysconf("SC_CLK_TCK")
    return (int(fields[11]) + int(fields[12])) / ticks  # utime + stime, all threads


def status_kb(pid, key):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith(key + ":"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


class Game:
    def __init__(self, build, display, probe_out, data_dir):
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", SKEWERS_FRAME_PROBE=probe_out,
                   LD_PRELOAD=os.path.join(build, "bench", "window", "libskewers_frame_probe.so"))
        self.proc = subprocess.Popen([os.path.join(build, "skewers"), "--script", "-", "--data-dir", data_dir,
                                      "--seed", "7", "--lang", "en"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     text=True, env=env)
        self.peak_anon_kb = 0
        self.sampling = True
        self.sampler = threading.Thread(target=self._sample, daemon=True)
        self.sampler.start()

    def _sample(self):
        while self.sampling and self.proc.poll() is None:
            self.peak_anon_kb = max(self.peak_anon_kb, status_kb(self.proc.pid, "RssAnon"))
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

    def idle_cpu(self, seconds):
        before, start = cpu_seconds(self.proc.pid), time.monotonic()
        time.sleep(seconds)
        return 100 * (cpu_seconds(self.proc.pid) - before) / (time.monotonic() - start)

    def quit(self):
        peak_rss_kb = status_kb(self.proc.pid, "VmHWM")
        self.proc.stdin.write("quit\n")
        self.proc.stdin.close()
        self.proc.wait(timeout=30)
        self.sampling = False
        return peak_rss_kb


def one_run(build, display, idle):
    work = tempfile.mkdtemp(prefix="skewers-window-bench-")
    probe_out = os.path.join(work, "probe.json")
    try:
        game = Game(build, display, probe_out, os.path.join(work, "data"))
        # The splash plays until the game scene loads, at the end of the frame that first draws it.
        state = game.run("frames 1")
        while state["scene"] == "Boot" and state["frame"] < 5000:
            splash_over_after = time.monotonic()  # the frame begun after this may load the scene
            state = game.run("frames 1")
        game.run("wait 3")  # the start button invites for 2.4 s, then the screen is still
        figures = {"idle CPU, start screen (%)": game.idle_cpu(idle)}
        game.run("press Help")
        game.run("wait 1")
        game.run("press HelpClose")
        game.run("press Start")
        game.run("wait 1")
        game.run("press Diff01")
        game.run("wait 3")
        figures["CPU, board (%)"] = game.idle_cpu(idle)
        peak_rss_kb = game.quit()
        with open(probe_out) as f:
            probe = json.load(f)
        figures["peak RssAnon (MB)"] = game.peak_anon_kb / 1024
        figures["peak RSS (MB)"] = peak_rss_kb / 1024
        after = [ms for ms, at in zip(probe["frameMs"], probe["endedAt"]) if at > splash_over_after]
        probe["slowestMs"] = sorted(((round(ms, 1), i) for i, ms in enumerate(after)), reverse=True)[:5]
        figures["longest frame after the splash (ms)"] = max(after)
        figures["first present (ms)"] = probe["firstPresentMs"]
        return figures, probe
    finally:
        shutil.rmtree(work, ignore_errors=True)


def bare_window_run(build, display, idle):
    """The baseline's first present and its CPU while moving, in the same conditions."""
    work = tempfile.mkdtemp(prefix="skewers-window-bench-bare-")
    probe_out = os.path.join(work, "probe.json")
    try:
        env = dict(os.environ, DISPLAY=display, SKEWERS_FRAME_PROBE=probe_out,
                   LD_PRELOAD=os.path.join(build, "bench", "window", "libskewers_frame_probe.so"))
        proc = subprocess.Popen([os.path.join(build, "bench", "window", "skewers_bare_window"), str(idle + 2)],
                                env=env, stderr=subprocess.DEVNULL)
        time.sleep(1)
        before, start = cpu_seconds(proc.pid), time.monotonic()
        time.sleep(idle)
        cpu = 100 * (cpu_seconds(proc.pid) - before) / (time.monotonic() - start)
        proc.wait(timeout=30)
        with open(probe_out) as f:
            probe = json.load(f)
        return {"baseline: CPU, bare window moving (%)": cpu, "baseline: first present (ms)": probe["firstPresentMs"]}
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--idle", type=float, default=10, help="seconds of each idle measurement")
    args = parser.parse_args()
    build = os.path.abspath(args.build)

    display = ":%d" % (90 + os.getpid() % 100)
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1)
        runs = []
        for i in range(args.runs):
            figures, probe = one_run(build, display, args.idle)
            figures.update(bare_window_run(build, display, args.idle))
            print(f"run {i + 1}: " + ", ".join(f"{k} {v:.1f}" for k, v in figures.items()) +
                  f"; slowest frames {probe['slowestMs'][:5]}", flush=True)
            runs.append(figures)
    finally:
        xvfb.terminate()
        xvfb.wait()

    print(f"\nmedian of {len(runs)} runs")
    failed = False
    for key in runs[0]:
        value = statistics.median(r[key] for r in runs)
        goal = GOALS.get(key)
        verdict = "" if goal is None else ("  goal <= %g: %s" % (goal, "met" if value <= goal else "NOT met"))
        failed |= goal is not None and value > goal
        print(f"{key:40s} {value:8.1f}{verdict}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
