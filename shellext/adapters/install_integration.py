#!/usr/bin/python3
"""Puts Velorin into the file managers found on this machine, or takes it out again.

  install_integration.py --user|--system [--remove] [--adapters DIR] [--data-dir DIR]

Copies the adapters (from --adapters, else this script's folder) into each file
manager's extension folder: under $XDG_DATA_HOME (~/.local/share) for --user,
under /usr/share for --system; --data-dir replaces either (for packaging).
With --user it also makes Velorin Nemo's bulk-rename tool, recording the value
it replaces in $XDG_DATA_HOME/velorin/integration-backup.json so that --remove
puts it back. velorin-shell runs this script for `velorin-shell install-integration`.
"""

import argparse
import glob
import json
import os
import shutil
import subprocess
import sys
from dataclasses import dataclass

SHARED_MODULE = "velorin_menu.py"
BULK_RENAME_PROGRAM = "velorin"
NEMO_SCHEMA = "org.nemo.preferences"
NEMO_BULK_RENAME_KEY = "bulk-rename-tool"
# Nemo's key is a byte string (type ay); an empty one means Nemo's own rename.
NEMO_BULK_RENAME_DEFAULT = "@ay []"


@dataclass(frozen=True)
class FileManager:
    name: str
    binaries: tuple
    # Relative to a data folder (~/.local/share, /usr/share): where the file manager reads our files.
    folder: str
    # The adapter files, relative to the adapters folder; each is copied under its base name.
    files: tuple
    # Present when the Python binding is installed: its extensions folder, relative to a
    # system data folder, and the library the file manager loads it from, relative to a
    # library folder (thunarx-python ships no extensions folder).
    binding_folder: str = ""
    binding_library: str = ""
    mode: int = 0o644


FILE_MANAGERS = (
    FileManager("Nautilus", ("nautilus",), "nautilus-python/extensions",
                (SHARED_MODULE, "velorin_nautilus.py"), "nautilus-python/extensions",
                "nautilus/extensions-4/libnautilus-python.so"),
    FileManager("Nemo", ("nemo",), "nemo-python/extensions",
                (SHARED_MODULE, "velorin_nemo.py"), "nemo-python/extensions",
                "nemo/extensions-3.0/libnemo-python.so"),
    FileManager("Caja", ("caja",), "caja-python/extensions",
                (SHARED_MODULE, "velorin_caja.py"), "caja-python/extensions",
                "caja/extensions-2.0/libcaja-python.so"),
    FileManager("Thunar", ("thunar", "Thunar"), "thunarx-python/extensions",
                (SHARED_MODULE, "velorin_thunar.py"), "thunarx-python/extensions",
                "thunarx-3/thunarx-python.so"),
    # KIO ignores service menus outside system folders unless they are executable.
    FileManager("Dolphin", ("dolphin",), "kio/servicemenus", ("dolphin/velorin.desktop",), mode=0o755),
    FileManager("PCManFM-Qt", ("pcmanfm-qt",), "file-manager/actions", ("pcmanfm-qt/velorin.desktop",)),
)


def manager_named(name):
    return next(manager for manager in FILE_MANAGERS if manager.name == name)


def system_data_dirs():
    return [d for d in (os.environ.get("XDG_DATA_DIRS") or "/usr/local/share:/usr/share").split(":") if d]


LIBRARY_ROOTS = ("/usr/lib", "/usr/lib64", "/usr/local/lib")


def user_data_dir():
    return os.environ.get("XDG_DATA_HOME") or os.path.expanduser("~/.local/share")


def binding_location(manager):
    """Where the file manager's Python binding was seen, or None."""
    if manager.binding_folder:
        for data_dir in system_data_dirs():
            folder = os.path.join(data_dir, manager.binding_folder)
            if os.path.isdir(folder):
                return folder
    if manager.binding_library:
        for root in LIBRARY_ROOTS:
            # Debian puts libraries in a multiarch folder (/usr/lib/x86_64-linux-gnu).
            for candidate in (os.path.join(root, manager.binding_library),
                              *sorted(glob.glob(os.path.join(root, "*", manager.binding_library)))):
                if os.path.exists(candidate):
                    return candidate
    return None


def found_by(manager):
    """How the file manager was found (its binary or its binding), or None."""
    for binary in manager.binaries:
        path = shutil.which(binary)
        if path:
            return path
    return binding_location(manager)


def binding_missing(manager):
    return bool(manager.binding_folder or manager.binding_library) and binding_location(manager) is None


def install_files(manager, adapters, data_dir):
    target = os.path.join(data_dir, manager.folder)
    os.makedirs(target, exist_ok=True)
    for relative in manager.files:
        destination = os.path.join(target, os.path.basename(relative))
        shutil.copyfile(os.path.join(adapters, relative), destination)
        os.chmod(destination, manager.mode)
    return target


def remove_files(manager, data_dir):
    target = os.path.join(data_dir, manager.folder)
    removed = []
    for relative in manager.files:
        path = os.path.join(target, os.path.basename(relative))
        if os.path.lexists(path):
            os.remove(path)
            removed.append(path)
    return removed


class Backup:
    """What the integration replaced, so that removing it restores the user's choice."""

    def __init__(self):
        self.path = os.path.join(user_data_dir(), "velorin", "integration-backup.json")
        try:
            with open(self.path, encoding="utf-8") as backup:
                self.values = json.load(backup)
        except (OSError, ValueError):
            self.values = {}

    def save(self):
        if not self.values:
            if os.path.exists(self.path):
                os.remove(self.path)
            return
        os.makedirs(os.path.dirname(self.path), exist_ok=True)
        with open(self.path, "w", encoding="utf-8") as backup:
            json.dump(self.values, backup, indent=2)


def gsettings(*arguments):
    """gsettings' output, or None when gsettings or the schema is not there."""
    if not shutil.which("gsettings"):
        return None
    result = subprocess.run(["gsettings", *arguments], capture_output=True, text=True, check=False)
    return result.stdout.strip() if result.returncode == 0 else None


def velorin_bulk_rename_value():
    # GVariant text of a byte string; Nemo appends the selected files' URIs to it.
    return "b'%s'" % BULK_RENAME_PROGRAM


def take_nemo_bulk_rename(backup):
    before = gsettings("get", NEMO_SCHEMA, NEMO_BULK_RENAME_KEY)
    if before is None:
        return "Nemo's settings schema (%s) is not installed; bulk rename left alone" % NEMO_SCHEMA
    # A second install must not record Velorin as the user's own choice.
    backup.values.setdefault("nemo-bulk-rename-tool", before)
    if gsettings("set", NEMO_SCHEMA, NEMO_BULK_RENAME_KEY, velorin_bulk_rename_value()) is None:
        return "Nemo: could not set %s %s" % (NEMO_SCHEMA, NEMO_BULK_RENAME_KEY)
    return "Nemo: bulk rename now runs %s (was %s)" % (BULK_RENAME_PROGRAM, backup.values["nemo-bulk-rename-tool"])


def restore_nemo_bulk_rename(backup):
    if "nemo-bulk-rename-tool" not in backup.values:
        return None
    before = backup.values.pop("nemo-bulk-rename-tool")
    current = gsettings("get", NEMO_SCHEMA, NEMO_BULK_RENAME_KEY)
    if current is None:
        return "Nemo's settings schema is gone; nothing to restore"
    if current != velorin_bulk_rename_value():
        return "Nemo: bulk rename was changed since (now %s); left as it is" % current
    if before == NEMO_BULK_RENAME_DEFAULT:
        gsettings("reset", NEMO_SCHEMA, NEMO_BULK_RENAME_KEY)
    else:
        gsettings("set", NEMO_SCHEMA, NEMO_BULK_RENAME_KEY, before)
    return "Nemo: bulk rename restored to %s" % before


THUNAR_BULK_RENAME_NOTE = (
    "Thunar: its bulk renamer is built in (thunar --bulk-rename) and has no setting for another "
    "program; Velorin is in Thunar's context menu instead")


def run(arguments):
    adapters = os.path.abspath(arguments.adapters or os.path.dirname(os.path.abspath(__file__)))
    data_dir = arguments.data_dir or (user_data_dir() if arguments.user else "/usr/share")
    report = []
    failed = False
    backup = Backup() if arguments.user else None

    for manager in FILE_MANAGERS:
        where = found_by(manager)
        try:
            if arguments.remove:
                removed = remove_files(manager, data_dir)
                if removed:
                    report.append("%s: removed %s" % (manager.name, ", ".join(removed)))
                continue
            if where is None:
                report.append("%s: not found" % manager.name)
                continue
            target = install_files(manager, adapters, data_dir)
            note = ""
            if binding_missing(manager):
                note = " (its Python extension package is not installed; the menu appears once it is)"
            report.append("%s: found %s; installed into %s%s" % (manager.name, where, target, note))
        except OSError as error:
            report.append("%s: %s" % (manager.name, error))
            failed = True

    if backup is not None:
        if arguments.remove:
            message = restore_nemo_bulk_rename(backup)
        elif found_by(manager_named("Nemo")):
            message = take_nemo_bulk_rename(backup)
        else:
            message = None
        if message:
            report.append(message)
        try:
            backup.save()
        except OSError as error:
            report.append("Backup %s: %s" % (backup.path, error))
            failed = True
    if not arguments.remove and found_by(manager_named("Thunar")):
        report.append(THUNAR_BULK_RENAME_NOTE)
    if not arguments.remove:
        report.append("Restart the file managers to load the changes.")
    print("\n".join(report))
    return 1 if failed else 0


def parse(argv):
    parser = argparse.ArgumentParser(description="Add Velorin to the file managers, or remove it.")
    scope = parser.add_mutually_exclusive_group(required=True)
    scope.add_argument("--user", action="store_true", help="for this user, under $XDG_DATA_HOME")
    scope.add_argument("--system", action="store_true", help="for every user, under /usr/share")
    parser.add_argument("--remove", action="store_true", help="take Velorin out again")
    parser.add_argument("--adapters", help="the folder holding the adapters (default: this script's)")
    parser.add_argument("--data-dir", help="install under this folder instead (for packaging)")
    return parser.parse_args(argv)


if __name__ == "__main__":
    sys.exit(run(parse(sys.argv[1:])))
