#!/usr/bin/env python3
"""A windowed run of the game under Xvfb, measured from outside the game.

Each run starts the game in a fresh data folder with the frame probe preloaded, lets the splash
play, then: the still start screen (idle CPU), help opened and closed, a game started (the board
of the first difficulty) and left still (idle CPU), and quits. It reports the median over runs of:
  - CPU of the whole process (every thread, the GL driver's too) on the still start screen and
    on the still board, in % of one core;
  - peak anonymous memory (RssAnon, sampled every 10 ms) and peak RSS (VmHWM);
  - the longest frame after the splash and the time to the first present (frame probe).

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
    "idle CPU, board (%)": 3,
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
        game.run("wait 1")
        figures = {"idle CPU, start screen (%)": game.idle_cpu(idle)}
        game.run("press Help")
        game.run("wait 1")
        game.run("press HelpClose")
        game.run("press Start")
        game.run("wait 1")
        game.run("press Diff01")
        game.run("wait 3")
        figures["idle CPU, board (%)"] = game.idle_cpu(idle)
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
