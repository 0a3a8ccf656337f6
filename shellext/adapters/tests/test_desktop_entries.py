"""The desktop-entry files for Dolphin and PCManFM-Qt: what they run, and that the validator still catches mistakes."""

import configparser
import os
import shutil
import tempfile
import unittest

from host_fixture import ADAPTERS
import validate_desktop_entry

SERVICE_MENU = os.path.join(ADAPTERS, "dolphin", "velorin.desktop")
ACTION = os.path.join(ADAPTERS, "pcmanfm-qt", "velorin.desktop")
COMMAND = "velorin-shell popup -- %F"


def read_entry(path):
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return parser


def names(value):
    return [name for name in value.split(";") if name]


class WhatTheyRun(unittest.TestCase):
    def test_the_dolphin_service_menu_pops_up_the_menu_for_files_and_folders(self):
        entry = read_entry(SERVICE_MENU)
        main = entry["Desktop Entry"]
        self.assertEqual(main["Type"], "Service")
        self.assertIn("KonqPopupMenu/Plugin", names(main["X-KDE-ServiceTypes"]))
        self.assertEqual(set(names(main["MimeType"])), {"all/allfiles", "inode/directory"})
        actions = names(main["Actions"])
        self.assertTrue(actions)
        for action in actions:
            self.assertEqual(entry["Desktop Action " + action]["Exec"], COMMAND)

    def test_the_pcmanfm_qt_action_pops_up_the_menu_for_local_files(self):
        entry = read_entry(ACTION)
        main = entry["Desktop Entry"]
        self.assertEqual(main["Type"], "Action")
        profiles = names(main["Profiles"])
        self.assertTrue(profiles)
        for profile in profiles:
            group = entry["X-Action-Profile " + profile]
            self.assertEqual(group["Exec"], COMMAND)
            self.assertEqual(names(group["Schemes"]), ["file"])


class Validation(unittest.TestCase):
    def test_both_files_have_no_errors_beyond_their_type(self):
        for path in (SERVICE_MENU, ACTION):
            with self.subTest(os.path.relpath(path, ADAPTERS)):
                self.assertEqual(validate_desktop_entry.unexplained_errors(path), [])

    def test_real_mistakes_are_still_reported(self):
        rows = [
            ("service menu, bad field code", SERVICE_MENU, "%F", "%Z", "invalid field code"),
            ("service menu, misspelt Name", SERVICE_MENU, "\nName=", "\nNmae=", '"Nmae"'),
            ("action, misspelt Icon", ACTION, "Icon=", "Icno=", '"Icno"'),
            ("action, Exec in the main group with a bad code", ACTION, "Profiles=", "Exec=velorin %Z\nProfiles=",
             "invalid field code"),
        ]
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        for name, path, old, new, reported in rows:
            with self.subTest(name):
                with open(path, encoding="utf-8") as entry:
                    text = entry.read()
                self.assertIn(old, text)
                broken = os.path.join(folder, "broken.desktop")
                with open(broken, "w", encoding="utf-8") as entry:
                    entry.write(text.replace(old, new, 1))
                errors = validate_desktop_entry.unexplained_errors(broken)
                self.assertTrue(any(reported in line for line in errors), errors)


if __name__ == "__main__":
    unittest.main()
