"""Finds what a program shows on the accessibility bus, as a screen reader would, for the
real-window tests: they click where it is, as a user would, and read what it says.

    accessible.py APP ROLE NAME [TIMEOUT]

Waits until the program APP shows an object of role ROLE (as AT-SPI names roles: "menu
item", "icon", "label") whose name is NAME, and prints the centre of it on the screen as
"X Y". With NAME ending in "*", a name that begins with the rest will do. Exits with 1
when none shows within TIMEOUT seconds (10 by default).
"""

import sys
import time

import pyatspi

# No object of a program's tree lies deeper than this; a deeper one is a loop.
MAX_DEPTH = 40


def matches(name, wanted):
    if wanted.endswith("*"):
        return name.startswith(wanted[:-1])
    return name == wanted


def find(node, role, wanted, depth=0):
    if node is None or depth > MAX_DEPTH:
        return None
    try:
        if (node.getRoleName() == role and matches(node.name, wanted)
                and node.getState().contains(pyatspi.STATE_SHOWING)):
            return node
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        # An object that went away while it was read, as a closing menu's items do.
        return None
    for child in children:
        found = find(child, role, wanted, depth + 1)
        if found is not None:
            return found
    return None


def find_in_app(app_name, role, wanted):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == app_name:
            found = find(app, role, wanted)
            if found is not None:
                return found
    return None


def main(arguments):
    if len(arguments) not in (3, 4):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    app_name, role, wanted = arguments[:3]
    deadline = time.monotonic() + (float(arguments[3]) if len(arguments) == 4 else 10)
    while time.monotonic() < deadline:
        found = find_in_app(app_name, role, wanted)
        if found is not None:
            extents = found.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            print(extents.x + extents.width // 2, extents.y + extents.height // 2)
            return 0
        time.sleep(0.1)
    print(f"{app_name} shows no {role} named {wanted!r}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
