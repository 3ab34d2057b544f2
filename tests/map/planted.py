#!/usr/bin/env python3
"""The map's checker catches a planted include: each case copies the
sources, plants one include (or none) and runs the checker on the copy."""

import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

root = Path(sys.argv[1]).resolve()
checker = root / "tools/map/check_includes.py"

# (what is planted, in which file, what the checker must say; None: passes)
CASES = [
    (None, None, None),
    ('#include "forms/form1.h"', "src/core/draw.h", "src/forms"),
    ('#include "core/game_state.h"', "src/platform/timer.h", "src/core"),
    ('#include "appearance/zoom.h"', "src/dialogue/speech_label.cpp", "src/appearance"),
    ('#include "no/such/header.h"', "src/menus/menu_gates.h", "found nowhere"),
]

failed = 0
for planted, into, expected in CASES:
    with tempfile.TemporaryDirectory() as copy:
        copy = Path(copy)
        for part in ("src", "apps", "tools"):
            shutil.copytree(root / part, copy / part)
        for part in ("rooms.map", "README.md"):
            shutil.copy(root / part, copy / part)
        if planted:
            target = copy / into
            lines = target.read_text(encoding="utf-8").splitlines()
            lines.insert(1, planted)
            target.write_text("\n".join(lines) + "\n", encoding="utf-8")
        run = subprocess.run([sys.executable, str(checker), str(copy)], capture_output=True, text=True)
        if expected is None:
            ok = run.returncode == 0
        else:
            # the fault names the planted line: the second line of its file
            ok = run.returncode == 1 and expected in run.stdout and f"{into}:2:" in run.stdout
        print(f"{'ok  ' if ok else 'FAIL'} {planted or 'nothing planted'} {into or ''}")
        if not ok:
            print(run.stdout + run.stderr)
            failed += 1
sys.exit(1 if failed else 0)
