#!/usr/bin/python3
# An assistive client over the AT-SPI bus, driven by the suites on a real X server: it reads one
# command a line (JSON) on standard input and answers each with one line of JSON. It finds the
# application by name, walks its tree, performs actions and records the focus events it hears.
#
#   {"op": "describe", "path": [STEP, ...], "children": true}
#   {"op": "do", "path": [...], "action": "Press"}
#   {"op": "events"}     the focus and window events heard since the last time, each with
#                        whether its object was still there when the event came
#
# A STEP is a child's index, or {"role": ROLE, "name": NAME} for the first child that has them
# (either may be left out). The path starts at the application.
import json
import sys

import pyatspi
from gi.repository import GLib

APPLICATION = sys.argv[1] if len(sys.argv) > 1 else "Gridcraft"
events = []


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


def heard(event):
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
    op = command.get("op")
    if op == "describe":
        return describe(resolve(command.get("path", [])), command.get("children", False))
    if op == "do":
        return {"done": bool(perform(resolve(command["path"]), command["action"]))}
    if op == "events":
        heard_so_far = list(events)
        events.clear()
        return {"events": heard_so_far}
    raise ValueError("unknown command %r" % op)


def on_input(source, condition):
    line = sys.stdin.readline()
    if not line:
        pyatspi.Registry.stop()
        return False
    try:
        reply = answer(json.loads(line))
    except Exception as e:
        reply = {"error": "%s: %s" % (type(e).__name__, e)}
    sys.stdout.write(json.dumps(reply) + "\n")
    sys.stdout.flush()
    return True


pyatspi.Registry.registerEventListener(heard, "focus:", "object:state-changed:focused", "window:activate",
                                       "window:deactivate")
GLib.io_add_watch(sys.stdin.fileno(), GLib.IO_IN | GLib.IO_HUP, on_input)
sys.stdout.write(json.dumps({"ready": True}) + "\n")
sys.stdout.flush()
pyatspi.Registry.start()
