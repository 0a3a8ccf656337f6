"""Velorin's submenu in Thunar (thunarx-python, Thunarx 3.0)."""

import os
import sys

# velorin_menu.py is installed beside this file.
sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))

import gi  # noqa: E402

gi.require_version("Thunarx", "3.0")
from gi.repository import GObject, Thunarx  # noqa: E402

import velorin_menu  # noqa: E402


def _item(name, label, tip, icon):
    return Thunarx.MenuItem(name=name, label=label, tooltip=tip, icon=icon)


class VelorinMenuProvider(GObject.GObject, Thunarx.MenuProvider):
    def get_file_menu_items(self, window, files):
        if not velorin_menu.owns_menu(self, "thunar"):
            return []
        return velorin_menu.build_menu(files, _item, Thunarx.Menu, lambda item, menu: item.set_menu(menu))

    def get_folder_menu_items(self, window, folder):
        return []
