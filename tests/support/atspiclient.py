#!/usr/bin/python3
# An assistive client over the AT-SPI bus, driven by the suites on a real X server: it reads one
# command a line (JSON) on standard input and answers each with one line of JSON. It finds the
# application by name, walks its tree, performs actions and records the focus events it hears.
#
#   {"op": "describe", "path": [STEP, ...], "children": true}
#   {"op": "do", "path": [...], "action": "Press"}
#   {"op": "events", "mark": N}
#                        the focus and window events heard since the last time, each with
#                        whether its object was still there when the event came: answered
#                        once the mark N is heard, a name change the application makes after
#                        it has asked (an object's name becomes "gridcraft-test-mark N"). The
#                        bus keeps one sender's messages in order, so every event the
#                        application sent before the mark is among them.
#
# A STEP is a child's index, or {"role": ROLE, "name": NAME} for the first child that has them
# (either may be left out). The path starts at the application.
import json
import re
import sys

import pyatspi
from gi.repository import GLib

APPLICATION = sys.argv[1] if len(sys.argv) > 1 else "Gridcraft"
MARK = re.compile(r"^gridcraft-test-mark (\d+)$")
MARK_WAIT_MS = 15000  # within the suite's own bound for an answer
events = []
marks = {}  # mark -> the events heard before it, until asked for
last_mark = 0  # the last mark asked for and answered
asked = None  # the mark the application waits for
asked_timer = None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APPLICATION:
            return app
    return None


def resolve(path):
    node = application()
    if node is None:
        raise LookupError("no application named %s on the bus" % APPLICATION)
    for step in path:
        if isinstance(step, int):
            child = node.getChildAtIndex(step) if 0 <= step < node.childCount else None
        else:
            child = None
            for i in range(node.childCount):
                c = node.getChildAtIndex(i)
                if c is None:
                    continue
                if "role" in step and c.getRoleName() != step["role"]:
                    continue
                if "name" in step and c.name != step["name"]:
                    continue
                child = c
                break
        if child is None:
            raise LookupError("no child %s under %s %r" % (json.dumps(step), node.getRoleName(), node.name))
        node = child
    return node


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def describe(node, children=False):
    # What the application says now, not what was heard of the object before.
    node.clearCache()
    d = {
        "role": node.getRoleName(),
        "name": node.name,
        "description": node.description,
        "states": sorted(pyatspi.stateToString(s) for s in node.getState().getStates()),
        "actions": actions(node),
        "index": node.getIndexInParent(),
        "childCount": node.childCount,
    }
    if children:
        d["children"] = [describe(node.getChildAtIndex(i)) for i in range(node.childCount)]
        d["childParents"] = sum(1 for i in range(node.childCount) if node.getChildAtIndex(i).parent == node)
    return d


def perform(node, name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return action.doAction(i)
    raise LookupError("%s %r has no action %s" % (node.getRoleName(), node.name, name))


def reply(answer):
    sys.stdout.write(json.dumps(answer) + "\n")
    sys.stdout.flush()


def answer_events():
    global asked, asked_timer, last_mark
    if asked is None or asked not in marks:
        return
    heard_so_far = marks.pop(asked)
    last_mark = asked
    asked = None
    if asked_timer is not None:
        GLib.source_remove(asked_timer)
        asked_timer = None
    reply({"events": heard_so_far})


def mark_not_heard():
    global asked, asked_timer
    reply({"error": "the mark %d was not heard in time" % asked, "events": list(events)})
    events.clear()
    asked = None
    asked_timer = None
    return False


def heard_name(event):
    try:
        m = MARK.match(event.source.name or "")
    except Exception:  # an object gone, not the mark
        return
    if m is None:
        return
    mark = int(m.group(1))
    if mark <= last_mark or mark in marks:
        return  # one said again
    marks[mark] = list(events)
    events.clear()
    answer_events()


def heard(event):
    if event.type.startswith("object:property-change:accessible-name"):
        heard_name(event)
        return
    entry = {"type": event.type, "detail": event.detail1}
    try:
        source = event.source
        entry["index"] = source.getIndexInParent()  # asks the application: fails for an object gone
        entry["role"] = source.getRoleName()
        entry["name"] = source.name
        entry["alive"] = True
    except Exception as e:  # the object is gone from the application
        entry["alive"] = False
        entry["error"] = str(e)
    events.append(entry)


def answer(command):
    global asked, asked_timer
    op = command.get("op")
    if op == "describe":
        return describe(resolve(command.get("path", [])), command.get("children", False))
    if op == "do":
        return {"done": bool(perform(resolve(command["path"]), command["action"]))}
    if op == "events":
        asked = int(command["mark"])
        asked_timer = GLib.timeout_add(MARK_WAIT_MS, mark_not_heard)
        answer_events()
        return None  # answered when the mark is heard
    raise ValueError("unknown command %r" % op)


def on_input(source, condition):
    line = sys.stdin.readline()
    if not line:
        pyatspi.Registry.stop()
        return False
    try:
        answered = answer(json.loads(line))
    except Exception as e:
        answered = {"error": "%s: %s" % (type(e).__name__, e)}
    if answered is not None:
        reply(answered)
    return True


pyatspi.Registry.registerEventListener(heard, "focus:", "object:state-changed:focused", "window:activate",
                                       "window:deactivate", "object:property-change:accessible-name")
GLib.io_add_watch(sys.stdin.fileno(), GLib.IO_IN | GLib.IO_HUP, on_input)
reply({"ready": True})
pyatspi.Registry.start()
