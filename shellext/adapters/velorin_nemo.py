"""Velorin's submenu in Nemo (nemo-python, Nemo 3.0)."""

import os
import sys

# velorin_menu.py is installed beside this file.
sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))

import gi  # noqa: E402

gi.require_version("Nemo", "3.0")
from gi.repository import GObject, Nemo  # noqa: E402

import velorin_menu  # noqa: E402


def _item(name, label, tip, icon):
    return Nemo.MenuItem(name=name, label=label, tip=tip, icon=icon)


class VelorinMenuProvider(GObject.GObject, Nemo.MenuProvider):
    def get_file_items(self, window, files):
        if not velorin_menu.owns_menu(self, "nemo"):
            return []
        return velorin_menu.build_menu(files, _item, Nemo.Menu, lambda item, menu: item.set_submenu(menu))

    def get_background_items(self, window, folder):
        return []
