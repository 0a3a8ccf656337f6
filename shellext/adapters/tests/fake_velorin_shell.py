#!/usr/bin/python3
"""A recording stand-in for velorin-shell.

Each run writes its arguments, NUL-separated, to $FAKE_VELORIN_RECORDS/call-N,
and for `invoke` also where its session and standard streams point.
$FAKE_VELORIN_MODE picks the answer to `menu`: json (default), empty, fail, garbage, hang.
"""

import os
import sys
import time

MENU = (
    '{"title": "Velorin Test", "icon": "/opt/velorin/icon.png", "items": ['
    '{"offset": 0, "text": "Ouvrir", "help": "Open help"},'
    '{"offset": 1, "text": "Changer le texte", "help": "Text help"},'
    '{"offset": 2, "text": "Stored: dates first", "help": "A stored command"}]}'
)

records = os.environ["FAKE_VELORIN_RECORDS"]
number = len([name for name in os.listdir(records) if name.startswith("call-")])
with open(os.path.join(records, "call-%d" % number), "wb") as record:
    record.write(b"\0".join(os.fsencode(argument) for argument in sys.argv[1:]))

if sys.argv[1:2] == ["invoke"]:
    streams = [os.readlink("/proc/self/fd/%d" % fd) for fd in (0, 1, 2)]
    with open(os.path.join(records, "detached-%d" % number), "w") as facts:
        facts.write("%d %d\n%s\n" % (os.getsid(0), os.getppid(), "\n".join(streams)))
    sys.exit(0)

mode = os.environ.get("FAKE_VELORIN_MODE", "json")
if mode == "fail":
    print(MENU)
    sys.exit(3)
if mode == "garbage":
    print("velorin-shell: not a menu")
    sys.exit(0)
if mode == "empty":
    print('{"title": "Velorin", "icon": "", "items": []}')
    sys.exit(0)
if mode == "hang":
    time.sleep(3600)
print(MENU)
