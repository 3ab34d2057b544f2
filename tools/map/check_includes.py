#!/usr/bin/env python3
"""Checks every include of the code against the map of rooms.

    check_includes.py SOURCE_FOLDER

reads SOURCE_FOLDER/rooms.map, then every source and header under src/,
apps/ and tools/, and prints one line for each include in quotes that the
map does not allow (the file, the line and the rule it breaks). It also
checks that no two code files (tests and benchmarks too) share a name and that the README's table
"Where things are" names the map's rooms.
Exits 1 when anything is wrong, 0 otherwise.
"""

import re
import sys
from pathlib import Path

CODE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
SCANNED = ("src", "apps", "tools")
NAMED = SCANNED + ("tests", "bench")   # where no two code files share a name
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
ROOM_LINE = re.compile(r"^room\s+(\S+)\s*:(.*)$")
ALLOW_LINE = re.compile(r"^allow\s+(\S+)\s*->\s*(\S+)\s*:\s*(\S.*)$")


class MapError(Exception):
    pass


def read_map(path):
    rooms, exceptions = {}, {}
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        if m := ROOM_LINE.match(line):
            room = m.group(1).rstrip("/")
            if room in rooms:
                raise MapError(f"{path.name}:{number}: room {room} is declared twice")
            rooms[room] = {r.rstrip("/") for r in m.group(2).split()}
        elif m := ALLOW_LINE.match(line):
            exceptions[(m.group(1), m.group(2))] = m.group(3)
        else:
            raise MapError(f"{path.name}:{number}: neither a room nor an allowed exception: {raw}")
    for room, allowed in rooms.items():
        for other in allowed - rooms.keys():
            raise MapError(f"{path.name}: room {room} may include {other}, which is no room")
    return rooms, exceptions


def room_of(relative, rooms):
    """The deepest room holding a file, or None."""
    folder = str(Path(relative).parent)
    while folder not in rooms:
        if folder in ("", "."):
            return None
        folder = str(Path(folder).parent)
    return folder


def resolve(root, source, name, rooms):
    """The included file as a path relative to root: beside the including
    file, then under src/; a file the build generates (not in the sources)
    is placed by the room its path names."""
    for base in (source.parent, root / "src"):
        candidate = (base / name).resolve()
        if candidate.is_file() and candidate.is_relative_to(root):
            return str(candidate.relative_to(root))
    generated = "src/" + name
    return generated if room_of(generated, rooms) else None


def check_includes(root, rooms, exceptions):
    faults = []
    for top in SCANNED:
        for source in sorted((root / top).rglob("*")):
            if source.suffix not in CODE_SUFFIXES or not source.is_file():
                continue
            relative = str(source.relative_to(root))
            room = room_of(relative, rooms)
            if room is None:
                faults.append(f"{relative}: lies in no room of the map")
                continue
            text = source.read_text(encoding="utf-8", errors="replace")
            for number, line in enumerate(text.splitlines(), 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = resolve(root, source, m.group(1), rooms)
                where = f"{relative}:{number}"
                if target is None:
                    faults.append(f'{where}: "{m.group(1)}" is found nowhere')
                    continue
                other = room_of(target, rooms)
                if other == room or other in rooms[room] or (relative, target) in exceptions:
                    continue
                allowed = " ".join(sorted(rooms[room])) or "no other room"
                faults.append(f'{where}: includes "{m.group(1)}" ({other}), but {room} may include {allowed}')
    return faults


def check_names(root):
    """No two code files share a name, so a name alone finds its file."""
    seen = {}
    for top in NAMED:
        if not (root / top).is_dir():
            continue
        for source in sorted((root / top).rglob("*")):
            if source.suffix in CODE_SUFFIXES and source.is_file():
                seen.setdefault(source.name, []).append(str(source.relative_to(root)))
    return [f"{' and '.join(paths)}: share the name {name}" for name, paths in sorted(seen.items()) if len(paths) > 1]


def check_readme(root, rooms):
    """Every room lies in a folder of the README's table, and every code
    folder the table names is a room."""
    text = (root / "README.md").read_text(encoding="utf-8")
    section = text.split("### Where things are", 1)[-1].split("\n### ", 1)[0]
    listed = set()
    for row in section.splitlines():
        cells = row.split("|")
        if len(cells) > 3:
            listed.update(f.rstrip("/") for f in re.findall(r"`([^`]+/)`", cells[2]))
    faults = []
    for room in sorted(rooms):
        if not any(room == f or room.startswith(f + "/") for f in listed):
            faults.append(f"README.md: the table 'Where things are' names no folder for the room {room}")
    for folder in sorted(listed):
        if folder.split("/")[0] in SCANNED and folder not in rooms and folder != "tools":
            faults.append(f"README.md: the table names {folder}/, which is no room of rooms.map")
    return faults


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = Path(argv[1]).resolve()
    try:
        rooms, exceptions = read_map(root / "rooms.map")
    except (OSError, MapError) as error:
        print(f"map: {error}", file=sys.stderr)
        return 1
    faults = check_includes(root, rooms, exceptions) + check_names(root) + check_readme(root, rooms)
    for fault in faults:
        print(fault)
    if faults:
        print(f"map: {len(faults)} fault(s); rooms.map says which room may include which", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
