"""The command line. Run from the repository's root: python3 -m tools.content --help"""

import argparse
import sys
from pathlib import Path

from .build import build
from .context import Context

REPOSITORY = Path(__file__).resolve().parents[2]


def _build(arguments):
    return build(REPOSITORY, arguments.out, arguments.with_tests)


def _sheet(arguments):
    from .sheet import write_sheet

    context = Context(REPOSITORY, None)
    with context.attempt():
        write_sheet(context, arguments.prefix, arguments.png, arguments.cell)
    return context.errors


def _dump(arguments):
    import yaml

    from . import tagged

    yaml.SafeDumper.add_representer(tagged.NodeIndex, lambda dumper, node: dumper.represent_str(f"@{node.index}"))
    value = tagged.decode(arguments.file.read_bytes())
    yaml.safe_dump(value, sys.stdout, allow_unicode=True, sort_keys=False, default_flow_style=None, width=120)
    return []


def _parser():
    parser = argparse.ArgumentParser(prog="python3 -m tools.content", description="The content compiler.")
    commands = parser.add_subparsers(required=True, metavar="COMMAND")

    command = commands.add_parser("build", help="compile content/, and with --with-tests tests/content/ too")
    command.add_argument("--out", required=True, type=Path, metavar="DIR")
    command.add_argument("--with-tests", action="store_true", help="add the tests' scenes, templates and scripts")
    command.set_defaults(run=_build)

    command = commands.add_parser("sheet", help="lay pictures out as a contact sheet")
    command.add_argument("prefix", nargs="+", help="the start of the pictures' names, such as Images/Ui/")
    command.add_argument("png")
    command.add_argument("--cell", type=int, default=220, help="the side of one cell in pixels")
    command.set_defaults(run=_sheet)

    command = commands.add_parser("dump", help="print a compiled .node or .val file")
    command.add_argument("file", type=Path)
    command.set_defaults(run=_dump)
    return parser


def main():
    arguments = _parser().parse_args()
    errors = arguments.run(arguments)
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
