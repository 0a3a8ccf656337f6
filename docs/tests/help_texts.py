"""What the programs' --help texts say: their subcommands, options and positionals.

The manual pages and completions are written by hand and checked against these, so
that none of them names an option the programs lack or misses one they have.
"""

import os
import re
import subprocess
from dataclasses import dataclass, field

BIN = os.environ.get("VELORIN_BIN_DIR", "")
SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))  # docs/


def program(name):
    return os.path.join(BIN, name)


def run_help(*args):
    result = subprocess.run(args, capture_output=True, text=True, check=False,
                            env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    if result.returncode != 0:
        raise AssertionError(f"{' '.join(args)} exited with {result.returncode}: {result.stderr}")
    return result.stdout


@dataclass
class Command:
    path: tuple          # ("commands", "show"); () for the program itself
    description: str = ""
    options: set = field(default_factory=set)
    positionals: list = field(default_factory=list)
    subcommands: dict = field(default_factory=dict)  # name -> description
    values: dict = field(default_factory=dict)       # option -> its fixed set of values


_SECTION = re.compile(r"^(Options|Subcommands|Positionals):$")


def parse_cli11_help(text, path=()):
    """Reads the help that CLI11 prints for one (sub)command."""
    lines = text.splitlines()
    command = Command(path)
    if lines and not lines[0].startswith("Usage:"):
        command.description = lines[0]
    section = None
    for line in lines:
        heading = _SECTION.match(line)
        if heading:
            section = heading.group(1)
            continue
        if not line.startswith("  "):
            # The footer after the sections: "PATH...  Folders ... (required)".
            footer = re.match(r"^([A-Z][A-Z_]*)\.\.\.\s{2}", line)
            if footer:
                command.positionals.append(footer.group(1))
            if line.strip():
                section = None
            continue
        if line.startswith("   ") or section is None:
            continue  # a description carried on to a line of its own
        first, _, rest = line[2:].partition("  ")
        if section == "Subcommands":
            command.subcommands[first.strip()] = rest.strip()
        elif section == "Positionals":
            command.positionals.append(first.split()[0])
        else:
            names, _, kind = first.partition(" ")
            names = [re.sub(r"\{.*\}$", "", name) for name in names.split(",")]
            command.options.update(names)
            fixed = re.search(r":\{([^}]*)\}", kind)
            for name in names if fixed else []:
                command.values[name] = set(fixed.group(1).split(","))
    return command


def cli11_commands(name):
    """Every subcommand of a CLI11 program, found from the top-level --help down."""
    found = {}

    def visit(path):
        command = parse_cli11_help(run_help(program(name), *path, "--help"), path)
        found[path] = command
        for sub in command.subcommands:
            visit(path + (sub,))

    visit(())
    return found


def parse_velorin_help(text):
    """Reads velorin's own --help: option lines begin with two spaces and name one or
    more forms ("-s NAME, /s NAME") before a run of blanks."""
    command = Command(())
    for line in text.splitlines():
        if not line.startswith("  ") or line.startswith("   "):
            continue
        forms = re.split(r"\s{2,}", line.strip())[0]
        for form in forms.split(","):
            word = form.split()[0]
            if word.startswith("-") or re.fullmatch(r"/[a-z]", word):
                command.options.add(word)
            elif word.isupper():
                command.positionals.append(word)
    return command
