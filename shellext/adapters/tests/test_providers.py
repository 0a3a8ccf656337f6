"""Each file manager's extension, driven through its own typelib as the file manager would."""

import gc
import importlib
import os
import types
import unittest

import gi
from gi.repository import GLib, GObject

from host_fixture import ADAPTERS, AWKWARD_NAMES, HostFixture


def load_shim(file_name, module_name):
    """Runs an extension file as a module of its own, as a file manager's loader does."""
    path = os.path.join(ADAPTERS, file_name)
    module = types.ModuleType(module_name)
    module.__file__ = path
    with open(path, encoding="utf-8") as source:
        exec(compile(source.read(), path, "exec"), module.__dict__)
    return module


class ProviderChecks:
    """The checks every file manager's extension must pass; subclasses name the binding."""

    namespace = version = shim = None
    # Nautilus 43 shows no icons in menus; the others take the host's icon.
    host_icon = "/opt/velorin/icon.png"

    @classmethod
    def setUpClass(cls):
        gi.require_version(cls.namespace, cls.version)
        cls.binding = importlib.import_module("gi.repository." + cls.namespace)
        cls.module = load_shim(cls.shim, "test_" + cls.shim[:-3])

        class FileInfo(GObject.GObject, cls.binding.FileInfo):
            def __init__(self, uri):
                super().__init__()
                self.uri = uri

            def do_get_uri(self):
                return self.uri

        cls.FileInfo = FileInfo

    def file_infos(self, paths, extra_uris=()):
        uris = [GLib.filename_to_uri(path, None) for path in paths]
        return [self.FileInfo(uri) for uri in [*uris, *extra_uris]]

    def items(self, infos):
        provider = self.module.VelorinMenuProvider()
        return self.ask(provider, infos)

    @staticmethod
    def submenu_of(item):
        return item.props.menu.get_items()

    def test_the_submenu_lists_the_host_items_and_an_item_invokes_with_exact_paths(self):
        host = HostFixture(self)
        paths = host.make_files(AWKWARD_NAMES)
        # A file on another machine in the selection is left out, not fatal.
        [top] = self.items(self.file_infos(paths, ["sftp://host/home/a.txt"]))
        self.assertEqual((top.props.label, top.props.icon), ("Velorin Test", self.host_icon))
        entries = self.submenu_of(top)
        self.assertEqual([item.props.label for item in entries], ["Ouvrir", "Changer le texte", "Stored: dates first"])
        # Items without an icon carry none, not an empty icon name.
        self.assertEqual([item.props.icon for item in entries], [None, None, None])
        entries[2].activate()
        host.wait_for_launches()
        self.assertEqual(host.calls(), [[b"menu", b"--json", b"--", *paths], [b"invoke", b"2", b"--", *paths]])

    def test_a_failing_host_leaves_open_and_text_change(self):
        host = HostFixture(self, mode="fail")
        paths = host.make_files([b"a b"])
        [top] = self.items(self.file_infos(paths))
        entries = self.submenu_of(top)
        self.assertEqual([item.props.label for item in entries], ["Open", "Text Change"])
        # The fallback has no icon to show, and says so with None rather than "".
        self.assertEqual([top.props.icon, *(item.props.icon for item in entries)], [None, None, None])
        entries[1].activate()
        host.wait_for_launches()
        self.assertEqual(host.calls()[-1], [b"invoke", b"1", b"--", *paths])

    def test_only_remote_files_or_no_host_items_give_no_menu(self):
        host = HostFixture(self, mode="empty")
        self.assertEqual(self.items(self.file_infos([], ["smb://nas/share/a", "trash:///b"])), [])
        self.assertEqual(host.calls(), [])
        self.assertEqual(self.items(self.file_infos(host.make_files([b"a"]))), [])

    def test_one_live_provider_adds_the_menu_however_many_are_loaded(self):
        # A user copy and a system copy of the extension, or one class registered twice.
        host = HostFixture(self)
        infos = self.file_infos(host.make_files([b"a"]))
        second_copy = load_shim(self.shim, "second_copy_" + self.shim[:-3])
        first = self.module.VelorinMenuProvider()
        providers = [self.module.VelorinMenuProvider(), second_copy.VelorinMenuProvider()]
        self.assertEqual(len(self.ask(first, infos)), 1)
        self.assertEqual([self.ask(provider, infos) for provider in providers], [[], []])
        # A file manager may drop a provider and make another; the menu must not vanish.
        del first
        gc.collect()
        self.assertEqual(len(self.ask(providers[1], infos)), 1)
        self.assertEqual(self.ask(providers[0], infos), [])


class Nautilus(ProviderChecks, unittest.TestCase):
    namespace, version, shim = "Nautilus", "4.0", "velorin_nautilus.py"
    host_icon = None

    def ask(self, provider, infos):
        return provider.get_file_items(infos)


class Nemo(ProviderChecks, unittest.TestCase):
    namespace, version, shim = "Nemo", "3.0", "velorin_nemo.py"

    def ask(self, provider, infos):
        return provider.get_file_items(None, infos)


class Caja(ProviderChecks, unittest.TestCase):
    namespace, version, shim = "Caja", "2.0", "velorin_caja.py"

    def ask(self, provider, infos):
        return provider.get_file_items(None, infos)


class Thunar(ProviderChecks, unittest.TestCase):
    namespace, version, shim = "Thunarx", "3.0", "velorin_thunar.py"

    def ask(self, provider, infos):
        return provider.get_file_menu_items(None, infos)


if __name__ == "__main__":
    unittest.main()
