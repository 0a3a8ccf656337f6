"""install_integration.py in a temporary home: which file managers it finds, what it copies where,
and Nemo's bulk-rename setting taken and given back (through a keyfile, never the real settings)."""

import contextlib
import io
import json
import os
import shutil
import stat
import subprocess
import tempfile
import unittest
from unittest import mock

from host_fixture import ADAPTERS
import install_integration

SCRIPT = os.path.join(ADAPTERS, "install_integration.py")
SCHEMAS = "/usr/share/glib-2.0/schemas"
NEMO_KEY = ("org.nemo.preferences", "bulk-rename-tool")


class TemporaryHome:
    """A home, data and config folders, a PATH holding only the named file managers, and
    system data and library folders holding only the named Python bindings."""

    def __init__(self, test, binaries=(), bindings=(), libraries=()):
        self.root = tempfile.mkdtemp(prefix="velorin-integration-")
        test.addCleanup(shutil.rmtree, self.root)
        self.data = self.make("home/.local/share-custom")
        self.system = self.make("system-share")
        bin_folder = self.make("bin")
        for binary in binaries:
            path = os.path.join(bin_folder, binary)
            with open(path, "w") as program:
                program.write("#!/bin/sh\n")
            os.chmod(path, 0o755)
        for tool in ("gsettings",):
            if shutil.which(tool):
                os.symlink(shutil.which(tool), os.path.join(bin_folder, tool))
        for binding in bindings:
            self.make(os.path.join("system-share", binding, "extensions"))
        for library in libraries:
            path = os.path.join(self.make(os.path.join("system-lib", "x86_64-linux-gnu", os.path.dirname(library))),
                                os.path.basename(library))
            open(path, "w").close()
        self.environment = {
            "HOME": self.make("home"),
            "PATH": bin_folder,
            "XDG_DATA_HOME": self.data,
            "XDG_DATA_DIRS": self.system,
            "XDG_CONFIG_HOME": self.make("config"),
            "GSETTINGS_BACKEND": "keyfile",
            "GSETTINGS_SCHEMA_DIR": SCHEMAS,
        }

    def make(self, relative):
        path = os.path.join(self.root, relative)
        os.makedirs(path, exist_ok=True)
        return path

    def integrate(self, *arguments):
        """Runs the script's main in this process, so that its library folders can be replaced too."""
        output = io.StringIO()
        with mock.patch.dict(os.environ, self.environment, clear=True), \
                mock.patch.object(install_integration, "LIBRARY_ROOTS", (os.path.join(self.root, "system-lib"),)), \
                contextlib.redirect_stdout(output):
            code = install_integration.run(install_integration.parse(list(arguments)))
        return code, output.getvalue()

    def gsettings(self, *arguments):
        result = subprocess.run(["gsettings", *arguments], env=self.environment,
                                capture_output=True, text=True, check=True)
        return result.stdout.strip()

    def nemo_tool(self):
        return self.gsettings("get", *NEMO_KEY)

    def backup(self):
        with open(os.path.join(self.data, "velorin", "integration-backup.json")) as backup:
            return json.load(backup)

    def backup_exists(self):
        return os.path.exists(os.path.join(self.data, "velorin", "integration-backup.json"))


def nemo_schema_installed():
    return shutil.which("gsettings") and os.path.exists(os.path.join(SCHEMAS, "org.nemo.gschema.xml"))


def same_content(first, second):
    with open(first, "rb") as a, open(second, "rb") as b:
        return a.read() == b.read()


class InstallFiles(unittest.TestCase):
    def test_user_install_copies_into_each_found_file_manager_and_remove_takes_them_out(self):
        home = TemporaryHome(self, binaries=("nemo", "thunar", "dolphin"), bindings=("caja-python", "nemo-python"),
                             libraries=("nautilus/extensions-4/libnautilus-python.so",))
        code, report = home.integrate("--user")
        self.assertEqual(code, 0, report)
        expected = {
            "nemo-python/extensions": {"velorin_menu.py": "velorin_menu.py", "velorin_nemo.py": "velorin_nemo.py"},
            "caja-python/extensions": {"velorin_menu.py": "velorin_menu.py", "velorin_caja.py": "velorin_caja.py"},
            "thunarx-python/extensions": {"velorin_menu.py": "velorin_menu.py", "velorin_thunar.py": "velorin_thunar.py"},
            "kio/servicemenus": {"velorin.desktop": "dolphin/velorin.desktop"},
            "nautilus-python/extensions": {"velorin_menu.py": "velorin_menu.py",
                                           "velorin_nautilus.py": "velorin_nautilus.py"},
        }
        for folder, files in expected.items():
            target = os.path.join(home.data, folder)
            self.assertEqual(sorted(os.listdir(target)), sorted(files), folder)
            for name, source in files.items():
                self.assertTrue(same_content(os.path.join(target, name), os.path.join(ADAPTERS, source)), name)
        self.assertFalse(os.path.exists(os.path.join(home.data, "file-manager")))
        service_menu = os.stat(os.path.join(home.data, "kio/servicemenus/velorin.desktop"))
        self.assertTrue(service_menu.st_mode & stat.S_IXUSR)

        lines = report.splitlines()
        self.assertIn("PCManFM-Qt: not found", lines)
        self.assertTrue(any(line.startswith("Caja: found " + home.system) for line in lines), report)
        # Nautilus is not on PATH, but its binding's library is there: it gets the files.
        self.assertTrue(any(line.startswith("Nautilus: found " + home.root) for line in lines), report)
        self.assertTrue(any(line.startswith("Thunar: found") and "Python extension package is not installed" in line
                            for line in lines), report)
        self.assertTrue(any("Thunar" in line and "no setting for another program" in line for line in lines), report)

        code, report = home.integrate("--user", "--remove")
        self.assertEqual(code, 0, report)
        for folder in expected:
            self.assertEqual(os.listdir(os.path.join(home.data, folder)), [], folder)

    def test_system_install_goes_under_the_data_folder_and_leaves_user_settings_alone(self):
        home = TemporaryHome(self, binaries=("nemo", "pcmanfm-qt"), bindings=("nemo-python",))
        packaged = home.make("package/usr/share")
        code, report = home.integrate("--system", "--data-dir", packaged, "--adapters", ADAPTERS)
        self.assertEqual(code, 0, report)
        self.assertTrue(os.path.exists(os.path.join(packaged, "nemo-python/extensions/velorin_nemo.py")))
        self.assertTrue(os.path.exists(os.path.join(packaged, "file-manager/actions/velorin.desktop")))
        self.assertFalse(os.path.exists(os.path.join(home.data, "nemo-python")))
        self.assertFalse(home.backup_exists())
        if nemo_schema_installed():
            self.assertEqual(home.nemo_tool(), "@ay []")

    def test_an_unwritable_folder_is_reported_and_fails(self):
        home = TemporaryHome(self, binaries=("dolphin",))
        blocked = os.path.join(home.root, "blocked")
        with open(blocked, "w"):
            pass
        code, report = home.integrate("--system", "--data-dir", blocked)
        self.assertEqual(code, 1)
        self.assertIn("Dolphin: ", report)


class CommandLine(unittest.TestCase):
    def test_the_script_runs_as_the_host_runs_it_and_wants_a_scope(self):
        result = subprocess.run(["/usr/bin/python3", SCRIPT, "--remove"], capture_output=True, text=True, check=False)
        self.assertEqual(result.returncode, 2)
        self.assertIn("--user", result.stderr)


@unittest.skipUnless(nemo_schema_installed(), "Nemo's settings schema (package nemo-data) is not installed")
class NemoBulkRename(unittest.TestCase):
    def test_velorin_becomes_the_tool_and_remove_restores_what_was_there(self):
        rows = [
            ("Nemo's own rename", None, "@ay []"),
            ("another tool", "b'gprename'", "b'gprename'"),
        ]
        for name, before, restored in rows:
            with self.subTest(name):
                home = TemporaryHome(self, binaries=("nemo",), bindings=("nemo-python",))
                if before:
                    home.gsettings("set", *NEMO_KEY, before)
                self.assertEqual(home.integrate("--user")[0], 0)
                self.assertEqual(home.nemo_tool(), "b'velorin'")
                # Installing twice must not record Velorin as the user's choice.
                self.assertEqual(home.integrate("--user")[0], 0)
                self.assertEqual(home.backup(), {"nemo-bulk-rename-tool": restored})
                code, report = home.integrate("--user", "--remove")
                self.assertEqual(code, 0, report)
                self.assertEqual(home.nemo_tool(), restored)
                self.assertFalse(home.backup_exists())

    def test_a_tool_the_user_chose_after_installing_is_kept(self):
        home = TemporaryHome(self, binaries=("nemo",))
        home.integrate("--user")
        home.gsettings("set", *NEMO_KEY, "b'krename'")
        code, report = home.integrate("--user", "--remove")
        self.assertEqual(code, 0, report)
        self.assertEqual(home.nemo_tool(), "b'krename'")
        self.assertIn("left as it is", report)

    def test_without_nemo_the_setting_is_not_touched(self):
        home = TemporaryHome(self, binaries=("dolphin",))
        home.integrate("--user")
        self.assertEqual(home.nemo_tool(), "@ay []")
        self.assertFalse(home.backup_exists())


if __name__ == "__main__":
    unittest.main()
