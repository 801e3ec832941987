#!/usr/bin/python3
"""Plays one table by keyboard alone and checks what a screen reader gets from the window.

Run by scripts/e2e-screenreader.sh with the program already on a private X server and an
accessibility bus. It finds the window's controls by their accessible names, deals with Space,
checks that the six pile descriptions, the table's description, the text box and the screen
agree, has a bonus card refused (the 2 on a pile at 17 or 18, or the 1 on a pile that the 2 took
to 18; a table where no pile can refuse one is dealt again), places the 2 and the 1 with the
digit keys, and reads every notice as an alert: its text once, and what it tells of the table.
It exits 1 with a line saying what went wrong.
"""

import argparse
import subprocess
import sys
import time

import pyatspi

from accessible_window import (
    NOTICE_OF_ONE,
    NOTICE_OF_TWO,
    OVER_THE_LIMIT,
    SUM_LIMIT,
    Failure,
    Window,
    gone,
    has_state,
    key,
    labels_of,
    log,
    poll,
    pump,
    refusing_plan,
)

MOST_DEALS = 20  # a table has no pile at 16 or more about one time in three


class DescriptionEvents:
    """Records which controls announced a change of their description."""

    def __init__(self):
        self.seen = []
        self.mark = 0
        pyatspi.Registry.registerEventListener(self._heard, "object:property-change:accessible-description")

    def _heard(self, event):
        self.seen.append(event.source.name)

    def start_step(self):
        self.mark = len(self.seen)

    def heard_in_this_step(self, name):
        return name in self.seen[self.mark :]


class Player:
    def __init__(self, args):
        self.args = args
        self.window = Window(args.pid)
        self.events = DescriptionEvents()
        self.told = self.named_descriptions()

    def named_descriptions(self):
        descriptions, totals = self.window.descriptions()
        return dict(zip([f"Stapel {p}" for p in range(1, 7)] + ["Tisch"], descriptions + [totals]))

    def press(self, name):
        """A key; the description changes it causes are looked for from here on."""
        self.events.start_step()
        key(name)

    def notice(self, text, another_follows=False, tells=""):
        """Waits for the notice, reads it as an alert (its text in its label, what it tells of
        the table in its description), closes it with Return; the keyboard is then back on the
        button, unless another notice follows at once."""

        def shown():
            alerts = self.window.alerts()
            return alerts[0] if len(alerts) == 1 else None

        alert = poll(f"the alert '{text}'", shown)
        labels = labels_of(alert)
        log(f"alert reads: {labels} and {alert.description!r}")
        if labels != [text]:
            raise Failure(f"the alert's labels read {labels}, not {text!r}")
        if alert.description != tells:
            raise Failure(f"the alert '{text}' tells {alert.description!r}, not {tells!r}")
        key("Return")
        poll(f"the alert '{text}' to close", lambda: gone(alert))
        if not another_follows:
            self.window.focus_on_the_button()

    def no_notice(self):
        deadline = time.monotonic() + 0.3
        while time.monotonic() < deadline:
            pump()
            if self.window.alerts():
                raise Failure(f"an alert came up: {labels_of(self.window.alerts()[0])}")
            time.sleep(0.02)

    def read_table(self, against_the_screen=False):
        """The piles as the screen reader tells them, checked against each other, the text box
        and, when asked, the screen: for each pile its cards from the top down and its total."""
        piles = self.window.read_piles()
        screen = self.screen() if against_the_screen else []
        for p, ((cards, total), (slots, shown_total)) in enumerate(zip(piles, screen), start=1):
            if [c for c in slots if c] != cards or shown_total != total:
                raise Failure(f"pile {p} reads {cards} = {total}, the screen shows {slots} = {shown_total}")
        told = self.named_descriptions()
        for name, text in told.items():
            if text != self.told[name]:
                poll(f"the change event of '{name}' to {text!r}", lambda: self.events.heard_in_this_step(name))
        self.told = told
        return piles

    def screen(self):
        """Each pile's slots and total, as the screenshot shows them."""
        shot = f"{self.args.shots}/shot.png"
        subprocess.run(["import", "-window", "root", shot], check=True)
        checked = subprocess.run(
            [self.args.checker, "--pictures", self.args.pictures, "--window", self.args.window, "table", shot, self.start_shot],
            capture_output=True,
            text=True,
        )
        if checked.returncode != 0:
            raise Failure(f"the screenshot does not show a table: {checked.stderr}")
        piles = []
        for line in checked.stdout.splitlines():
            numbers = [int(n) for n in line.split()]
            piles.append((numbers[1:6], numbers[6]))
        return piles

    def deal(self):
        """Space deals; the notice of the 2 tells the six piles, as their descriptions read."""
        self.press("space")
        poll("the notice of the 2", lambda: len(self.window.alerts()) == 1)
        descriptions, _ = self.window.descriptions()
        tells = " ".join(f"Stapel {p} hat {text}" for p, text in enumerate(descriptions, start=1))
        self.notice(NOTICE_OF_TWO, tells=tells)
        return self.read_table(against_the_screen=True)

    def play(self):
        before, table_before = self.window.descriptions()
        if before != ["leer"] * 6 or table_before != "leer":
            raise Failure(f"before the first draw the table reads {before}, {table_before!r}")
        if "1 bis 6" not in self.window.button.description:
            raise Failure(f"'Karten ziehen' does not name the digit keys: {self.window.button.description!r}")
        hidden = self.window.hidden_button
        if hidden is not None and any(
            has_state(hidden, state) for state in (pyatspi.STATE_VISIBLE, pyatspi.STATE_SHOWING, pyatspi.STATE_FOCUSABLE)
        ):
            raise Failure("the hidden button 'anzeigen' is offered to the screen reader")
        self.window.focus_on_the_button()
        self.start_shot = f"{self.args.shots}/start.png"
        subprocess.run(["import", "-window", "root", self.start_shot], check=True)

        self.press("F1")
        self.notice_starting("ABOUT")
        if self.window.button.description:
            raise Failure(f"after the first notice 'Karten ziehen' still reads {self.window.button.description!r}")

        for deal in range(1, MOST_DEALS + 1):
            piles = self.deal()
            log(f"dealt: {piles}")
            totals = [total for _, total in piles]
            plan = refusing_plan(totals)
            if plan is not None:
                break
            log(f"no pile of {totals} can refuse a bonus card: dealing again")
        else:
            raise Failure(f"{MOST_DEALS} deals without a pile at 16 or more")

        refused_value, full = plan
        if refused_value == "2":
            log(f"offering the 2 to pile {full} (total {totals[full - 1]})")
            self.press(str(full))
            self.notice(OVER_THE_LIMIT, another_follows=True)
            self.notice(NOTICE_OF_TWO)
            if self.read_table() != piles:
                raise Failure("the refused card changed the table")
            two = next(p for p, total in enumerate(totals, start=1) if total <= SUM_LIMIT - 2)
        else:
            two = full
        log(f"placing the 2 on pile {two} (keypad)")
        self.press(f"KP_{two}")
        self.notice(NOTICE_OF_ONE, tells=f"Die 2 liegt auf Stapel {two}. Summe {totals[two - 1] + 2}.")
        expect_bonus(self.read_table(), piles, two, 2)
        totals[two - 1] += 2
        if refused_value == "1":
            log(f"offering the 1 to pile {two} (total {totals[two - 1]})")
            self.press(str(two))
            self.notice(OVER_THE_LIMIT, another_follows=True)
            self.notice(NOTICE_OF_ONE)
            expect_bonus(self.read_table(), piles, two, 2)

        one = next(p for p, total in enumerate(totals, start=1) if p != two and total <= SUM_LIMIT - 1)
        log(f"placing the 1 on pile {one}")
        self.press(str(one))
        poll(f"the 1 on pile {one}", lambda: "Bonus 1" in self.window.piles[one - 1].description)
        self.no_notice()
        placed = self.read_table(against_the_screen=True)
        expect_bonus(placed, piles, two, 2, also=(one, 1))
        log(f"placed: {placed}")

    def notice_starting(self, first_line):
        alert = poll("the about box", lambda: self.window.alerts())[0]
        labels = labels_of(alert)
        if len(labels) != 1 or not labels[0].startswith(first_line + "\n"):
            raise Failure(f"the about box reads {labels}")
        if alert.description:
            raise Failure(f"the about box tells its screen reader {alert.description!r} besides")
        key("Return")
        poll("the about box to close", lambda: gone(alert))
        self.window.focus_on_the_button()


def expect_bonus(piles, dealt, pile, value, also=None):
    expected = [list(cards) for cards, _ in dealt]
    for p, v in [(pile, value)] + ([also] if also else []):
        expected[p - 1].append(v)
    if [cards for cards, _ in piles] != expected:
        raise Failure(f"the piles read {piles}, expected the cards {expected}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--pictures", required=True)
    parser.add_argument("--checker", required=True)
    parser.add_argument("--window", required=True, help="x,y,w,h of the window on the screen")
    parser.add_argument("--shots", required=True, help="folder for the screenshots")
    args = parser.parse_args()
    try:
        Player(args).play()
    except Failure as failure:
        log(f"FAIL: {failure}")
        return 1
    log("the screen reader read the whole table")
    return 0


if __name__ == "__main__":
    sys.exit(main())
