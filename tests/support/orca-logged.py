#!/usr/bin/python3
# orca-logged.py LOG ARGS...: Orca, the screen reader, with its debug log written to LOG a line at
# a time (Orca writes it through a file of its own, which is otherwise written in blocks), so that
# a suite reads each utterance (a "SPEECH OUTPUT" line) as soon as Orca has said it. ARGS go to
# Orca. It keeps the name of the Python that runs it: Orca refuses to start while a process
# named orca runs for the same user, and kills such processes when told to replace them, so a
# suite's Orca and a user's (or another suite's, on a bus of its own) leave each other alone.
# (Named with a hyphen so that it is no module: a file orca.py here would stand for Orca's own
# package.)
import builtins
import runpy
import sys

log = sys.argv[1]
_open = builtins.open


def line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return _open(file, mode, buffering=1)
    return _open(file, mode, *args, **kwargs)


builtins.open = line_buffered
sys.argv = ["orca", "--debug-file", log] + sys.argv[2:]
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
main = launcher["main"]
main.__globals__["setProcessName"] = lambda name: None
main.__globals__["otherOrcas"] = lambda: []
sys.exit(main())
