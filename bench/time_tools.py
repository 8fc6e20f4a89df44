#!/usr/bin/env python3
"""Times the search tools side by side and prints a Markdown table of medians and ratios.

Usage: time_tools.py [--cold] RUNS SCENARIO_FILE
The scenario file holds blocks: a line "## <search name>" followed by lines "<label>\t<command>".
The first command of a block is the one measured (vandrel-scan); a label starting with "bare"
is the floor. Wall and CPU (user + system) times are both reported, since CPU time is what
stays comparable on a shared, loaded machine. Each round runs every command once, in turn, so that load changes hit all alike.
Outputs are compared with the first command's, as sets of lines and in order.
With --cold the page cache is dropped before every timed run (needs root).
"""
import os
import shlex
import statistics
import subprocess
import sys
import time


def drop_caches():
    subprocess.run(["sync"], check=True)
    with open("/proc/sys/vm/drop_caches", "w") as control:
        control.write("3\n")


def run(command, out_path, cold=False):
    """Returns (wall seconds, CPU seconds: user + system) of one run."""
    if cold:
        drop_caches()
    with open(out_path, "wb") as out:
        started = time.perf_counter()
        child = subprocess.Popen(command, stdout=out, stderr=subprocess.DEVNULL)
        _, _, usage = os.wait4(child.pid, 0)
        wall = time.perf_counter() - started
        child.returncode = 0
        return wall, usage.ru_utime + usage.ru_stime


def read_lines(path):
    with open(path, "rb") as handle:
        return handle.read().split(b"\n")[:-1]


def measure(name, tools, runs, cold):
    with open("/proc/loadavg") as loadavg:
        load = " ".join(loadavg.read().split()[:3])
    walls = {label: [] for label, _ in tools}
    cpus = {label: [] for label, _ in tools}
    outputs = {}
    for label, command in tools:  # warm the cache and keep one output of each
        out = "/dev/shm/vandrel-bench-%d.out" % len(outputs)
        run(command, out)
        outputs[label] = read_lines(out)
    for _ in range(runs):
        for label, command in tools:
            wall, cpu = run(command, "/dev/null", cold)
            walls[label].append(wall)
            cpus[label].append(cpu)
    with open("/proc/loadavg") as loadavg:
        load_after = " ".join(loadavg.read().split()[:3])
    medians = {label: statistics.median(values) * 1000 for label, values in walls.items()}
    cpu = {label: statistics.median(values) * 1000 for label, values in cpus.items()}
    ours = tools[0][0]
    floor = next((label for label, _ in tools if label.startswith("bare")), None)
    reference = sorted(outputs[ours])
    print("\n### %s (%s, %d runs, median; load average %s before, %s after)\n" % (
        name, "cold cache" if cold else "warm cache", runs, load, load_after))
    print("| tool | wall ms | wall / vandrel-scan | CPU ms | CPU / vandrel-scan | results "
          "| same set | same order |")
    print("|---|---:|---:|---:|---:|---:|---|---|")
    for label, _ in tools:
        same = "yes" if sorted(outputs[label]) == reference else "no"
        order = "yes" if outputs[label] == outputs[ours] else "no"
        print("| %s | %.1f | %.2f | %.1f | %.2f | %d | %s | %s |" % (
            label, medians[label], medians[label] / medians[ours], cpu[label],
            cpu[label] / cpu[ours], len(outputs[label]), same, order))
    if floor:
        print("\nvandrel-scan / bare loop: %.2fx wall, %.2fx CPU" % (
            medians[ours] / medians[floor], cpu[ours] / cpu[floor]))
    sys.stdout.flush()


def main():
    args = sys.argv[1:]
    cold = args[0] == "--cold"
    if cold:
        args = args[1:]
    runs = int(args[0])
    blocks = []
    with open(args[1]) as scenario:
        for line in scenario:
            line = line.rstrip("\n")
            if line.startswith("## "):
                blocks.append((line[3:], []))
            elif line.strip():
                label, command = line.split("\t", 1)
                blocks[-1][1].append((label, shlex.split(command)))
    for name, tools in blocks:
        measure(name, tools, runs, cold)


if __name__ == "__main__":
    main()
