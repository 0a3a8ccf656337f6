#!/usr/bin/python3
"""Runs desktop-file-validate on a Dolphin service menu or a file-manager action.

desktop-file-validate knows only the Application, Link and Directory types, so
it reports the keys that make a file a service menu (Type=Service) or an action
(Type=Action) as errors. Those few errors are expected; any other error (a
misspelt key, a bad Exec field code, a missing Name) fails.
"""

import re
import subprocess
import sys

EXPECTED_BY_TYPE = {
    "Service": [
        r'key "(MimeType|Actions)" is present in group "Desktop Entry", but the type is "Service"',
        # KDE's pseudo MIME type for "every file".
        r'value "[^"]*" for key "MimeType" .* contains value "all/allfiles" .*"all" is an unregistered media type',
    ],
    "Action": [
        r'value "Action" for key "Type" in group "Desktop Entry" is not a registered type value',
        r'file contains key "(Tooltip|Profiles)" in group "Desktop Entry", but keys extending',
    ],
}


def entry_type(path):
    with open(path, encoding="utf-8") as entry:
        for line in entry:
            if line.startswith("Type="):
                return line.strip().split("=", 1)[1]
    return ""


def unexplained_errors(path):
    expected = EXPECTED_BY_TYPE.get(entry_type(path), [])
    result = subprocess.run(["desktop-file-validate", path], capture_output=True, text=True, check=False)
    errors = [line for line in result.stdout.splitlines() if ": error: " in line]
    if result.returncode != 0 and not errors:
        return [result.stdout + result.stderr or "desktop-file-validate failed without a message"]
    return [line for line in errors if not any(re.search(pattern, line) for pattern in expected)]


def main(paths):
    failed = False
    for path in paths:
        for line in unexplained_errors(path):
            print(line)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
