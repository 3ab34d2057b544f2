#!/usr/bin/env python3
"""Drive two scenario drivers side by side and compare their dumps.

An OLD driver (a reference build) and a NEW one (a build's bin/) run the
same seeded random walk; after every step both are asked for a `dump` and
the two JSON lines must be equal. On the first difference the tool prints
the walk, the step, the script so far (which replays the walk in either
driver) and a short diff of the two dumps, keeps the script in a file and
exits 1. It exits 0 when every walk agrees, 2 on bad usage.

    python3 tools/scenario/lockstep.py --old /work/old-bin --new build/bin \\
        --edition full --walks 6 --steps 400 --seed 1

    --old DIR / --new DIR   folders holding mirel1-script / mirel-script and
                            the files the program reads (each driver is
                            given `dir DIR`, so its own compiled-in folder
                            does not matter)
    --edition full|platonic mirel1-script or mirel-script
    --walks N --steps N     how many walks, how many steps each
    --seed S                walk k uses the seed S + k, so one walk is
                            replayed alone with --seed S+k --walks 1
    --keep DIR              where a failing walk's script is written
                            (default: the current folder)
    --desktop               the NEW driver runs with her on the desktop
                            (`desktop on` after `start`)
    --mask KEY              a top-level field of the dumps left out of the
                            comparison (default: `desktop`, the desktop
                            mode's own field, which older drivers lack);
                            give --mask '' to compare every field
    -v                      one line per walk

A walk sets the clock first (ordinary days and the special times: night,
midnight, the turn of the year, holidays), starts the program, and then
each step picks, from what the last dump shows: a click on a visible,
enabled button (sometimes with `answer yes|no` queued for a question it
may ask), an entry of the command list (`choose`) or of the event window's
list (`choose2`), a file of the file list (`file`), a touch on the view
(`mousedown Picture2 1|2 X Y` at a random point), a right press on a
button, a scroll, a short or a long `wait` (idle timers fire), `done
MMControl1`, a click on the opening or the event window, the tray's voice
and music switches, or the settings window. A walk ends early once the
program has ended (both must end at the same step).

Both drivers run with HOME, XDG_* and TMPDIR in a fresh temporary folder of
their own (the save file lands in XDG_DATA_HOME), removed afterwards, so a
walk writes nothing else. Standard library only.
"""

import argparse
import collections
import json
import os
import random
import select
import shutil
import subprocess
import sys
import tempfile

DUMP_TIMEOUT_S = 120
SAVE_NAME = "mirel.dat"
LOAD = "ロード"
OUTING_MARK = "【イベント】"
OUTING_CLOTHES = "ジャージ"
ASKS = "Command4"   # the one button that asks (whether to end)

SPECIAL_TIMES = [
    "2026-12-24T19:30:00", "2026-12-25T08:00:00", "2026-12-31T23:59:30",
    "2027-01-01T00:00:10", "2026-02-14T15:00:00", "2026-03-03T10:00:00",
    "2026-07-07T21:00:00", "2026-08-15T13:00:00", "2026-10-31T18:00:00",
    "2026-06-06T06:06:06", "2026-12-14T02:30:00", "2026-12-14T23:59:50",
    "2028-02-29T12:00:00", "2026-04-01T00:00:00",
]


class DriverDied(Exception):
    pass


class Driver:
    """One scenario driver fed through a pipe; every `dump` is read back."""

    def __init__(self, folder, program, save=None):
        self.folder = os.path.abspath(folder)
        self.home = tempfile.mkdtemp(prefix="lockstep-")
        # The program writes its save into its folder when it may: it gets
        # a folder of links of its own (without any save lying in the real
        # one), optionally holding the walk's starting save.
        self.programDir = os.path.join(self.home, "program")
        os.mkdir(self.programDir)
        for name in os.listdir(self.folder):
            if not name.startswith(SAVE_NAME):
                os.symlink(os.path.join(self.folder, name), os.path.join(self.programDir, name))
        if save:
            with open(os.path.join(self.programDir, SAVE_NAME), "w", newline="") as f:
                f.write(save)
        env = dict(os.environ)
        for name, sub in (("HOME", ""), ("XDG_DATA_HOME", "data"), ("XDG_CONFIG_HOME", "config"),
                          ("XDG_CACHE_HOME", "cache"), ("XDG_STATE_HOME", "state"),
                          ("XDG_RUNTIME_DIR", "runtime"), ("TMPDIR", "tmp")):
            path = os.path.join(self.home, sub)
            os.makedirs(path, mode=0o700, exist_ok=True)
            env[name] = path
        env.setdefault("QT_QPA_PLATFORM", "offscreen")
        env.setdefault("SDL_AUDIODRIVER", "dummy")
        self.errors = open(os.path.join(self.home, "stderr.txt"), "w+b")
        self.proc = subprocess.Popen([os.path.join(self.folder, program)], cwd=self.home, env=env,
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.errors)
        self.buffer = b""
        self.send(["dir " + self.programDir])

    def send(self, lines):
        try:
            self.proc.stdin.write("".join(line + "\n" for line in lines).encode())
            self.proc.stdin.flush()
        except BrokenPipeError:
            pass  # seen when the dump is read

    def dump(self):
        self.send(["dump"])
        fd = self.proc.stdout.fileno()
        while b"\n" not in self.buffer:
            ready, _, _ = select.select([fd], [], [], DUMP_TIMEOUT_S)
            if not ready:
                raise DriverDied("no dump within %d s" % DUMP_TIMEOUT_S)
            chunk = os.read(fd, 1 << 16)
            if not chunk:
                self.proc.wait()
                raise DriverDied("ended with exit code %s" % self.proc.returncode)
            self.buffer += chunk
        line, _, self.buffer = self.buffer.partition(b"\n")
        return line.decode("utf-8", "replace")

    def stderr_tail(self, count=5):
        self.errors.flush()
        self.errors.seek(0)
        return self.errors.read().decode("utf-8", "replace").splitlines()[-count:]

    def close(self):
        try:
            self.proc.stdin.close()
        except BrokenPipeError:
            pass
        try:
            self.proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        self.errors.close()
        shutil.rmtree(self.home, ignore_errors=True)


def starting_save(rng):
    """A save further on in the game (full edition), or None: mood, hvalue,
    affection, power, hiddenparam, outdoor, wardrobesets, kiseplus,
    kiseplus2 in the program's own print form."""
    if rng.random() < 0.4:
        return None
    values = [rng.randint(30, 100), rng.randint(0, 100), rng.randint(0, 150), rng.randint(5, 100),
              rng.randint(0, 1), rng.randint(0, 1), rng.randint(0, 15), rng.randint(0, 1), rng.randint(0, 1)]
    return "".join(("-" if v < 0 else " ") + str(abs(v)) + " " for v in values) + "\r\n"


def start_clock(rng):
    if rng.random() < 0.4:
        return rng.choice(SPECIAL_TIMES)
    return "%04d-%02d-%02dT%02d:%02d:%02d" % (rng.choice([2025, 2026, 2027, 2028]), rng.randint(1, 12),
                                              rng.randint(1, 28), rng.randint(0, 23), rng.randint(0, 59),
                                              rng.randint(0, 59))


def shown(control):
    return control.get("visible", True) and control.get("enabled", True)


def fresh_choice(rng, entries, chosen):
    """An entry, favouring those the walk has taken least (deeper menus get
    their turn); `chosen` counts them."""
    weights = [1.0 / (1 + chosen[e]) ** 2 for e in entries]
    entry = rng.choices(entries, weights)[0]
    chosen[entry] += 1
    return entry


def next_step(rng, dump, full, chosen):
    """Commands for one step, chosen from what the last dump shows."""
    controls = dump.get("controls", {})
    windows = dump.get("windows", {})
    form1 = windows.get("Form1", {}).get("visible", False)
    if windows.get("Form3", {}).get("visible", False) and rng.random() < 0.7:
        return ["click Form3"]
    form2 = dump.get("form2", {})
    if full and windows.get("Form2", {}).get("visible", False):
        items = form2.get("controls", {}).get("List1", {}).get("items", [])
        if items and rng.random() < 0.5:
            return ["choose2 " + fresh_choice(rng, items, chosen)]
        if rng.random() < 0.6:
            return ["click Form2"]

    moves = []  # (weight, maker)
    buttons = sorted(n for n, c in controls.items()
                     if n.startswith("Command") and n[7:].isdigit() and len(n) == 8 and shown(c))
    if form1 and buttons:
        def click():
            button = rng.choice(buttons)
            if button != ASKS:
                return ["click " + button]
            # Yes ends the walk, so it is rare.
            return ["answer " + ("yes" if rng.random() < 0.02 else "no"), "click " + button]
        moves.append((8, click))
        moves.append((1, lambda: ["mousedown %s 2" % rng.choice(buttons)]))
    items = controls.get("List1", {}).get("items", [])
    if form1 and LOAD in items and dump.get("state", {}).get("affection") == 0 and rng.random() < 0.5:
        return ["choose " + LOAD]   # a walk with a starting save goes on from there
    outings = [item for item in items if item.endswith(OUTING_MARK)]
    if form1 and outings and rng.random() < 0.6:
        return ["choose " + rng.choice(outings)]   # outings are rare: take them
    if form1 and OUTING_CLOTHES in items and rng.random() < 0.3:
        return ["choose " + OUTING_CLOTHES]   # dressed for going out, she offers outings
    if form1 and items:
        moves.append((10, lambda: ["choose " + fresh_choice(rng, items, chosen)]))
    files = controls.get("File1", {}).get("files", [])
    if form1 and files:
        moves.append((1, lambda: ["file " + rng.choice(files)]))
    view = controls.get("Picture2", {})
    if form1 and shown(view) and "rect" in view:
        w, h = view["rect"][2], view["rect"][3]
        moves.append((5, lambda: ["mousedown Picture2 %d %d %d" % (rng.choice([1, 1, 1, 2]),
                                                                   rng.randint(0, max(0, w - 1)),
                                                                   rng.randint(0, max(0, h - 1)))]))
    for bar in ("VScroll1", "HScroll1"):
        c = controls.get(bar)
        if c and c.get("enabled") and "min" in c:
            lo, hi = sorted((c["min"], c["max"]))
            moves.append((1, lambda bar=bar, lo=lo, hi=hi: ["scroll %s %d" % (bar, rng.randint(lo, hi))]))
    moves.append((3, lambda: ["wait %d" % rng.randint(50, 3000)]))
    moves.append((2, lambda: ["wait %d" % rng.choice([10000, 30000, 60000, 125000, 600000, 3600000])]))
    moves.append((1, lambda: ["done MMControl1"]))
    if full:
        moves.append((1, lambda: ["click Form2"]))
    moves.append((0.3, lambda: ["tray " + rng.choice(["voice", "music"])]))
    moves.append((0.1, lambda: ["answer " + ("yes" if rng.random() < 0.05 else "no"), "tray quit"]))
    settings = dump.get("settings", {})
    if settings.get("visible"):
        moves.append((1, lambda: [rng.choice(["set Check1 %d" % rng.randint(0, 1),
                                              "set Slider%d %d" % (rng.randint(1, 2), rng.randint(0, 100)),
                                              "settings close"])]))
    else:
        moves.append((0.2, lambda: ["settings open"]))

    pick = rng.uniform(0, sum(w for w, _ in moves))
    for weight, make in moves:
        pick -= weight
        if pick <= 0:
            return make()
    return moves[-1][1]()


def flatten(value, path, out):
    if isinstance(value, dict):
        for key in sorted(value):
            flatten(value[key], path + "." + key if path else key, out)
    elif isinstance(value, list) and value and any(isinstance(v, (dict, list)) for v in value):
        for i, v in enumerate(value):
            flatten(v, "%s[%d]" % (path, i), out)
    else:
        out[path] = json.dumps(value, ensure_ascii=False)
    return out


def short_diff(old_line, new_line, limit=20):
    try:
        old, new = flatten(json.loads(old_line), "", {}), flatten(json.loads(new_line), "", {})
    except ValueError:
        return ["old: " + old_line[:400], "new: " + new_line[:400]]
    lines = []
    for key in sorted(set(old) | set(new)):
        if old.get(key) != new.get(key):
            lines.append("  %s\n    old: %s\n    new: %s" % (key, old.get(key, "(absent)")[:300],
                                                          new.get(key, "(absent)")[:300]))
    return lines[:limit] + (["  ... %d more" % (len(lines) - limit)] if len(lines) > limit else [])


def comparable(line, masked):
    """The dump line without its masked top-level fields."""
    if line is None or not masked:
        return line
    try:
        dump = json.loads(line)
    except ValueError:
        return line
    for key in masked:
        dump.pop(key, None)
    return json.dumps(dump, sort_keys=True, ensure_ascii=False)


def run_walk(args, program, seed):
    """Returns (steps run, steps in the event window) when both drivers agree
    throughout, else a report of the difference (a dict)."""
    rng = random.Random(seed)
    full = args.edition == "full"
    script = ["clock " + start_clock(rng), "start"]
    save = starting_save(rng) if full else None
    old, new = Driver(args.old, program, save), Driver(args.new, program, save)
    try:
        pending = script[:]
        in_event = 0
        chosen = collections.Counter()
        for step in range(args.steps + 1):
            old.send(pending)
            new.send(pending + (["desktop on"] if args.desktop and step == 0 else []))
            failure = None
            try:
                old_dump = old.dump()
            except DriverDied as e:
                old_dump, failure = None, "old driver: %s" % e
            try:
                new_dump = new.dump()
            except DriverDied as e:
                new_dump, failure = None, (failure + "; " if failure else "") + "new driver: %s" % e
            if failure or comparable(old_dump, args.masked) != comparable(new_dump, args.masked):
                return dict(step=step, script=script, save=save, failure=failure, old_dump=old_dump,
                            new_dump=new_dump, old_err=old.stderr_tail(), new_err=new.stderr_tail())
            state = json.loads(old_dump)
            ended = not state.get("running", False) or not any(
                w.get("visible") for w in state.get("windows", {}).values())
            in_event += state.get("windows", {}).get("Form2", {}).get("visible", False)
            if ended or step == args.steps:
                return step, in_event
            pending = next_step(rng, state, full, chosen)
            script += ["dump"] + pending
    finally:
        old.close()
        new.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--old", required=True)
    parser.add_argument("--new", required=True)
    parser.add_argument("--edition", choices=["full", "platonic"], default="full")
    parser.add_argument("--walks", type=int, default=6)
    parser.add_argument("--steps", type=int, default=400)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", default=".")
    parser.add_argument("--desktop", action="store_true")
    parser.add_argument("--mask", action="append")
    parser.add_argument("-v", "--verbose", action="store_true")
    args = parser.parse_args()
    args.masked = [key for key in (args.mask if args.mask is not None else ["desktop"]) if key]
    program = "mirel1-script" if args.edition == "full" else "mirel-script"
    for folder in (args.old, args.new):
        if not os.access(os.path.join(folder, program), os.X_OK):
            parser.error("no %s in %s" % (program, folder))

    for walk in range(args.walks):
        seed = args.seed + walk
        result = run_walk(args, program, seed)
        if isinstance(result, tuple):
            if args.verbose:
                print("walk %d (seed %d): same over %d steps (%d in the event window)" % ((walk, seed) + result),
                      flush=True)
            continue
        step, script, save, failure = result["step"], result["script"], result["save"], result["failure"]
        old_dump, new_dump, old_err, new_err = (result["old_dump"], result["new_dump"], result["old_err"],
                                                result["new_err"])
        path = os.path.join(args.keep, "lockstep-%s-seed%d.txt" % (args.edition, seed))
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(script + ["dump"]) + "\n")
        print("DIFFERENT: walk %d (seed %d), step %d (%s)" % (walk, seed, step, args.edition))
        if save:
            with open(path[:-4] + "-" + SAVE_NAME, "w", newline="") as f:
                f.write(save)
            print("the walk starts with %s in the program folder: %r (kept as %s)"
                  % (SAVE_NAME, save, path[:-4] + "-" + SAVE_NAME))
        print("the steps so far, each followed by a dump (replay: (echo \"dir DIR\"; cat %s) | DIR/%s):" % (path, program))
        steps, number = [[]], 0
        for line in script:
            if line == "dump":
                steps.append([])
            else:
                steps[-1].append(line)
        for number, lines in enumerate(steps):
            print("  %3d  %s" % (number, "; ".join(lines)))
        if failure:
            print(failure)
        if old_dump is not None and new_dump is not None:
            print("dump diff at the last step:")
            print("\n".join(short_diff(old_dump, new_dump)))
        for name, tail in (("old", old_err), ("new", new_err)):
            if tail:
                print("%s stderr (last lines):" % name)
                print("\n".join("    " + t for t in tail))
        return 1
    print("same: %d walks x %d steps (%s, seeds %d..%d)" % (args.walks, args.steps, args.edition, args.seed,
                                                          args.seed + args.walks - 1))
    return 0


if __name__ == "__main__":
    sys.exit(main())
