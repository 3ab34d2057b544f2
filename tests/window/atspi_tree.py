#!/usr/bin/python3
# The running program as a screen reader sees it over AT-SPI: its windows
# are frames, only the windows on the screen are in its tree, the buttons,
# lists, scroll bars and gauges carry names, the lists' entries are their
# children, her new line comes as a name-change event on the speech label,
# and the exit question speaks Japanese.
#
# usage: atspi_tree.py APP-NAME MAIN-CAPTION OPENING-CAPTION FULL(0|1)
# Steps that need a key press print "key: KEYS" and wait for a line on
# standard input (the shell presses the keys into the real window).
import re
import sys

import pyatspi
from gi.repository import GLib

app_name, main_caption, opening_caption, full = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4] == "1"
failures = []


def check(ok, what):
    print(("ok: " if ok else "FAIL: ") + what, flush=True)
    if not ok:
        failures.append(what)


def ask_keys(keys):
    print("key: " + keys, flush=True)
    sys.stdin.readline()


def children(acc):
    return [acc.getChildAtIndex(i) for i in range(acc.childCount)]


def walk(acc):
    yield acc
    for c in children(acc):
        if c is not None:
            yield from walk(c)


def wait_for(find, what, seconds=20):
    # Polls the tree until `find` returns something (a program's tree fills
    # as its windows come).
    deadline = GLib.get_monotonic_time() + seconds * 1000000
    while True:
        found = find()
        if found:
            print("ok: " + what, flush=True)
            return found
        if GLib.get_monotonic_time() > deadline:
            check(False, what)
            print("end: failed", flush=True)
            sys.exit(1)
        GLib.usleep(50000)


def the_app():
    for a in children(pyatspi.Registry.getDesktop(0)):
        if a is not None and a.name == app_name:
            a.setCacheMask(pyatspi.cache.NONE)   # every read asks the program
            return a
    return None


def windows(app):
    return [(w.name, w.getRoleName()) for w in children(app) if w is not None]


app = wait_for(the_app, "the program is on the accessibility bus")
wait_for(lambda: (opening_caption, "frame") in windows(app), "the opening window is a frame named by its caption")
ask_keys("Return")   # on to the main window
main = wait_for(lambda: next((w for w in children(app) if w is not None and w.name == main_caption), None),
                "the main window is in the tree")
check(main.getRoleName() == "frame", "the main window is a frame (%s)" % main.getRoleName())
wait_for(lambda: opening_caption not in [n for n, _ in windows(app)],
         "the opening window leaves the tree once it has gone")

named = {}
for acc in walk(main):
    named.setdefault((acc.getRoleName(), acc.name), acc)

buttons = ["会話", "きせかえ", "Select", "拡大／縮小", "はじめから", "おわる"] + (["アクション", "スペシャル"] if full else [])
for b in buttons:
    check(("push button", b) in named, "button %s" % b)
for role, name in [("list", "コマンド"), ("list", "会話ファイル"), ("scroll bar", "視点（上下）"),
                   ("scroll bar", "視点（左右）")]:
    check((role, name) in named, "%s %s" % (role, name))
if full:
    check(("label", "機嫌値 21") in named, "the mood gauge's figure says whose it is")
files = named.get(("list", "会話ファイル"))
check(files is not None and "【説明】.csv" in [c.name for c in children(files)], "the file list's entries")

# The talk menu (Space on the talk button, which has the focus) fills the
# command list, whose entries are its children; the focus is on the first,
# and Down and Enter take the second: she speaks.
commands = named[("list", "コマンド")]
ask_keys("space")
entries = wait_for(lambda: [c.name for c in children(commands) if c is not None], "the talk menu's entries")
check("日常会話" in entries, "the talk menu's entries are the list's children (%s)" % entries)

heard = []


def on_name(event):
    # Her line, not a gauge's figure that changed with it.
    name = event.source.name if event.source is not None else ""
    if event.source is not None and event.source.getRoleName() == "label" and name \
            and not re.fullmatch(r"\S+ \d+", name):
        heard.append(name)


pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
loop = GLib.MainLoop()
GLib.idle_add(lambda: ask_keys("Down Return") or False)
GLib.timeout_add(100, lambda: (heard and loop.quit()) or True)
GLib.timeout_add_seconds(20, loop.quit)
loop.run()
pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")
check(bool(heard), "her new line came as an event (%s)" % heard)

# The exit question: a dialog under the main window's caption with はい and
# いいえ; はい ends the program.
named[("push button", "おわる")].queryAction().doAction(0)


def question():
    for w in children(app):
        if w is not None and w.name == main_caption and w.getRoleName() in ("dialog", "alert"):
            return w
    return None


box = wait_for(question, "the exit question is in the tree")
answers = {acc.name: acc for acc in walk(box) if acc.getRoleName() == "push button"}
check(sorted(answers) == ["いいえ", "はい"], "the question's buttons (%s)" % sorted(answers))
check(any(acc.name == "終了しますか？" for acc in walk(box)), "the question's text")
if "はい" in answers:
    answers["はい"].queryAction().doAction(0)
print("end: " + ("failed" if failures else "ok"), flush=True)
sys.exit(1 if failures else 0)
