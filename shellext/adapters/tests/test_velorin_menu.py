"""The shared menu module: URIs to paths, velorin-shell's answer, the fallback, the cache, launching."""

import os
import unittest

from host_fixture import AWKWARD_NAMES, HostFixture, velorin_menu


class PathsFromUris(unittest.TestCase):
    def test_local_uris_become_byte_paths_and_others_are_skipped(self):
        rows = [
            ("space", "file:///tmp/a%20b", b"/tmp/a b"),
            ("newline", "file:///tmp/x%0Ay", b"/tmp/x\ny"),
            ("not UTF-8", "file:///tmp/%FF%FE", b"/tmp/\xff\xfe"),
            ("UTF-8 kept as bytes", "file:///tmp/%C3%A9t%C3%A9", "/tmp/été".encode()),
            ("escaped # and ?", "file:///tmp/a%23b%3Fc", b"/tmp/a#b?c"),
            ("escaped percent", "file:///tmp/100%25", b"/tmp/100%"),
            ("localhost", "file://localhost/etc/hosts", b"/etc/hosts"),
            ("upper-case scheme", "FILE:///tmp/a", b"/tmp/a"),
            ("another host", "file://server/share/a", None),
            ("sftp", "sftp://host/home/a", None),
            ("trash", "trash:///a", None),
            ("search results", "x-nautilus-search:///", None),
            ("no path", "file://", None),
        ]
        for name, uri, expected in rows:
            with self.subTest(name):
                self.assertEqual(velorin_menu.path_from_uri(uri), expected)

    def test_a_selection_keeps_its_local_files_in_order(self):
        uris = ["file:///a", "smb://nas/b", "file:///c%20d"]
        self.assertEqual(velorin_menu.paths_from_uris(uris), [b"/a", b"/c d"])


class ParseMenu(unittest.TestCase):
    def test_the_host_answer_becomes_entries(self):
        menu = velorin_menu.parse_menu(
            '{"title": "V", "icon": "/i.png", "items": [{"offset": 2, "text": "Dates", "help": "h"}]}')
        self.assertEqual(menu, velorin_menu.Menu("V", "/i.png", (velorin_menu.Entry(2, "Dates", "h"),)))

    def test_missing_title_and_icon_take_defaults(self):
        menu = velorin_menu.parse_menu('{"items": [{"offset": 0, "text": "Open"}]}')
        self.assertEqual((menu.title, menu.icon, menu.entries[0].help), ("Velorin", "", ""))

    def test_answers_that_are_not_a_menu_are_refused(self):
        rows = [
            ("not JSON", "Segmentation fault"),
            ("truncated", '{"items": [{"offset": 0, "text": "Op'),
            ("a list", "[]"),
            ("no items", '{"title": "V"}'),
            ("items not a list", '{"items": {"offset": 0}}'),
            ("item not an object", '{"items": ["Open"]}'),
            ("offset missing", '{"items": [{"text": "Open"}]}'),
            ("offset a string", '{"items": [{"offset": "0", "text": "Open"}]}'),
            ("offset a bool", '{"items": [{"offset": true, "text": "Open"}]}'),
            ("offset negative", '{"items": [{"offset": -1, "text": "Open"}]}'),
            ("text missing", '{"items": [{"offset": 0}]}'),
            ("title a number", '{"title": 3, "items": []}'),
        ]
        for name, text in rows:
            with self.subTest(name):
                self.assertIsNone(velorin_menu.parse_menu(text))


class MenuFromHost(unittest.TestCase):
    def test_the_host_is_asked_with_the_paths_after_a_double_dash(self):
        host = HostFixture(self)
        paths = host.make_files()
        menu = velorin_menu.source.menu_for(paths)
        self.assertEqual([entry.text for entry in menu.entries], ["Ouvrir", "Changer le texte", "Stored: dates first"])
        self.assertEqual(host.calls(), [[b"menu", b"--json", b"--", *paths]])

    def test_a_host_that_fails_hangs_or_talks_nonsense_leaves_open_and_text_change(self):
        for mode in ("fail", "garbage", "hang"):
            with self.subTest(mode):
                host = HostFixture(self, mode=mode, timeout=0.5)
                menu = velorin_menu.source.menu_for(host.make_files([b"a"]))
                self.assertEqual(menu, velorin_menu.FALLBACK)
                self.assertEqual([(e.offset, e.text) for e in menu.entries], [(0, "Open"), (1, "Text Change")])

    def test_a_host_that_cannot_be_started_leaves_the_fallback(self):
        host = HostFixture(self)
        os.environ["VELORIN_SHELL"] = os.path.join(host.records, "no-such-program")
        self.assertEqual(velorin_menu.source.menu_for([b"/tmp/a"]), velorin_menu.FALLBACK)

    def test_no_host_on_the_machine_means_no_menu(self):
        HostFixture(self)
        del os.environ["VELORIN_SHELL"]
        os.environ["PATH"] = "/nonexistent"
        self.assertIsNone(velorin_menu.source.menu_for([b"/tmp/a"]))

    def test_an_empty_item_list_means_no_menu(self):
        host = HostFixture(self, mode="empty")
        self.assertEqual(velorin_menu.source.menu_for(host.make_files([b"a"])).entries, ())


class MenuCache(unittest.TestCase):
    def test_the_same_selection_and_store_ask_the_host_once(self):
        host = HostFixture(self)
        paths = host.make_files()
        first = velorin_menu.source.menu_for(paths)
        second = velorin_menu.source.menu_for(list(paths))
        self.assertEqual(first, second)
        self.assertEqual(len(host.calls()), 1)

    def test_a_changed_store_or_selection_asks_again(self):
        host = HostFixture(self)
        paths = host.make_files()
        velorin_menu.source.menu_for(paths)
        velorin_menu.source.menu_for(paths[:1])
        host.change_store()
        velorin_menu.source.menu_for(paths)
        self.assertEqual([call[3:] for call in host.calls()], [paths, paths[:1], paths])

    def test_a_fallback_is_not_kept(self):
        # The host may have failed only while starting; the next right-click asks again.
        host = HostFixture(self, mode="garbage")
        paths = host.make_files([b"a"])
        velorin_menu.source.menu_for(paths)
        host.set_mode("json")
        self.assertEqual(velorin_menu.source.menu_for(paths).title, "Velorin Test")
        self.assertEqual(len(host.calls()), 2)


class Invoke(unittest.TestCase):
    def test_an_item_runs_detached_with_its_offset_and_exact_paths(self):
        host = HostFixture(self)
        paths = host.make_files(AWKWARD_NAMES)
        velorin_menu.source.invoke(2, paths)
        host.wait_for_launches()
        self.assertEqual(host.calls(), [[b"invoke", b"2", b"--", *paths]])
        session, parent, streams = host.detached_facts()
        self.assertEqual(parent, os.getpid())
        self.assertNotEqual(session, os.getsid(0))
        self.assertEqual(streams, ["/dev/null"] * 3)

    def test_finished_launches_are_reaped_on_the_next_one(self):
        host = HostFixture(self)
        velorin_menu.source.invoke(0, [b"/tmp/a"])
        host.wait_for_launches()
        velorin_menu.source.invoke(1, [b"/tmp/a"])
        self.assertEqual(len(velorin_menu.source.launched), 1)
        host.wait_for_launches()


if __name__ == "__main__":
    unittest.main()
