"""Velorin's submenu in Nautilus (nautilus-python, Nautilus API 4.0)."""

import os
import sys

# velorin_menu.py is installed beside this file.
sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))

import gi  # noqa: E402

gi.require_version("Nautilus", "4.0")
from gi.repository import GObject, Nautilus  # noqa: E402

import velorin_menu  # noqa: E402


def _item(name, label, tip, _icon):
    # Nautilus 43 builds its menus from a GMenu model and shows no icons.
    return Nautilus.MenuItem(name=name, label=label, tip=tip)


class VelorinMenuProvider(GObject.GObject, Nautilus.MenuProvider):
    def get_file_items(self, files):
        if not velorin_menu.owns_menu(self, "nautilus"):
            return []
        return velorin_menu.build_menu(files, _item, Nautilus.Menu, lambda item, menu: item.set_submenu(menu))

    def get_background_items(self, folder):
        return []
