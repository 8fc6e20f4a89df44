#!/usr/bin/env python3
"""Times the search tools side by side and prints a Markdown table of medians and ratios.

Usage: time_tools.py RUNS SCENARIO_FILE
The scenario file holds blocks: a line "## <search name>" followed by lines "<label>\t<command>".
The first command of a block is the one measured (vandrel-scan); a label starting with "bare"
is the floor. Wall and CPU (user + system) times are both reported, since CPU time is what
stays comparable on a shared, loaded machine. Each round runs every command once, in turn, so that load changes hit all alike.
Outputs are compared with the first command's, as sets of lines and in order.
"""
import os
import shlex
import statistics
import subprocess
import sys
import time


def run(command, out_path):
    """Returns (wall seconds, CPU seconds: user + system) of one run."""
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


def measure(name, tools, runs):
    walls = {label: [] for label, _ in tools}
    cpus = {label: [] for label, _ in tools}
    outputs = {}
    for label, command in tools:  # warm the cache and keep one output of each
        out = "/dev/shm/vandrel-bench-%d.out" % len(outputs)
        run(command, out)
        outputs[label] = read_lines(out)
    for _ in range(runs):
        for label, command in tools:
            wall, cpu = run(command, "/dev/null")
            walls[label].append(wall)
            cpus[label].append(cpu)
    medians = {label: statistics.median(values) * 1000 for label, values in walls.items()}
    cpu = {label: statistics.median(values) * 1000 for label, values in cpus.items()}
    ours = tools[0][0]
    floor = next((label for label, _ in tools if label.startswith("bare")), None)
    reference = sorted(outputs[ours])
    print("\n### %s (%d runs, median)\n" % (name, runs))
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
    runs = int(sys.argv[1])
    blocks = []
    with open(sys.argv[2]) as scenario:
        for line in scenario:
            line = line.rstrip("\n")
            if line.startswith("## "):
                blocks.append((line[3:], []))
            elif line.strip():
                label, command = line.split("\t", 1)
                blocks[-1][1].append((label, shlex.split(command)))
    for name, tools in blocks:
        measure(name, tools, runs)


if __name__ == "__main__":
    main()
