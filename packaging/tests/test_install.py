"""Velorin as a package installs it: the whole build installed into a throw-away root
(DESTDIR, prefix /usr), run from there and removed again by its install manifest; and
the .deb that CPack makes of the same build, with its maintainer scripts run against an
unpacked root (DPKG_ROOT), as dpkg runs them without a chroot."""

import fnmatch
import glob
import gzip
import json
import os
import re
import shutil
import sqlite3
import struct
import subprocess
import tempfile
import unittest

BUILD = os.environ["VELORIN_BUILD_DIR"]
MODULE_DIR = "usr/lib/velorin"
PROGRAMS = ("velorin", "velorin-cli", "velorin-shell")
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def check_manual_page(test, path):
    opener = gzip.open if path.endswith(".gz") else open
    with opener(path, "rt", encoding="utf-8") as page:
        text = page.read()
    test.assertRegex(text, r"(?m)^\.TH ", "a manual page starts with its .TH line")


def check_shell_syntax(shell):
    def check(test, path):
        if shutil.which(shell) is None:
            test.skipTest(f"{shell} is not installed, so {path} is not parsed")
        parsed = subprocess.run([shell, "-n", path], capture_output=True, text=True)
        test.assertEqual(parsed.returncode, 0, parsed.stderr)
    return check


def check_fish(test, path):
    if shutil.which("fish") is None:
        test.skipTest(f"fish is not installed, so {path} is not parsed")
    parsed = subprocess.run(["fish", "--no-execute", path], capture_output=True, text=True)
    test.assertEqual(parsed.returncode, 0, parsed.stderr)


# The manual pages and completions (docs/): each must be installed and must read.
LATER_DELIVERABLES = {
    "usr/share/man/man1/velorin-cli.1*": check_manual_page,
    "usr/share/man/man1/velorin.1*": check_manual_page,
    "usr/share/man/man1/velorin-shell.1*": check_manual_page,
    "usr/share/bash-completion/completions/velorin*": check_shell_syntax("bash"),
    "usr/share/zsh/*/_velorin*": check_shell_syntax("zsh"),
    "usr/share/fish/*/velorin*.fish": check_fish,
}
REQUIRED_LATER_DELIVERABLES = set(LATER_DELIVERABLES)

# Modules the build makes for its tests only, which are not installed.
NOT_INSTALLED_MODULES = set()


def project_version():
    with open(os.path.join(BUILD, "CMakeCache.txt")) as cache:
        return re.search(r"^CMAKE_PROJECT_VERSION:STATIC=(.+)$", cache.read(), re.M).group(1)


def install(root):
    """Installs the build under root and returns what its manifest lists, relative to root."""
    env = dict(os.environ, DESTDIR=root)
    done = subprocess.run(["cmake", "--install", BUILD, "--prefix", "/usr"], env=env,
                          capture_output=True, text=True)
    if done.returncode != 0:
        raise AssertionError("cmake --install failed:\n" + done.stdout + done.stderr)
    # The manifest names the installed paths as the prefix sees them, without DESTDIR.
    with open(os.path.join(BUILD, "install_manifest.txt")) as manifest:
        return {line.lstrip("/") for line in manifest.read().splitlines() if line}


def files_under(root):
    """Every file and link under root, relative to it (folders left out)."""
    found = set()
    for folder, folders, files in os.walk(root):
        for name in files + [f for f in folders if os.path.islink(os.path.join(folder, f))]:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def user_env(home, classes_store):
    """A user's environment: settings, state and cache in their home (XDG defaults)."""
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("XDG_", "VELORIN_", "LC_", "LD_"))}
    env.update(HOME=home, LANGUAGE="en", QT_QPA_PLATFORM="offscreen",
               VELORIN_CLASSES_STORE=classes_store)
    return env


def run(argv, env, **kwargs):
    return subprocess.run(argv, env=env, capture_output=True, **kwargs)


def store_texts(path):
    """Every text value in an SQLite file, whatever its tables (strings are stored as
    UTF-16 with their terminating zero, as the registry's are)."""
    with sqlite3.connect(path) as db:
        texts = []
        for (table,) in db.execute("SELECT name FROM sqlite_master WHERE type = 'table'"):
            for row in db.execute(f'SELECT * FROM "{table}"'):
                texts += [value for value in row if isinstance(value, str)]
                texts += [value.decode("utf-16-le", "replace").rstrip("\0")
                          for value in row if isinstance(value, bytes)]
        return texts


def png_size(path):
    with open(path, "rb") as png:
        head = png.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def modules_loaded(stderr):
    """The absolute paths of Velorin's modules the dynamic loader opened (LD_DEBUG=files)."""
    return set(re.findall(rb"file=(/\S*/Velo\w*\.so)\b", stderr))


class Usage:
    """Runs the installed programs under root as a user whose home is home."""

    def __init__(self, test, root, home, classes_store):
        self.test, self.root = test, root
        self.env = user_env(home, classes_store)
        self.bin = os.path.join(root, "usr/bin")

    def cli(self, *args):
        return run([os.path.join(self.bin, "velorin-cli"), *args], self.env, text=True)

    def shell(self, *args, paths=(), debug=False, language="en"):
        env = dict(self.env, LANGUAGE=language)
        if debug:
            env["LD_DEBUG"] = "files"
        argv = [os.path.join(self.bin, "velorin-shell"), *args]
        return run(argv + (["--", *paths] if paths else []), env, timeout=60)

    def menu(self, paths, **kwargs):
        shown = self.shell("menu", "--json", paths=paths, **kwargs)
        self.test.assertEqual(shown.returncode, 0, shown.stderr)
        return json.loads(shown.stdout.decode()), shown.stderr

    def rename_and_undo(self, folder):
        for name in ("IMG_1.jpg", "IMG_2.jpg"):
            open(os.path.join(folder, name), "w").close()
        preview = self.cli("preview", "--change-text", "IMG_", "Holiday_", folder)
        self.test.assertEqual(preview.returncode, 0, preview.stderr)
        self.test.assertIn("Holiday_2.jpg", preview.stdout)
        self.test.assertEqual(sorted(os.listdir(folder)), ["IMG_1.jpg", "IMG_2.jpg"])
        renamed = self.cli("rename", "--change-text", "IMG_", "Holiday_", folder)
        self.test.assertEqual(renamed.returncode, 0, renamed.stderr)
        self.test.assertEqual(sorted(os.listdir(folder)), ["Holiday_1.jpg", "Holiday_2.jpg"])
        undone = self.cli("undo")
        self.test.assertEqual(undone.returncode, 0, undone.stderr)
        self.test.assertEqual(sorted(os.listdir(folder)), ["IMG_1.jpg", "IMG_2.jpg"])


class InstalledTree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="velorin-install-test-")
        cls.root = os.path.join(cls.work, "root")
        cls.manifest = install(cls.root)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, True)

    def path(self, relative):
        return os.path.join(self.root, relative)

    def scratch(self, name):
        folder = os.path.join(self.work, name)
        os.makedirs(folder)
        self.addCleanup(shutil.rmtree, folder, True)
        return folder

    def test_the_manifest_lists_exactly_what_was_installed(self):
        # A file an install step makes behind the manifest's back would outlive an uninstall.
        self.assertEqual(files_under(self.root), self.manifest)
        self.assertTrue(all(path.startswith("usr/") for path in self.manifest), self.manifest)

    def test_programs_are_relative_links_into_the_module_folder(self):
        for program in PROGRAMS:
            with self.subTest(program):
                link = self.path(f"usr/bin/{program}")
                self.assertTrue(os.path.islink(link))
                self.assertEqual(os.readlink(link), f"../lib/velorin/{program}")
                target = self.path(f"{MODULE_DIR}/{program}")
                self.assertEqual(os.path.realpath(link), os.path.realpath(target))
                self.assertTrue(os.access(target, os.X_OK))

    def test_installed_binaries_search_only_their_own_folder(self):
        folder = self.path(MODULE_DIR)
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            if not os.path.isfile(path):
                continue
            with open(path, "rb") as file:
                if file.read(4) != b"\x7fELF":
                    continue
            with self.subTest(name):
                dynamic = run(["readelf", "-d", path], os.environ, text=True).stdout
                paths = re.findall(r"\((?:RUNPATH|RPATH)\)\s+Library \w+: \[(.*)\]", dynamic)
                self.assertEqual(paths, ["$ORIGIN"])

    def test_every_module_of_the_build_is_beside_the_programs(self):
        built = {n for n in os.listdir(os.path.join(BUILD, "bin")) if n.endswith(".so")}
        installed = set(os.listdir(self.path(MODULE_DIR)))
        self.assertIn("VeloShExt.so", built)
        self.assertEqual(built - NOT_INSTALLED_MODULES - installed, set())
        for part in ("default.cmds", "help/contents.txt", "install_integration.py",
                     "velorin_menu.py", "dolphin/velorin.desktop", "pcmanfm-qt/velorin.desktop"):
            self.assertTrue(os.path.isfile(self.path(f"{MODULE_DIR}/{part}")), part)

    def test_desktop_entry_icons_and_appstream_data(self):
        desktop = self.path("usr/share/applications/velorin.desktop")
        with open(desktop) as entry:
            fields = dict(line.split("=", 1) for line in entry.read().splitlines() if "=" in line)
        self.assertEqual(fields["Exec"].split()[0], "velorin")
        self.assertEqual(fields["Icon"], "velorin")
        for size in ICON_SIZES:
            png = self.path(f"usr/share/icons/hicolor/{size}x{size}/apps/velorin.png")
            self.assertEqual(png_size(png), (size, size), png)
        self.assertTrue(os.path.isfile(self.path("usr/share/icons/hicolor/scalable/apps/velorin.svg")))

        metainfo = glob.glob(self.path("usr/share/metainfo/*.metainfo.xml"))
        self.assertEqual(len(metainfo), 1, metainfo)
        with open(metainfo[0]) as xml:
            text = xml.read()
        component = re.search(r"<id>([^<]+)</id>", text).group(1)
        self.assertEqual(os.path.basename(metainfo[0]), component + ".metainfo.xml")
        self.assertRegex(component, r"^[a-z]+\.[a-z0-9]+\.\w+$")  # reverse DNS
        self.assertIn('<launchable type="desktop-id">velorin.desktop</launchable>', text)
        self.assertIn("<screenshot type=\"default\">", text)
        self.assertIn("<binary>velorin-cli</binary>", text)

        for tool, argv in (("desktop-file-validate", [desktop]),
                           ("appstreamcli", ["validate", "--no-net", metainfo[0]])):
            with self.subTest(tool):
                if shutil.which(tool) is None:
                    self.skipTest(f"{tool} is missing (scripts/deps.sh --tests installs it)")
                checked = run([tool, *argv], os.environ, text=True)
                self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)

    def test_copyright_and_changelog_are_where_debian_wants_them(self):
        with open(self.path("usr/share/doc/velorin/copyright")) as copyright:
            self.assertTrue(copyright.readline().startswith(
                "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"))
        with gzip.open(self.path("usr/share/doc/velorin/changelog.Debian.gz"), "rt") as changelog:
            self.assertTrue(changelog.readline().startswith(f"velorin ({project_version()}-1) "))

    def test_deliverables_of_other_parts_when_installed(self):
        for pattern, check in LATER_DELIVERABLES.items():
            with self.subTest(pattern):
                found = sorted(p for p in self.manifest if fnmatch.fnmatch(p, pattern))
                if not found:
                    self.assertNotIn(pattern, REQUIRED_LATER_DELIVERABLES, "not installed")
                    self.skipTest(f"nothing installs {pattern} yet")
                for path in found:
                    check(self, self.path(path))

    def test_the_command_line_previews_renames_and_undoes(self):
        usage = Usage(self, self.root, self.scratch("cli-home"), os.path.join(self.work, "unused.db"))
        version = usage.cli("--version")
        self.assertEqual(version.stdout.split(), ["velorin-cli", project_version()])
        usage.rename_and_undo(self.scratch("cli-files"))

    def test_the_shell_runs_the_installed_extension_and_library(self):
        store = os.path.join(self.scratch("classes"), "classes.db")
        usage = Usage(self, self.root, self.scratch("shell-home"), store)
        files = self.scratch("shell-files")
        paths = [os.path.join(files, name) for name in ("b.txt", "a.txt")]
        for path in paths:
            open(path, "w").close()
        registered = usage.shell("register")
        self.assertEqual(registered.returncode, 0, registered.stderr)
        self.assertIn(self.path(f"{MODULE_DIR}/VeloShExt.so"), store_texts(store))

        menu, loads = usage.menu(paths, debug=True)
        texts = [item["text"] for item in menu["items"]]
        self.assertEqual(texts[:2], ["Open", "Text Change"])
        self.assertIn("Auto number", texts)  # the installed default.cmds
        own = os.fsencode(self.path(MODULE_DIR)) + b"/"
        self.assertIn(own + b"VeloShExt.so", modules_loaded(loads))
        self.assertTrue(all(p.startswith(own) for p in modules_loaded(loads)), modules_loaded(loads))

        german, _ = usage.menu(paths, language="de")
        self.assertEqual([item["text"] for item in german["items"][:2]], ["Öffnen", "Text ändern"])

        invoked = usage.shell("invoke", str(texts.index("Auto number")), paths=paths, debug=True)
        self.assertEqual(invoked.returncode, 0, invoked.stderr)
        self.assertEqual(sorted(os.listdir(files)), ["001.txt", "002.txt"])
        loaded = modules_loaded(invoked.stderr)
        self.assertIn(own + b"VeloDll.so", loaded)
        self.assertTrue(all(p.startswith(own) for p in loaded), loaded)

        self.assertEqual(usage.shell("unregister").returncode, 0)
        self.assertEqual(usage.menu(paths)[0]["items"], [])


class Uninstall(unittest.TestCase):
    def test_removing_the_manifest_leaves_only_the_users_own_files(self):
        work = tempfile.mkdtemp(prefix="velorin-uninstall-test-")
        self.addCleanup(shutil.rmtree, work, True)
        root = os.path.join(work, "root")
        manifest = install(root)
        home = os.path.join(root, "home/user")
        store = os.path.join(root, "etc/velorin/classes.db")
        os.makedirs(home)
        usage = Usage(self, root, home, store)
        self.assertEqual(usage.shell("register").returncode, 0)
        files = os.path.join(work, "files")
        os.mkdir(files)
        usage.rename_and_undo(files)
        self.assertNotEqual(usage.menu([os.path.join(files, "IMG_1.jpg")])[0]["items"], [])
        self.assertEqual(usage.shell("unregister").returncode, 0)

        for path in manifest:
            os.remove(os.path.join(root, path))
        folders = {os.path.dirname(p) for p in manifest}
        for folder in sorted({f for p in folders for f in ancestors(p)}, key=len, reverse=True):
            if not os.listdir(os.path.join(root, folder)):
                os.rmdir(os.path.join(root, folder))

        self.assertFalse(os.path.exists(os.path.join(root, "usr")), files_under(root))
        left = files_under(root)
        self.assertEqual({p for p in left if not p.startswith("home/")}, {"etc/velorin/classes.db"})
        self.assertFalse(any("VeloShExt" in text for text in store_texts(store)))
        self.assertIn("home/user/.config/velorin/settings.db", left)


def ancestors(folder):
    while folder:
        yield folder
        folder = os.path.dirname(folder)


@unittest.skipIf(shutil.which("dpkg-shlibdeps") is None,
                 "dpkg-shlibdeps is missing (scripts/deps.sh --tests installs dpkg-dev)")
class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="velorin-deb-test-")
        made = subprocess.run(["cpack", "-G", "DEB", "-B", cls.work], cwd=BUILD,
                              capture_output=True, text=True)
        if made.returncode != 0:
            shutil.rmtree(cls.work, True)
            raise AssertionError("cpack failed:\n" + made.stdout + made.stderr)
        cls.deb = glob.glob(os.path.join(cls.work, "*.deb"))[0]
        cls.control = os.path.join(cls.work, "control")
        subprocess.run(["dpkg-deb", "-e", cls.deb, cls.control], check=True)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, True)

    def field(self, name):
        return subprocess.run(["dpkg-deb", "-f", self.deb, name], capture_output=True,
                              text=True, check=True).stdout.strip()

    def unpacked(self):
        root = tempfile.mkdtemp(prefix="velorin-deb-root-", dir=self.work)
        subprocess.run(["dpkg-deb", "-x", self.deb, root], check=True)
        return root

    def script(self, name, argument, root):
        # dpkg runs them as root with root's home; here that home is the test's own.
        environment = user_env(os.path.join(self.work, "root-home"), "")
        del environment["VELORIN_CLASSES_STORE"]
        environment["DPKG_ROOT"] = root
        return run([os.path.join(self.control, name), argument], environment, text=True)

    def test_control_fields(self):
        self.assertEqual(self.field("Package"), "velorin")
        self.assertEqual(self.field("Version"), project_version() + "-1")
        self.assertEqual(self.field("Section"), "utils")
        self.assertRegex(self.field("Maintainer"), r"^[^<>]+ <[^@<>]+@[^@<>]+>$")
        depends = [d.split()[0] for d in self.field("Depends").split(", ")]
        for library in ("libc6", "libqt6widgets6", "libsqlite3-0", "libtag1v5", "libpcre2-16-0"):
            self.assertIn(library, depends)
        self.assertFalse([d for d in depends if "velo" in d.lower()], depends)
        self.assertEqual(self.field("Recommends"), "python3, python3-nautilus | nemo-python | "
                         "python3-caja | thunarx-python, qt6-translations-l10n")
        summary, *long = self.field("Description").splitlines()
        self.assertTrue(summary and long)
        self.assertTrue(all(len(line) <= 80 for line in long), long)

    def test_the_package_holds_the_install(self):
        with tempfile.TemporaryDirectory() as work:
            manifest = install(os.path.join(work, "root"))
        listing = subprocess.run(["dpkg-deb", "-c", self.deb], capture_output=True, text=True,
                                 check=True).stdout.splitlines()
        packed = {re.split(r" \./", line, 1)[1].split(" -> ")[0] for line in listing
                  if not line.startswith("d")}
        self.assertEqual(packed, manifest)

    def test_maintainer_scripts_register_unregister_and_purge(self):
        root = self.unpacked()
        home = os.path.join(root, "home/user")
        os.makedirs(home)
        store = os.path.join(root, "etc/velorin/classes.db")
        usage = Usage(self, root, home, store)
        item = os.path.join(home, "a.txt")
        open(item, "w").close()

        configured = self.script("postinst", "configure", root)
        self.assertEqual((configured.returncode, configured.stderr), (0, ""))
        self.assertEqual(usage.menu([item])[0]["items"][0]["text"], "Open")
        removed = self.script("prerm", "remove", root)
        self.assertEqual((removed.returncode, removed.stderr), (0, ""))
        self.assertEqual(usage.menu([item])[0]["items"], [])
        purged = self.script("postrm", "purge", root)
        self.assertEqual(purged.returncode, 0, purged.stderr)
        self.assertFalse(os.path.exists(os.path.join(root, "etc/velorin")))

    def test_purge_keeps_what_else_is_in_the_folder(self):
        root = self.unpacked()
        folder = os.path.join(root, "etc/velorin")
        self.assertEqual(self.script("postinst", "configure", root).returncode, 0)
        open(os.path.join(folder, "notes"), "w").close()
        self.assertEqual(self.script("postrm", "purge", root).returncode, 0)
        self.assertEqual(os.listdir(folder), ["notes"])

    def test_a_failed_registration_warns_and_lets_dpkg_go_on(self):
        nothing_installed = tempfile.mkdtemp(dir=self.work)
        for script, argument in (("postinst", "configure"), ("prerm", "remove"),
                                 ("postrm", "purge")):
            with self.subTest(script):
                done = self.script(script, argument, nothing_installed)
                self.assertEqual(done.returncode, 0, done.stderr)
                if script != "postrm":
                    self.assertIn("velorin: warning:", done.stderr)

    def test_lintian_finds_no_errors(self):
        if shutil.which("lintian") is None:
            self.skipTest("lintian is missing (scripts/deps.sh --tests installs it)")
        checked = run(["lintian", "--fail-on", "error", self.deb], os.environ, text=True)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
        self.assertNotRegex(checked.stdout, r"(?m)^E: ")


if __name__ == "__main__":
    unittest.main()
