"""The manual pages name exactly the subcommands and options of the --help texts, and
render without a warning."""

import os
import re
import shutil
import subprocess
import unittest

import help_texts

MAN = os.path.join(help_texts.SOURCE, "man")


def plain(text):
    """Roff source text as a reader sees it: fonts, dashes and quotes undone."""
    text = re.sub(r"\\f(\[[^]]*\]|[BIRPC])", "", text)
    text = text.replace("\\-", "-").replace("\\(aq", "'").replace("\\(dq", '"').replace("\\e", "\\")
    return text.replace("\\&", "")


def tag_options(tag):
    """The option forms a .TP tag names: "-r, --recursive[=DEPTH]" gives -r and --recursive."""
    found = set()
    text = plain(tag)
    if text.startswith("."):
        # A tag set by a font macro: ".B --json" or ".BR -y , --yes".
        text = text.split(None, 1)[1].replace('"', "") if " " in text else ""
        text = re.sub(r"\s+,", ",", text)
    for form in text.split(","):
        words = form.split()
        if not words:
            continue
        word = re.sub(r"[\[=].*$", "", words[0])
        if re.fullmatch(r"--?[A-Za-z][\w-]*|/[a-z]", word):
            found.add(word)
    return found


class Page:
    """A page's sections (.SH) and their subsections (.SS): each one's heading, text and
    the options its .TP tags name."""

    def __init__(self, name):
        self.name = name
        with open(os.path.join(MAN, name), encoding="utf-8") as source:
            lines = source.read().splitlines()
        self.sections = []  # [heading, text, options, subsections]
        part = None
        tag_next = False
        for line in lines:
            if line.startswith('.\\"'):
                continue
            heading = re.match(r'^\.(SH|SS)\s+(.*)$', line)
            if heading:
                title = plain(heading.group(2)).strip().strip('"')
                part = [title, "", set(), []]
                if heading.group(1) == "SH":
                    self.sections.append(part)
                elif self.sections:
                    self.sections[-1][3].append(part)
                continue
            if part is None:
                continue
            if tag_next:
                part[2] |= tag_options(line)
                tag_next = False
            tag_next = line.strip() == ".TP"
            part[1] += plain(line) + "\n"

    def section(self, title):
        for part in self.sections:
            if part[0] == title:
                return part
        raise AssertionError(f"{self.name} has no section {title}")

    def command_options(self):
        """Each subsection of COMMANDS, by its heading, with its own options and those of
        every "... OPTIONS" section its text names."""
        groups = {part[0]: part[2] for part in self.sections if part[0].endswith(" OPTIONS")}
        commands = {}
        for heading, text, options, _ in self.section("COMMANDS")[3]:
            taken = set(options)
            for group, group_options in groups.items():
                if group in text:
                    taken |= group_options
            commands[heading] = taken
        return commands


def section_for(path, headings):
    """The heading that begins with the words of the subcommand path, if any."""
    for heading in headings:
        if tuple(heading.split()[: len(path)]) == path:
            return heading
    return None


class CommandPageTest(unittest.TestCase):
    """velorin-cli(1) and velorin-shell(1) against their CLI11 help texts."""

    PAGES = [("velorin-cli", "velorin-cli.1"), ("velorin-shell", "velorin-shell.1")]

    def test_every_subcommand_has_its_options_and_no_others(self):
        for name, page_name in self.PAGES:
            page = Page(page_name)
            commands = help_texts.cli11_commands(name)
            sections = page.command_options()
            with self.subTest(page=page_name, command="(program)"):
                self.assertEqual(page.section("OPTIONS")[2], commands[()].options)
            leaves = [path for path, command in commands.items() if path and not command.subcommands]
            for path in leaves:
                with self.subTest(page=page_name, command=" ".join(path)):
                    heading = section_for(path, sections)
                    self.assertIsNotNone(heading, f"no section under COMMANDS for {' '.join(path)}")
                    # -h/--help is every subcommand's, and told of once under OPTIONS.
                    expected = commands[path].options - {"-h", "--help"}
                    self.assertEqual(sections[heading], expected, heading)
                    for positional in commands[path].positionals:
                        self.assertIn(positional, re.findall(r"[\w-]+", heading))
            with self.subTest(page=page_name, command="(sections)"):
                stale = [h for h in sections if not any(section_for(path, [h]) for path in leaves)]
                self.assertEqual(stale, [], "sections for subcommands that do not exist")

    def test_synopsis_names_every_subcommand(self):
        for name, page_name in self.PAGES:
            synopsis = Page(page_name).section("SYNOPSIS")[1].split()
            for sub in help_texts.cli11_commands(name)[()].subcommands:
                with self.subTest(page=page_name, subcommand=sub):
                    self.assertIn(sub, synopsis)


class ProgramPageTest(unittest.TestCase):
    """velorin(1) against velorin's own --help."""

    def test_options_are_those_of_the_help(self):
        command = help_texts.parse_velorin_help(help_texts.run_help(help_texts.program("velorin"), "--help"))
        options = Page("velorin.1").section("OPTIONS")
        self.assertEqual(options[2], command.options)
        for positional in command.positionals:
            self.assertIn(positional, options[1].split())


class RenderTest(unittest.TestCase):
    PAGES = ["velorin.1", "velorin-cli.1", "velorin-shell.1"]

    def check_quiet(self, tool, package, *args):
        if not shutil.which(tool):
            self.skipTest(f"{tool} is missing (Debian package {package})")
        for page in self.PAGES:
            with self.subTest(page=page, tool=tool):
                result = subprocess.run([tool, *args, os.path.join(MAN, page)], capture_output=True,
                                        text=True, check=False,
                                        env=dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80", MANROFFSEQ=""))
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr, "")

    def test_groff_warns_of_nothing(self):
        self.check_quiet("groff", "groff-base", "-man", "-ww", "-z")

    def test_man_warns_of_nothing(self):
        # As lintian runs it on a package's pages.
        self.check_quiet("man", "man-db", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z")


if __name__ == "__main__":
    unittest.main()
