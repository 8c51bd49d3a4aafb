#!/usr/bin/env python3
"""The cost of a key on a real terminal.

Runs the real program in a pseudo-terminal, either straight on a raw pty or
inside a tmux pane, types page 1 of the T1 GENERAL one key at a time
(waiting after each key until the program has answered it and gone back to
sleep), then Esc and Y back to the menu, and again, until KEYS keys have been
typed. Prints the program's own CPU time a key (from
/proc/PID/schedstat, user and system together) and the bytes it wrote a key
(from /proc/PID/io).

    bench/key_cost.py [--keys N] [--mode pty|tmux|both] [BINARY]
"""

import argparse
import fcntl
import os
import pty
import select
import shutil
import struct
import subprocess
import sys
import termios
import time

# One round: G, page 1 of the T1 GENERAL from line 101 to line 146 (no
# Schedule 5, no Schedule 3, no self-employment income), which scrolls the
# screen for its last lines, then Esc at the page's press-any-key prompt
# and Y to the question it asks, which brings the main menu back.
ROUND = ["g"]
for amount in ["35210.37", "0", "1200", "0", "0", "250", "0", "4000", "0", "n", "-1500", "n",
               "0", "0", "250", "0", "0", "0", "0", "0", "0", "0", "0"]:
    ROUND += list(amount) + ([] if amount == "n" else ["\r"])
ROUND += ["\x1b", "y"]


def cpu_ns(pid):
    with open(f"/proc/{pid}/schedstat") as f:
        return int(f.read().split()[0])


def written(pid):
    with open(f"/proc/{pid}/io") as f:
        for line in f:
            if line.startswith("wchar:"):
                return int(line.split()[1])
    return 0


def sleeping(pid):
    with open(f"/proc/{pid}/stat") as f:
        return f.read().rsplit(")", 1)[1].split()[0] == "S"


def settle(pid, before, drain, limit=5.0):
    """Wait until the program has written something since `before` and is
    asleep again, reading its output meanwhile."""
    end = time.monotonic() + limit
    while time.monotonic() < end:
        drain(0.0005)
        if written(pid) > before and sleeping(pid):
            # Quiet for a moment: the whole answer to the key is out.
            w = written(pid)
            drain(0.002)
            if written(pid) == w and sleeping(pid):
                return
    raise SystemExit(f"no answer from the program within {limit} s")


def idle_wakeups(pid, seconds=1.0):
    with open(f"/proc/{pid}/schedstat") as f:
        before = int(f.read().split()[2])
    time.sleep(seconds)
    with open(f"/proc/{pid}/schedstat") as f:
        return int(f.read().split()[2]) - before


def measure(pid, send, drain, keys):
    # The three intro pages, then the menu.
    time.sleep(0.3)
    for _ in range(3):
        before = written(pid)
        send(" ")
        settle(pid, before, drain)
    # Whole rounds, so that the last key brings the menu back.
    script = []
    while len(script) < keys:
        script += ROUND
    cpu0, out0 = cpu_ns(pid), written(pid)
    digits = digit_bytes = 0
    for key in script:
        before = written(pid)
        send(key)
        settle(pid, before, drain)
        if key.isdigit():
            digits += 1
            digit_bytes += written(pid) - before
    cpu1, out1 = cpu_ns(pid), written(pid)
    n = len(script)
    return {
        "keys": n,
        "cpu_us": (cpu1 - cpu0) / n / 1000.0,
        "bytes": (out1 - out0) / n,
        "digit_bytes": digit_bytes / max(digits, 1),
        "idle_wakeups": idle_wakeups(pid),
    }


def run_pty(binary, keys):
    pid, fd = pty.fork()
    if pid == 0:
        os.environ["TERM"] = os.environ.get("BENCH_TERM", "xterm-256color")
        os.execv(binary, [binary])
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))

    def drain(timeout):
        while select.select([fd], [], [], timeout)[0]:
            try:
                if not os.read(fd, 65536):
                    return
            except OSError:
                return
            timeout = 0

    def send(key):
        os.write(fd, key.encode())

    try:
        return measure(pid, send, drain, keys)
    finally:
        os.write(fd, b"q")
        drain(0.2)
        os.kill(pid, 15)
        os.waitpid(pid, 0)


def run_tmux(binary, keys):
    sock = f"quill-bench-{os.getpid()}"
    tm = ["tmux", "-L", sock, "-f", "/dev/null"]
    subprocess.run(tm + ["new-session", "-d", "-s", "bench", "-x", "80", "-y", "25",
                         f"exec '{binary}'"], check=True)
    try:
        subprocess.run(tm + ["set-option", "-sg", "escape-time", "0"], check=True)
        pid = int(subprocess.run(tm + ["display-message", "-p", "-t", "bench", "#{pane_pid}"],
                                 check=True, capture_output=True, text=True).stdout)

        def send(key):
            name = {"\r": "Enter", "\x1b": "Escape", " ": "Space"}.get(key)
            args = [name] if name else ["-l", key]
            subprocess.run(tm + ["send-keys", "-t", "bench"] + args, check=True)

        def drain(timeout):
            time.sleep(timeout)

        return measure(pid, send, drain, keys)
    finally:
        subprocess.run(tm + ["kill-server"], capture_output=True)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary", nargs="?", default=os.path.join(here, "..", "build", "quill"))
    parser.add_argument("--keys", type=int, default=1000)
    parser.add_argument("--mode", choices=["pty", "tmux", "both"], default="both")
    args = parser.parse_args()
    binary = os.path.abspath(args.binary)
    modes = ["pty", "tmux"] if args.mode == "both" else [args.mode]
    if "tmux" in modes and shutil.which("tmux") is None:
        sys.exit("tmux is not installed")
    for mode in modes:
        run = run_pty if mode == "pty" else run_tmux
        r = run(binary, args.keys)
        print(f"{mode:5} {r['keys']} keys: {r['cpu_us']:6.1f} us CPU a key, "
              f"{r['bytes']:5.1f} bytes written a key ({r['digit_bytes']:.1f} for a typed digit), "
              f"{r['idle_wakeups']} wake-ups in 1 s idle")


if __name__ == "__main__":
    main()
