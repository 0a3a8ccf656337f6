#!/usr/bin/python3
"""Drives one real file manager through Velorin's context menu, on a display that is already up.

  drive_file_manager.py FILE_MANAGER FOLDER SCREENSHOT [--log FILE] --expect ITEM [--expect ITEM ...]

Starts the file manager on FOLDER, selects every file in its view (ctrl+a), opens the
context menu (shift+F10), finds the "Velorin" submenu through the accessibility tree,
opens it, checks its items, takes a picture of the screen, chooses "Text Change",
waits for the "Change Text" window, checks that velorin-shell was asked for exactly
the files of FOLDER, closes the window with Escape (no file is renamed) and quits
the file manager. Exits 1 with one line saying which step failed.

Needs Debian's /usr/bin/python3 with python3-pyatspi, xdotool and ImageMagick's
import, a D-Bus session with the accessibility bus (scripts/file-manager-e2e.sh sets
them up) and VELORIN_E2E_RUN, the marker every process of the run inherits: the
velorin-shell started by the file manager is found by it.
"""

import argparse
import os
import re
import subprocess
import sys
import time

import pyatspi

# How the file managers differ: the program, how it is asked to quit, the name its
# application has on the accessibility bus, and whether its view names the files there
# (Thunar's icon view does not). Their menus are GTK 3 menus except Nautilus 43's, a
# GTK 4 popover whose submenu is a second page of the same popover.
FILE_MANAGERS = {
    "thunar": dict(command=["thunar"], quit=["thunar", "-q"], application="thunar", gtk4=False,
                   names_files=False),
    "nautilus": dict(command=["nautilus", "--new-window"], quit=["nautilus", "-q"],
                     application="org.gnome.Nautilus", gtk4=True),
    "nemo": dict(command=["nemo", "--no-desktop"], quit=["nemo", "-q"], application="nemo", gtk4=False),
    "caja": dict(command=["caja", "--no-desktop"], quit=["caja", "-q"], application="caja", gtk4=False),
}

DIALOG_TITLE = "Change Text"
TEXT_CHANGE = "Text Change"


class Failure(Exception):
    pass


def log(message):
    print("  " + message, file=sys.stderr, flush=True)


def poll(what, probe, timeout, interval=0.2):
    """probe()'s first true value, asked every interval until timeout seconds have passed."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except Failure:
            raise
        except Exception as error:  # noqa: BLE001
            # The tree changes under us while menus open and close; ask again.
            value = None
            last_error = error
        else:
            last_error = None
        if value:
            return value
        if time.monotonic() > deadline:
            detail = " (last error: %s)" % last_error if last_error else ""
            raise Failure("timed out after %.0f s waiting for %s%s" % (timeout, what, detail))
        time.sleep(interval)


def run(command, timeout=10):
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                          timeout=timeout, check=False)


def xdotool(*arguments):
    finished = run(["xdotool", *arguments])
    if finished.returncode != 0:
        raise Failure("xdotool %s failed: %s" % (" ".join(arguments), finished.stderr.strip()))
    return finished.stdout


def windows_named(pattern):
    finished = run(["xdotool", "search", "--onlyvisible", "--name", pattern])
    return [line for line in finished.stdout.split() if line]


# --- the accessibility tree -------------------------------------------------------------

def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == name:
            return app
    return None


def application_names():
    desktop = pyatspi.Registry.getDesktop(0)
    return [app.name for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount)) if app is not None]


def walk(node, depth=0):
    yield node
    if depth > 60:
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, depth + 1)


def states(node):
    return set(node.getState().getStates())


def on_screen(node, gtk4):
    """True when the node is drawn: GTK 3 reports "showing"; GTK 4 only gives it a size."""
    node_states = states(node)
    if pyatspi.STATE_SHOWING in node_states:
        return True
    if gtk4 and pyatspi.STATE_VISIBLE in node_states:
        extents = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        return extents.width > 0 and extents.height > 0
    return False


def press(node):
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index) in ("click", "activate", "press"):
            action.doAction(index)
            return
    raise Failure("%r has no click action" % node.name)


def menu_items_below(node):
    return [item for item in walk(node) if item is not node and item.getRole() == pyatspi.ROLE_MENU_ITEM]


def page_of(node):
    """The GtkStackPage holding a GTK 4 popover's menu item: one page per (sub)menu."""
    parent = node.parent
    while parent is not None and parent.name != "GtkStackPage":
        parent = parent.parent
    return parent


class VelorinMenu:
    """The "Velorin" entry of an open context menu and its submenu's items."""

    def __init__(self, app, gtk4):
        self.app = app
        self.gtk4 = gtk4

    def _named(self):
        return [node for node in walk(self.app)
                if node.name == "Velorin" and node.getRole() in (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM)]

    def entry(self):
        """The entry that opens the submenu, once the context menu shows it."""
        for node in self._named():
            if self.gtk4:
                # The submenu's page starts with a "Velorin" back button; the entry is the
                # other one, in the page that holds the file manager's own items too.
                page = page_of(node)
                if page is not None and menu_items_below(page)[0] is not node and on_screen(node, True):
                    return node
            elif node.getRole() == pyatspi.ROLE_MENU and on_screen(node, False):
                return node
        return None

    def items(self):
        """The submenu's items once it is open (on screen), else None."""
        for node in self._named():
            if self.gtk4:
                page = page_of(node)
                if page is None:
                    continue
                items = menu_items_below(page)
                if items[0] is node and len(items) > 1 and on_screen(items[1], True):
                    return items[1:]
            elif node.getRole() == pyatspi.ROLE_MENU and on_screen(node, False):
                items = [child for child in node if child is not None
                         and child.getRole() == pyatspi.ROLE_MENU_ITEM]
                if items and on_screen(items[0], False):
                    return items
        return None


# --- processes of this run ---------------------------------------------------------------

def marked_processes():
    """(pid, argv) of the processes that inherited this run's marker."""
    marker = ("VELORIN_E2E_RUN=" + os.environ["VELORIN_E2E_RUN"]).encode()
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/environ" % entry, "rb") as environ:
                if marker not in environ.read().split(b"\0"):
                    continue
            with open("/proc/%s/cmdline" % entry, "rb") as cmdline:
                argv = cmdline.read().split(b"\0")[:-1]
        except OSError:
            continue
        found.append((int(entry), argv))
    return found


def invocations():
    """The arguments after "invoke" of each running `velorin-shell invoke`."""
    return [argv[2:] for _pid, argv in marked_processes()
            if len(argv) > 2 and os.path.basename(argv[0]) == b"velorin-shell" and argv[1] == b"invoke"]


# --- the run -----------------------------------------------------------------------------

def drive(name, folder, screenshot, expected, log_path):
    manager = FILE_MANAGERS[name]
    files = sorted(os.path.join(folder, entry) for entry in os.listdir(folder))
    log("starting %s on %s" % (name, folder))
    process = subprocess.Popen(manager["command"] + [folder], stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=open(log_path, "ab"))
    try:
        try:
            app = poll("%s on the accessibility bus" % manager["application"],
                       lambda: application(manager["application"]), 30)
        except Failure as failure:
            state = "running" if process.poll() is None else "exited with status %s" % process.returncode
            raise Failure("%s; %s is %s; applications on the bus: %s"
                          % (failure, name, state, application_names())) from None
        # The window is named after the folder ("photos", "photos - Thunar").
        title = os.path.basename(folder)
        window = poll("the %s window" % name, lambda: windows_named("^%s( - .*)?$" % re.escape(title)), 20)[0]
        log("window %s" % window)
        menu = VelorinMenu(app, manager["gtk4"])
        # Keys sent before the folder is listed select nothing: wait for the files' names.
        names = {os.path.basename(path) for path in files}
        if manager.get("names_files", True):
            poll("the files in the %s view" % name,
                 lambda: names <= {node.name for node in walk(app)}, 20)

        entry = None
        for attempt in range(3):
            if process.poll() is not None:
                raise Failure("%s exited (status %s) before its menu opened" % (name, process.returncode))
            # Focus the view: a click in its empty lower right part (the files sit top left),
            # then select everything and ask for the context menu from the keyboard.
            geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).split())
            x = int(geometry["X"]) + int(geometry["WIDTH"]) * 7 // 10
            y = int(geometry["Y"]) + int(geometry["HEIGHT"]) * 7 // 10
            xdotool("windowfocus", "--sync", window)
            xdotool("mousemove", str(x), str(y), "click", "1")
            xdotool("key", "ctrl+a")
            time.sleep(0.2 * attempt)
            xdotool("key", "shift+F10")
            try:
                entry = poll("the \"Velorin\" entry in the context menu", menu.entry, 8)
                break
            except Failure as failure:
                log("attempt %d: %s" % (attempt + 1, failure))
                xdotool("key", "Escape")
        if entry is None:
            raise Failure("the context menu of the selected files never showed a \"Velorin\" entry")

        press(entry)
        items = poll("the \"Velorin\" submenu to open", menu.items, 8)
        texts = [item.name for item in items]
        log("Velorin submenu: %s" % ", ".join(texts))
        missing = [text for text in expected if text not in texts]
        if missing:
            raise Failure("the \"Velorin\" submenu lacks %s; it holds %s" % (missing, texts))
        if texts[:2] != ["Open", TEXT_CHANGE]:
            raise Failure("the \"Velorin\" submenu should start with Open, Text Change; it holds %s" % texts)
        # Give the submenu one more frame before the picture.
        time.sleep(0.3)
        finished = run(["import", "-window", "root", screenshot], timeout=20)
        if finished.returncode != 0 or not os.path.getsize(screenshot):
            raise Failure("import could not take the picture: %s" % finished.stderr.strip())
        log("picture %s" % screenshot)

        press(next(item for item in items if item.name == TEXT_CHANGE))
        dialog = poll("a window titled \"%s\"" % DIALOG_TITLE,
                      lambda: windows_named("^%s$" % re.escape(DIALOG_TITLE)), 20)[0]
        log("\"%s\" window %s" % (DIALOG_TITLE, dialog))
        wanted = [b"1", b"--"] + [os.fsencode(path) for path in files]
        running = invocations()
        if not any(arguments[:2] == wanted[:2] and sorted(arguments[2:]) == wanted[2:] for arguments in running):
            raise Failure("velorin-shell was not run as `invoke 1 -- %s`; running: %s"
                          % (" ".join(files), running))

        xdotool("windowfocus", "--sync", dialog)
        xdotool("key", "Escape")
        poll("the \"%s\" window to close after Escape" % DIALOG_TITLE,
             lambda: not windows_named("^%s$" % re.escape(DIALOG_TITLE)), 10)
        poll("velorin-shell invoke to exit", lambda: not invocations(), 10)
        after = sorted(os.path.join(folder, entry) for entry in os.listdir(folder))
        if after != files:
            raise Failure("closing \"%s\" with Escape changed the folder: %s -> %s" % (DIALOG_TITLE, files, after))

        log("quitting %s" % name)
        run(manager["quit"], timeout=15)
        try:
            process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            raise Failure("%s did not quit after `%s`" % (name, " ".join(manager["quit"])))
    finally:
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("file_manager", choices=sorted(FILE_MANAGERS))
    parser.add_argument("folder")
    parser.add_argument("screenshot")
    parser.add_argument("--log", default=os.devnull, help="where the file manager's messages go")
    parser.add_argument("--expect", action="append", default=[], help="an item the submenu must hold")
    options = parser.parse_args()
    try:
        drive(options.file_manager, os.path.abspath(options.folder), os.path.abspath(options.screenshot),
              options.expect, options.log)
    except Failure as failure:
        print("%s: FAILED: %s" % (options.file_manager, failure), file=sys.stderr)
        return 1
    print("%s: passed" % options.file_manager, file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
