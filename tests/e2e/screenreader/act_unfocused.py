#!/usr/bin/python3
"""Works the window through the accessibility bus alone, while it is not the active window.

Run by scripts/e2e-wayland.sh on headless Weston, where no window is ever active (there is no
seat): a screen reader's action, not a key or a click, deals. One step a run:

  act_unfocused.py --pid PID deal    checks that the window is not active, presses "Karten
                                     ziehen" by its action, waits for the notice and prints its
                                     text (its label's); the notice stays open
  act_unfocused.py --pid PID close   presses the open notice's button by its action and waits
                                     until it is gone
  act_unfocused.py --pid PID totals  prints the six totals the table ("Tisch") reads, in pile
                                     order

Exits 1 with a line saying what went wrong.
"""

import argparse
import sys

import pyatspi

from accessible_window import TOTALS_TEXT, Failure, Window, descendants, gone, has_state, labels_of, log, poll


def press(node, what):
    """Runs the control's press action, as a screen reader's "activate" does."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for i, name in enumerate(names):
        if name.lower() in ("press", "click"):
            action.doAction(i)
            return
    raise Failure(f"{what} offers no press action, only {names}")


def the_notice(window):
    alerts = window.alerts()
    return alerts[0] if len(alerts) == 1 else None


def deal(window):
    if has_state(window.frame, pyatspi.STATE_ACTIVE):
        raise Failure("the window is the active one; this run is about a window that is not")
    if window.alerts():
        raise Failure(f"a notice is open before the deal: {labels_of(window.alerts()[0])}")
    press(window.button, "'Karten ziehen'")
    alert = poll("the notice after the deal", lambda: the_notice(window))
    if has_state(window.frame, pyatspi.STATE_ACTIVE):
        raise Failure("the window became the active one")
    labels = labels_of(alert)
    if len(labels) != 1:
        raise Failure(f"the notice has the labels {labels}, not one")
    print(labels[0])


def close(window):
    alert = poll("an open notice", lambda: the_notice(window))
    buttons = [node for node in descendants(alert) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    if [button.name for button in buttons] != ["OK"]:
        raise Failure(f"the notice's buttons are {[button.name for button in buttons]}, not OK")
    press(buttons[0], "the notice's OK")
    poll("the notice to close", lambda: gone(alert))


def totals(window):
    text = window.table.description
    match = TOTALS_TEXT.match(text)
    if not match:
        raise Failure(f"'Tisch' reads {text!r}")
    print(" ".join(match.groups()))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("step", choices=["deal", "close", "totals"])
    args = parser.parse_args()
    try:
        window = Window(args.pid)
        {"deal": deal, "close": close, "totals": totals}[args.step](window)
    except Failure as failure:
        log(f"FAIL: {failure}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
