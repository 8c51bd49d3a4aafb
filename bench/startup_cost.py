#!/usr/bin/env python3
"""What quill-replay costs to start, against a C++ hello world.

Runs, turn about, the hello world built beside QUILL (bench/startup/
hello_world.cpp, the same compiler and flags), quill-replay on an empty
script (start-up, the first screen and the end), and quill-replay on the
fullest T1 GENERAL left unsaved at its end-of-calculation menu
(examples/general_full.keys without the M that saves it), each as a process
of its own in a fresh folder. For each it prints the medians of the CPU
time (user and system together, the kernel's exec and exit included, from
wait4) and of the page faults (minor and major), and for the two replays the
median of their CPU time's ratios to the hello world run just before them,
pair by pair. (The wall time of so short a process, seen from here, is
mostly this script's own waiting, so it is not given.)

    bench/startup_cost.py [--runs N] [BUILD]
"""

import argparse
import os
import statistics
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def unsaved_general(path):
    """examples/general_full.keys with the end menu's M (save) taken off its
    last line of keys, so that the run ends at the end-of-calculation menu."""
    with open(os.path.join(HERE, "..", "examples", "general_full.keys")) as f:
        lines = f.read().split("\n")
    last = max(i for i, line in enumerate(lines) if line and not line.startswith("<#"))
    if not lines[last].endswith("m"):
        sys.exit("startup_cost: the last keys of general_full.keys no longer end in the save's M")
    lines[last] = lines[last][:-1]
    with open(path, "w") as f:
        f.write("\n".join(lines))


def run_once(argv, folder, expected_status):
    """One process: CPU seconds and page faults."""
    with open(os.devnull, "wb") as null:
        # The program works in `folder` (its drive C:): the folder is
        # entered around the spawn, which takes no working folder of its own.
        back = os.getcwd()
        os.chdir(folder)
        try:
            pid = os.posix_spawn(argv[0], argv, os.environ,
                                 file_actions=[(os.POSIX_SPAWN_DUP2, null.fileno(), 1),
                                               (os.POSIX_SPAWN_DUP2, null.fileno(), 2)])
        finally:
            os.chdir(back)
        _, status, usage = os.wait4(pid, 0)
    code = os.waitstatus_to_exitcode(status)
    if code != expected_status:
        sys.exit(f"startup_cost: {' '.join(argv)} ended with status {code}, not {expected_status}")
    return usage.ru_utime + usage.ru_stime, usage.ru_minflt + usage.ru_majflt


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--runs", type=int, default=100)
    parser.add_argument("build", nargs="?", default=os.path.join(HERE, "..", "build"))
    args = parser.parse_args()
    hello = os.path.abspath(os.path.join(args.build, "hello_world"))
    replay = os.path.abspath(os.path.join(args.build, "quill-replay"))
    for program in (hello, replay):
        if not os.access(program, os.X_OK):
            sys.exit(f"startup_cost: no {program}: build it first (make bench-startup)")
    with tempfile.TemporaryDirectory() as scripts:
        empty = os.path.join(scripts, "EMPTY.KEYS")
        open(empty, "w").close()
        unsaved = os.path.join(scripts, "UNSAVED.KEYS")
        unsaved_general(unsaved)
        cases = [("C++ hello world", [hello], 0),
                 ("quill-replay, an empty script", [replay, empty], 0),
                 ("quill-replay, the T1 GENERAL unsaved", [replay, unsaved], 4)]
        figures = {name: [] for name, _, _ in cases}
        for _ in range(args.runs):
            for name, argv, expected in cases:
                with tempfile.TemporaryDirectory() as folder:
                    figures[name].append(run_once(argv, folder, expected))
    yardstick = figures[cases[0][0]]
    print(f"{args.runs} runs each, turn about; medians")
    print(f"{'':38} {'CPU':>9} {'faults':>7} {'CPU/hello':>10}")
    for name, _, _ in cases:
        runs = figures[name]
        cpu = statistics.median(r[0] for r in runs)
        faults = statistics.median(r[1] for r in runs)
        ratio = statistics.median(r[0] / h[0] for r, h in zip(runs, yardstick) if h[0] > 0)
        print(f"{name:38} {cpu * 1e3:7.3f}ms {faults:7.0f} {ratio:10.2f}")


if __name__ == "__main__":
    main()
