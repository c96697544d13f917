#!/usr/bin/env python3
"""The README's package lists are the Makefile's: what `make run`, `make test` and `make deb`
install is what a reader is told they need.

    check-readme-packages.py SOURCE_DIR
"""
import re
import subprocess
import sys

src = sys.argv[1]
lists = {}
for line in subprocess.run(["make", "-s", "--no-print-directory", "-C", src, "packages"],
                           check=True, capture_output=True, text=True).stdout.splitlines():
    name, _, packages = line.partition(":")
    lists[name.strip()] = set(packages.split())

readme = " ".join(open(f"{src}/README.md", encoding="utf-8").read().split())
# Where the README names each list: the words in backquotes that follow the phrase.
phrases = {
    "run": "`make run` builds only the program and needs only",
    "test": "The tests also need",
    "deb": "Besides the build packages it needs",
}
failures = []
for name, phrase in phrases.items():
    match = re.search(re.escape(phrase) + r" `([^`]*)`", readme)
    if not match:
        failures.append(f"the README has no list after \"{phrase}\"")
        continue
    told = set(match.group(1).split())
    if told != lists[name]:
        missing = " ".join(sorted(lists[name] - told)) or "none"
        extra = " ".join(sorted(told - lists[name])) or "none"
        failures.append(f"the README's {name} packages differ from the Makefile's: "
                        f"missing {missing}; not in the Makefile {extra}")
for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
sys.exit(1 if failures else 0)
