"""Velorin's context menu, shared by the file-manager extensions written in Python.

The menu itself belongs to `velorin-shell`: this module asks it for the items
(`velorin-shell menu --json -- PATH...`), builds the file manager's submenu from
them and runs the chosen one (`velorin-shell invoke OFFSET -- PATH...`).
Paths stay bytes from the file manager's URI to the argument vector, so names
that are not UTF-8 or hold newlines reach Velorin unchanged.
"""

import json
import os
import shutil
import subprocess
import urllib.parse
import weakref
from dataclasses import dataclass

MENU_TIMEOUT_SECONDS = 2.0
DEFAULT_TITLE = "Velorin"

# Only successful answers are kept; a few selections are enough for the
# right-click, right-click-again pattern a file manager sees.
CACHE_SIZE = 16


@dataclass(frozen=True)
class Entry:
    offset: int
    text: str
    help: str = ""


@dataclass(frozen=True)
class Menu:
    title: str
    icon: str
    entries: tuple


# Shown when velorin-shell cannot answer (crashed, hung, printed something else):
# the two commands that need no stored state.
FALLBACK = Menu(
    DEFAULT_TITLE,
    "",
    (
        Entry(0, "Open", "Open the selected files in Velorin"),
        Entry(1, "Text Change", "Change text in the names of the selected files"),
    ),
)


def shell_program():
    """velorin-shell's path: $VELORIN_SHELL when set, else the first on PATH."""
    configured = os.environ.get("VELORIN_SHELL")
    if configured:
        return configured
    return shutil.which("velorin-shell")


def store_path():
    configured = os.environ.get("VELORIN_USER_STORE")
    if configured:
        return configured
    config_home = os.environ.get("XDG_CONFIG_HOME") or os.path.expanduser("~/.config")
    return os.path.join(config_home, "velorin", "settings.db")


def store_revision():
    """The settings store's mtime and size: changes whenever stored commands may have.

    The file manager's process never opens the SQLite file itself.
    """
    try:
        status = os.stat(store_path())
    except OSError:
        return None
    return (status.st_mtime_ns, status.st_size)


def path_from_uri(uri):
    """The local path of a file:// URI as bytes, or None for anything not on this machine."""
    prefix = "file://"
    if not uri.lower().startswith(prefix):
        return None
    rest = uri[len(prefix):]
    slash = rest.find("/")
    if slash < 0:
        return None
    # A host part other than localhost names another machine's file.
    if rest[:slash] not in ("", "localhost"):
        return None
    # No query or fragment splitting: a file manager's URI escapes '?' and '#' in names.
    return urllib.parse.unquote_to_bytes(rest[slash:])


def paths_from_uris(uris):
    paths = []
    for uri in uris:
        path = path_from_uri(uri)
        if path is not None:
            paths.append(path)
    return paths


def parse_menu(text):
    """The menu from velorin-shell's JSON, or None when it is not what the host prints."""
    try:
        document = json.loads(text)
    except ValueError:
        return None
    if not isinstance(document, dict) or not isinstance(document.get("items"), list):
        return None
    title = document.get("title") or DEFAULT_TITLE
    icon = document.get("icon") or ""
    if not isinstance(title, str) or not isinstance(icon, str):
        return None
    entries = []
    for item in document["items"]:
        if not isinstance(item, dict):
            return None
        offset, text, help_text = item.get("offset"), item.get("text"), item.get("help", "")
        # bool is an int in Python; an offset of true is still a malformed answer.
        if type(offset) is not int or offset < 0 or not isinstance(text, str):
            return None
        entries.append(Entry(offset, text, help_text if isinstance(help_text, str) else ""))
    return Menu(title, icon, tuple(entries))


class MenuSource:
    """Asks velorin-shell for menus and launches the chosen items."""

    def __init__(self, timeout=MENU_TIMEOUT_SECONDS):
        self.timeout = timeout
        self._cache = {}
        # Launched items not yet reaped; polled on each launch so a long-lived
        # file manager does not collect zombies.
        self.launched = []

    def menu_for(self, paths):
        """The menu for these paths; None when velorin-shell cannot be found at all."""
        program = shell_program()
        if not program:
            return None
        key = (program, tuple(paths), store_revision())
        menu = self._cache.get(key)
        if menu is None:
            menu = self._ask(program, paths)
            if menu is None:
                return FALLBACK
            if len(self._cache) >= CACHE_SIZE:
                self._cache.pop(next(iter(self._cache)))
            self._cache[key] = menu
        return menu

    def _ask(self, program, paths):
        try:
            finished = subprocess.run(
                [program, "menu", "--json", "--", *paths],
                stdin=subprocess.DEVNULL,
                stdout=subprocess.PIPE,
                stderr=subprocess.DEVNULL,
                timeout=self.timeout,
                check=False,
            )
        except (OSError, subprocess.SubprocessError):
            return None
        if finished.returncode != 0:
            return None
        try:
            text = finished.stdout.decode("utf-8")
        except UnicodeDecodeError:
            return None
        return parse_menu(text)

    def invoke(self, offset, paths):
        """Runs one item without waiting: its dialogs live in velorin-shell's own session."""
        program = shell_program()
        if not program:
            return
        self.launched = [process for process in self.launched if process.poll() is None]
        try:
            process = subprocess.Popen(
                [program, "invoke", str(offset), "--", *paths],
                stdin=subprocess.DEVNULL,
                stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL,
                start_new_session=True,
                close_fds=True,
            )
        except OSError:
            return
        self.launched.append(process)


source = MenuSource()

_owners = {}


def owns_menu(provider, file_manager):
    """True for the one live provider of this file manager that adds the menu.

    A file manager can hold several providers of Velorin's menu: a user copy and a
    system copy of the extension, or one class registered from both folders (the
    loaders import by module name). The first one asked adds the menu while it
    lives; the others add nothing.
    """
    owner = _owners.get(file_manager)
    if owner is None or owner() is None:
        _owners[file_manager] = weakref.ref(provider)
        return True
    return owner() is provider


def build_menu(file_infos, make_item, make_menu, attach_submenu):
    """The file manager's items: one "Velorin" item with the host's items beneath it.

    make_item(name, label, tip, icon), make_menu() and attach_submenu(item, menu)
    wrap the file manager's own Menu and MenuItem classes.
    """
    paths = paths_from_uris(info.get_uri() for info in file_infos)
    if not paths:
        return []
    menu = source.menu_for(paths)
    if menu is None or not menu.entries:
        return []
    # No icon is None, never "": Thunar, Nemo and Caja take "" for an icon name and draw
    # their missing-image or blank-file icon beside every item.
    top = make_item("Velorin::Menu", menu.title, "", menu.icon or None)
    submenu = make_menu()
    for entry in menu.entries:
        item = make_item("Velorin::Item%d" % entry.offset, entry.text, entry.help, None)
        item.connect("activate", _launcher(entry.offset, paths))
        submenu.append_item(item)
    attach_submenu(top, submenu)
    return [top]


def _launcher(offset, paths):
    # Reads the module's source at activation so a replaced source is the one used.
    return lambda _item, *_rest: source.invoke(offset, paths)
