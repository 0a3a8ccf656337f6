"""velorin-shell as file managers run it: a process with paths after "--", on a
temporary classes store, user store and folder, with the real extension and library."""

import json
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import time
import unittest

BIN = os.environ["VELORIN_BIN_DIR"]
SHELL = os.path.join(BIN, "velorin-shell")
CLI = os.path.join(BIN, "velorin-cli")

# Stands in for the desktop program: records its arguments, NUL-separated.
FAKE_PROGRAM = """#!/usr/bin/python3
import os, sys
with open(os.environ["VELORIN_TEST_RECORD"] + ".part", "wb") as record:
    record.write(b"\\0".join(os.fsencode(a) for a in sys.argv[1:]))
os.rename(os.environ["VELORIN_TEST_RECORD"] + ".part", os.environ["VELORIN_TEST_RECORD"])
"""


class VelorinShell(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="velorin-shell-test-")
        self.addCleanup(shutil.rmtree, self.root, True)
        self.files = os.path.join(self.root, "files")
        os.mkdir(self.files)
        self.env = dict(os.environ)
        self.env.update({
            "VELORIN_CLASSES_STORE": os.path.join(self.root, "classes.db"),
            "VELORIN_USER_STORE": os.path.join(self.root, "user.db"),
            "XDG_CACHE_HOME": os.path.join(self.root, "cache"),
            "XDG_STATE_HOME": os.path.join(self.root, "state"),
            "QT_QPA_PLATFORM": "offscreen",
            "LANGUAGE": "en",
        })
        self.env.pop("LC_ALL", None)

    def run_shell(self, *args, paths=(), timeout=60):
        argv = [SHELL, *args]
        if paths:
            argv += ["--", *paths]
        return subprocess.run(argv, env=self.env, capture_output=True, timeout=timeout)

    def make(self, name):
        path = os.path.join(os.fsencode(self.files), name)
        open(path, "wb").close()
        return path

    def menu(self, paths):
        result = self.run_shell("menu", "--json", paths=paths)
        self.assertEqual(result.returncode, 0, result.stderr)
        return json.loads(result.stdout)

    def private_copy(self):
        """The extension and the library copied to a folder of their own, beside a
        recording stand-in for the program, and registered from there."""
        folder = os.path.join(self.root, "modules")
        os.mkdir(folder)
        for name in ("VeloShExt.so", "VeloDll.so", "default.cmds"):
            shutil.copy(os.path.join(BIN, name), folder)
        program = os.path.join(folder, "velorin")
        with open(program, "w") as out:
            out.write(FAKE_PROGRAM)
        os.chmod(program, 0o755)
        module = os.path.join(folder, "VeloShExt.so")
        os.chmod(module, 0o755)
        self.assertEqual(self.run_shell("register", module).returncode, 0)
        return module

    def test_register_menu_and_unregister(self):
        self.assertEqual(self.menu([self.make(b"a.txt")])["items"], [])
        registered = self.run_shell("register")
        self.assertEqual(registered.returncode, 0, registered.stderr)
        menu = self.menu([self.make(b"IMG_001.jpg"), self.make(b"IMG_002.jpg")])
        self.assertEqual(menu["title"], "Velorin")
        self.assertTrue(menu["icon"].endswith(".png") and os.path.getsize(menu["icon"]) > 0)
        texts = [item["text"] for item in menu["items"]]
        self.assertEqual(texts[:2], ["Open", "Text Change"])
        self.assertIn("Digital photo date/time", texts)
        self.assertEqual([item["offset"] for item in menu["items"]], list(range(len(texts))))
        self.assertEqual(menu["items"][1]["help"],
                         "Renames the selected files by changing text common to all filenames")
        self.assertEqual(self.run_shell("unregister").returncode, 0)
        self.assertEqual(self.menu([self.make(b"a.txt")])["items"], [])

    def test_json_stays_clean_when_the_extension_speaks_german(self):
        self.run_shell("register")
        self.env["LANGUAGE"] = "de"
        result = self.run_shell("menu", "--json", paths=[self.make(b"a.txt")])
        menu = json.loads(result.stdout)  # the language lines went elsewhere
        self.assertEqual([item["text"] for item in menu["items"][:2]], ["Öffnen", "Text ändern"])
        self.assertIn(b"Lang: 7", result.stderr)

    def test_paths_arrive_whole_at_the_program(self):
        self.private_copy()
        names = [b"-a b.txt", b"x\ny.txt", b"\xff\xfe.txt", b'say "hi".txt']
        paths = [self.make(name) for name in names]
        record = os.path.join(self.root, "record")
        self.env["VELORIN_TEST_RECORD"] = record
        result = self.run_shell("invoke", "0", paths=paths)
        self.assertEqual(result.returncode, 0, result.stderr)
        deadline = time.monotonic() + 20
        while not os.path.exists(record) and time.monotonic() < deadline:
            time.sleep(0.05)
        with open(record, "rb") as recorded:
            arguments = recorded.read().split(b"\0")
        # The first file of a folder comes as a full path, the others as bare names, in
        # the list's order of names.
        listed = sorted(names, key=lambda n: os.fsdecode(n).upper())
        self.assertEqual(arguments[-len(names):],
                         [os.path.join(os.fsencode(self.files), listed[0])] + listed[1:])

    def test_a_module_others_may_write_is_not_loaded(self):
        module = self.private_copy()
        os.chmod(module, 0o775)
        result = self.run_shell("menu", "--json", paths=[self.make(b"a.txt")])
        self.assertEqual(result.returncode, 0)
        self.assertEqual(json.loads(result.stdout)["items"], [])
        self.assertIn(b"other users may write to it", result.stderr)
        os.chmod(module, 0o755)
        self.assertNotEqual(self.menu([self.make(b"a.txt")])["items"], [])

    def test_invoking_a_stored_command_renames_and_the_command_line_undoes_it(self):
        self.run_shell("register")
        paths = [self.make(b"b.txt"), self.make(b"a.txt")]
        menu = self.menu(paths)
        offset = next(item["offset"] for item in menu["items"] if item["text"] == "Auto number")
        result = self.run_shell("invoke", str(offset), paths=paths)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(sorted(os.listdir(self.files)), ["001.txt", "002.txt"])
        history = subprocess.run([CLI, "history"], env=self.env, capture_output=True, text=True)
        self.assertIn("VeloDll", history.stdout)
        undo = subprocess.run([CLI, "undo"], env=self.env, capture_output=True)
        self.assertEqual(undo.returncode, 0, undo.stderr)
        self.assertEqual(sorted(os.listdir(self.files)), ["a.txt", "b.txt"])

    def test_names_of_stored_commands_come_through_json_intact(self):
        self.run_shell("register")
        name = 'Say "hi" \\ tab\there – äöü'
        added = subprocess.run([CLI, "commands", "add", name, "{* X} {'' 'x'}"], env=self.env,
                               capture_output=True)
        self.assertEqual(added.returncode, 0, added.stderr)
        menu = self.menu([self.make(b"a.txt")])
        mine = [item for item in menu["items"] if item["text"] == name]
        self.assertEqual(len(mine), 1, menu["items"])
        self.assertEqual(mine[0]["help"], "Renames the selected files using the stored command: " + name)
        with open(menu["icon"], "rb") as icon:
            png = icon.read()
        self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(png[16:24], bytes([0, 0, 0, 16, 0, 0, 0, 16]))  # 16 x 16

    def test_bad_requests(self):
        self.run_shell("register")
        path = self.make(b"a.txt")
        missing = self.run_shell("invoke", "999", paths=[path])
        self.assertEqual(missing.returncode, 1)
        self.assertIn(b"no item 999", missing.stderr)
        self.assertEqual(self.run_shell().returncode, 2)
        self.assertEqual(self.run_shell("invoke", paths=[path]).returncode, 2)
        self.assertEqual(self.run_shell("install-integration").returncode, 2)
        not_a_module = os.path.join(self.root, "nothing.so")
        open(not_a_module, "w").close()
        refused = self.run_shell("register", not_a_module)
        self.assertEqual(refused.returncode, 1)
        self.assertIn(b"registering", refused.stderr)


if __name__ == "__main__":
    unittest.main()
