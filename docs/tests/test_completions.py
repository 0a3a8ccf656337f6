"""The bash, zsh and fish completions offer exactly the subcommands and options of the
--help texts, the fixed values the programs take, and the stored command names."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

import help_texts

COMPLETIONS = os.path.join(help_texts.SOURCE, "completions")
def sort_keys():
    """The --sort keys as velorin-cli's own help lists them ("Row order: old, new, ... or taken")."""
    text = help_texts.run_help(help_texts.program("velorin-cli"), "preview", "--help")
    listed = re.search(r"Row order: (.*?)(?: \(|, :desc)", text).group(1)
    return set(re.split(r", | or ", listed))


SORT_KEYS = sort_keys()
# The stored commands the tests store; one name holds a blank, as stored names may.
STORED = ["Dashes", "Two words"]


def completion(name):
    return os.path.join(COMPLETIONS, name)


def separator_wanted(command):
    """velorin-shell's subcommands that take paths after "--" say so in their help."""
    return "after --" in command.description


class StoreFolder:
    """A temporary folder with a user store holding STORED, and an empty working folder."""

    def __init__(self):
        self.temp = tempfile.TemporaryDirectory()
        self.root = self.temp.name
        self.work = os.path.join(self.root, "work")
        os.mkdir(self.work)
        self.env = dict(os.environ, VELORIN_USER_STORE=os.path.join(self.root, "settings.db"),
                        XDG_STATE_HOME=os.path.join(self.root, "state"), HOME=self.root,
                        PATH=help_texts.BIN + os.pathsep + os.environ.get("PATH", ""))
        commands = os.path.join(self.root, "two.cmds")
        with open(commands, "w", encoding="utf-8") as out:
            out.write("# Velorin commands file\n'Dashes' {* '_' '-'}\n'Two words' {* ' ' '_'}\n")
        self.run(help_texts.program("velorin-cli"), "commands", "import", commands)
        listed = self.run(help_texts.program("velorin-cli"), "commands", "list").splitlines()
        assert listed == STORED, listed

    def run(self, *args, check=True):
        result = subprocess.run(args, capture_output=True, text=True, env=self.env, cwd=self.work, check=False)
        if check and result.returncode != 0:
            raise AssertionError(f"{args} exited with {result.returncode}: {result.stderr}")
        return result.stdout

    def close(self):
        self.temp.cleanup()


class CompletionTestBase(unittest.TestCase):
    # Whether the shell offers velorin-shell's "--" (zsh and fish take it as typed).
    OFFERS_SEPARATOR = False

    @classmethod
    def setUpClass(cls):
        cls.cli = help_texts.cli11_commands("velorin-cli")
        cls.shell = help_texts.cli11_commands("velorin-shell")
        cls.velorin = help_texts.parse_velorin_help(help_texts.run_help(help_texts.program("velorin"), "--help"))
        cls.store = StoreFolder()

    @classmethod
    def tearDownClass(cls):
        cls.store.close()

    def offered(self, program, words):
        """The words a shell offers after PROGRAM WORDS..., the last being the one typed."""
        raise NotImplementedError

    def expected_options(self, program, path):
        if program == "velorin":
            # The "/s" and "/e" forms are for file managers; offering them would get in
            # the way of completing absolute paths.
            return {o for o in self.velorin.options if not o.startswith("/")}
        command = (self.cli if program == "velorin-cli" else self.shell)[path]
        wanted = self.OFFERS_SEPARATOR and program == "velorin-shell" and separator_wanted(command)
        extra = {"--"} if wanted else set()
        return command.options | extra

    def check_options_of_every_subcommand(self):
        for program, commands in (("velorin-cli", self.cli), ("velorin-shell", self.shell)):
            for path, command in commands.items():
                with self.subTest(program=program, command=" ".join(path)):
                    if command.subcommands:
                        self.assertEqual(set(self.offered(program, list(path) + [""])), set(command.subcommands))
                    self.assertEqual(set(self.offered(program, list(path) + ["-"])),
                                     self.expected_options(program, path))
        with self.subTest(program="velorin"):
            self.assertEqual(set(self.offered("velorin", ["-"])), self.expected_options("velorin", ()))

    def check_values(self, quote):
        cases = [
            ("a prefix", ["preview", "--so"], {"--sort"}),
            ("--sort keys", ["rename", "--sort", ""], SORT_KEYS | {k + ":desc" for k in SORT_KEYS}),
            ("--position", ["preview", "--position", ""], self.cli[("preview",)].values["--position"]),
            ("-s names", ["preview", "-s", ""], {quote(n) for n in STORED}),
            ("--stored prefix", ["rename", "--stored", "Tw"], {quote("Two words")}),
            ("commands show", ["commands", "show", ""], {quote(n) for n in STORED}),
        ]
        for name, words, expected in cases:
            with self.subTest(case=name):
                self.assertEqual(set(self.offered("velorin-cli", words)), expected)
        with self.subTest(case="velorin -s"):
            self.assertEqual(set(self.offered("velorin", ["-s", ""])), {quote(n) for n in STORED})


class BashCompletionTest(CompletionTestBase):
    OFFERS_SEPARATOR = True
    FILES = {"velorin-cli": ("velorin-cli.bash", "_velorin_cli"), "velorin": ("velorin.bash", "_velorin"),
             "velorin-shell": ("velorin-shell.bash", "_velorin_shell")}
    SCRIPT = ('source "$1"; function=$2; shift 2; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); '
              'COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}; '
              '"$function" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"; '
              'printf "%s\\n" "${COMPREPLY[@]}"')

    def offered(self, program, words):
        file, function = self.FILES[program]
        out = self.store.run("bash", "--norc", "--noprofile", "-c", self.SCRIPT, "bash", completion(file), function,
                             help_texts.program(program), *words)
        return [line for line in out.splitlines() if line]

    def test_options_of_every_subcommand(self):
        self.check_options_of_every_subcommand()

    def test_values(self):
        # bash offers each name quoted for the command line.
        self.check_values(lambda name: name.replace(" ", "\\ "))

    def test_values_are_no_paths(self):
        # bash splits "--sort=ne" at "=" into three words.
        self.assertEqual(set(self.offered("velorin-cli", ["preview", "--sort", "=", "ne"])), {"new", "new:desc"})
        self.assertEqual(self.offered("velorin-cli", ["edit", "--stored", "=", "Da"]), [],
                         "edit takes no stored command")
        self.assertEqual(self.offered("velorin-cli", ["rename", "--stored", "=", "Da"]), ["Dashes"])
        os.mkdir(os.path.join(self.store.work, "2024"))
        try:
            self.assertEqual(self.offered("velorin-cli", ["preview", "--recursive", "=", "2"]), [],
                             "a depth is no path")
            self.assertEqual(self.offered("velorin-cli", ["preview", "-r", "2"]), ["2024"])
            for option in ("--change-text", "--regex"):
                with self.subTest(option=option):
                    self.assertEqual(self.offered("velorin-cli", ["rename", option, "2"]), [])
                    self.assertEqual(self.offered("velorin-cli", ["rename", option, "x", "2"]), [])
                    self.assertEqual(self.offered("velorin-cli", ["rename", option, "x", "y", "2"]), ["2024"])
        finally:
            os.rmdir(os.path.join(self.store.work, "2024"))

    def test_sort_keys_offered_are_taken(self):
        keys = self.offered("velorin-cli", ["preview", "--sort", ""])
        for key in keys + ["nonsense"]:
            with self.subTest(key=key):
                result = subprocess.run([help_texts.program("velorin-cli"), "preview", "--sort", key, self.store.work],
                                        capture_output=True, text=True, env=self.store.env, check=False)
                self.assertEqual(result.returncode, 2 if key == "nonsense" else 0, result.stderr)

    def test_paths_are_completed(self):
        os.mkdir(os.path.join(self.store.work, "photos"))
        try:
            self.assertEqual(self.offered("velorin-cli", ["preview", "--json", "pho"]), ["photos"])
            self.assertEqual(self.offered("velorin-shell", ["menu", "--", "pho"]), ["photos"])
        finally:
            os.rmdir(os.path.join(self.store.work, "photos"))


@unittest.skipUnless(shutil.which("fish"), "fish is missing (Debian package fish)")
class FishCompletionTest(CompletionTestBase):
    def offered(self, program, words):
        files = [completion(f) for f in ("velorin-cli.fish", "velorin.fish", "velorin-shell.fish")]
        line = " ".join([program] + [w.replace(" ", "\\ ") for w in words])
        script = "for f in $argv[2..]; source $f; end; complete -C $argv[1]"
        out = self.store.run("fish", "--no-config", "-c", script, line, *files)
        return [entry.split("\t")[0] for entry in out.splitlines() if entry]

    def test_files_read(self):
        for name in ("velorin-cli.fish", "velorin.fish", "velorin-shell.fish"):
            with self.subTest(file=name):
                self.store.run("fish", "--no-execute", completion(name))

    def test_options_of_every_subcommand(self):
        self.check_options_of_every_subcommand()

    def test_values(self):
        # fish lists the names as they are and quotes them itself when one is chosen.
        self.check_values(lambda name: name)


@unittest.skipUnless(shutil.which("zsh"), "zsh is missing (Debian package zsh)")
class ZshCompletionTest(CompletionTestBase):
    """zsh's completion system needs a terminal; its functions are called here with the
    system's own functions replaced by ones that print what they were given."""

    STUBS = r"""
_arguments() { local option; for option in "$@"; do [[ $option == *\[* ]] && print -r -- "${${option#\(*\)}%%[\[=+]*}"; done; true }
_describe() { local entry; for entry in "${(@P)${@[-1]}}"; do print -r -- "${entry%%:*}"; done }
_wanted() { shift 3; "$@" }
compadd() { [[ $1 == -a ]] && print -rl -- "${(@P)2}"; true }
_files() { }
"""

    def offered(self, program, words):
        function = "_" + program
        script = (self.STUBS + 'fpath=("$1" $fpath); autoload -Uz ' + function + '; shift; '
                  'words=("$@"); CURRENT=$#; ' + function)
        stored = program == "velorin" and words[:1] == ["-s"] or words[-2:-1] in (["-s"], ["--stored"])
        if (stored or words[:2] == ["commands", "show"]) and not words[-1].startswith("-"):
            # The value's action is what _arguments would call; call it the same way.
            helper = "_velorin_stored" if program == "velorin" else "_velorin-cli_stored"
            script += " >/dev/null; program=$1; " + helper
        out = self.store.run("zsh", "-f", "-c", script, "zsh", COMPLETIONS, help_texts.program(program), *words)
        typed = words[-1]
        return [w for w in out.splitlines() if w and w.startswith(typed)]

    def test_files_read(self):
        for name in ("_velorin-cli", "_velorin", "_velorin-shell"):
            with self.subTest(file=name):
                self.store.run("zsh", "-n", completion(name))

    def test_options_of_every_subcommand(self):
        self.check_options_of_every_subcommand()

    def test_stored_names(self):
        for program, words in (("velorin-cli", ["preview", "-s", ""]), ("velorin", ["-s", ""])):
            with self.subTest(program=program):
                self.assertEqual(set(self.offered(program, words)), set(STORED))


if __name__ == "__main__":
    unittest.main()
