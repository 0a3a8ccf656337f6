"""A temporary world for the adapters: the fake velorin-shell, a settings store and files."""

import os
import sys
import tempfile
from unittest import mock

TESTS = os.path.dirname(os.path.abspath(__file__))
ADAPTERS = os.path.dirname(TESTS)
if ADAPTERS not in sys.path:
    sys.path.insert(0, ADAPTERS)

import velorin_menu  # noqa: E402

FAKE_SHELL = os.path.join(TESTS, "fake_velorin_shell.py")

# Names a careless adapter would mangle: split on spaces, cut at a newline,
# read as an option, or decode as UTF-8 (with '#' that URL parsing would cut at).
AWKWARD_NAMES = [b"name with space.txt", b"line\nbreak.txt", b"-n leading dash", b"not-utf8-\xff #1.txt"]


class HostFixture:
    def __init__(self, test, mode="json", timeout=velorin_menu.MENU_TIMEOUT_SECONDS):
        folder = tempfile.TemporaryDirectory(prefix="velorin-adapters-")
        test.addCleanup(folder.cleanup)
        self.root = os.fsencode(folder.name)
        self.records = os.path.join(folder.name, "records")
        os.mkdir(self.records)
        self.store = os.path.join(folder.name, "settings.db")
        with open(self.store, "wb") as store:
            store.write(b"stored commands v1")
        environment = mock.patch.dict(os.environ, {
            "VELORIN_SHELL": FAKE_SHELL,
            "VELORIN_USER_STORE": self.store,
            "FAKE_VELORIN_RECORDS": self.records,
            "FAKE_VELORIN_MODE": mode,
        })
        environment.start()
        test.addCleanup(environment.stop)
        fresh = mock.patch.object(velorin_menu, "source", velorin_menu.MenuSource(timeout=timeout))
        fresh.start()
        test.addCleanup(fresh.stop)
        no_owners = mock.patch.dict(velorin_menu._owners, clear=True)
        no_owners.start()
        test.addCleanup(no_owners.stop)

    def set_mode(self, mode):
        os.environ["FAKE_VELORIN_MODE"] = mode

    def make_files(self, names=AWKWARD_NAMES):
        """Real files with these names; their absolute paths as bytes."""
        paths = []
        for name in names:
            path = os.path.join(self.root, name)
            with open(path, "wb"):
                pass
            paths.append(path)
        return paths

    def change_store(self):
        with open(self.store, "ab") as store:
            store.write(b", v2")

    def calls(self):
        """Each run of the fake, oldest first, as its list of byte arguments."""
        names = [name for name in os.listdir(self.records) if name.startswith("call-")]
        names.sort(key=lambda name: int(name.split("-")[1]))
        result = []
        for name in names:
            with open(os.path.join(self.records, name), "rb") as record:
                result.append(record.read().split(b"\0"))
        return result

    def detached_facts(self):
        """(session id, parent id, [stdin, stdout, stderr targets]) of the one invoke run."""
        [name] = [name for name in os.listdir(self.records) if name.startswith("detached-")]
        with open(os.path.join(self.records, name)) as facts:
            ids, *streams = facts.read().splitlines()
        session, parent = (int(value) for value in ids.split())
        return session, parent, streams

    def wait_for_launches(self):
        for process in velorin_menu.source.launched:
            process.wait()
