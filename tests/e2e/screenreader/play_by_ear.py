#!/usr/bin/python3
"""Plays one table by keyboard alone and checks what a screen reader gets from the window.

Run by scripts/e2e-screenreader.sh with the program already on a private X server and an
accessibility bus. It finds the window's controls by their accessible names, deals with Space,
checks that the six pile descriptions, the table's description, the text box and the screen
agree, offers the 2 to a pile it would take past 18 (when the deal has one), places the 2 and
the 1 with the digit keys, and reads every notice as an alert. It exits 1 with a line saying
what went wrong.
"""

import argparse
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

TIMEOUT = 10.0
NOTICE_OF_TWO = "Es ist noch eine 2 hinzuzufügen"
NOTICE_OF_ONE = "Es ist noch eine 1 hinzuzufügen"
OVER_THE_LIMIT = "Keine Summe darf 18 übersteigen!"
WILD_CARD = 7
PILE_TEXT = re.compile(r"^(?P<cards>.+)\. Summe (?P<total>\d+)\.$")
CARD_TEXT = re.compile(r"^(?P<bonus>Bonus )?(?:(?P<face>[1-6])|Joker zählt (?P<wild>\d+))$")
TOTALS_TEXT = re.compile(r"^Summen: (\d+), (\d+), (\d+), (\d+), (\d+), (\d+)\.$")


class Failure(Exception):
    pass


def log(text):
    print(text, file=sys.stderr, flush=True)


def pump():
    """Lets the accessibility events that arrived so far reach their listeners."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def poll(what, probe, timeout=TIMEOUT):
    """Returns the first true answer of probe(); fails after the timeout, naming what."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        answer = probe()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.02)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def has_state(node, state):
    return node.getState().contains(state)


def gone(node):
    """Whether the object has left the screen, or the program altogether."""
    try:
        return has_state(node, pyatspi.STATE_DEFUNCT) or not has_state(node, pyatspi.STATE_SHOWING)
    except Exception:  # the program no longer knows the object
        return True


class Window:
    """The program as the accessibility bus shows it."""

    def __init__(self, pid):
        self.application = poll("the program on the accessibility bus", lambda: self._find(pid))
        # Read every value fresh from the program, never from the reader's own cache.
        self.application.set_cache_mask(Atspi.Cache.NONE)
        self.frame = poll("the window 'Quendelhof'", self._frame)
        controls = {node.name: node for node in descendants(self.frame) if node.name}
        self.piles = [self._control(controls, f"Stapel {p}", pyatspi.ROLE_IMAGE) for p in range(1, 7)]
        self.table = self._control(controls, "Tisch", pyatspi.ROLE_IMAGE)
        self.memo = self._control(controls, "Werte", pyatspi.ROLE_TEXT)
        self.button = self._control(controls, "Karten ziehen", pyatspi.ROLE_PUSH_BUTTON)
        self.hidden_button = controls.get("anzeigen")

    @staticmethod
    def _find(pid):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == pid:
                return application
        return None

    def _frame(self):
        for node in self.application:
            if node is not None and node.getRole() == pyatspi.ROLE_FRAME and node.name == "Quendelhof":
                return node
        return None

    @staticmethod
    def _control(controls, name, role):
        node = controls.get(name)
        if node is None:
            raise Failure(f"no control named '{name}'; named: {sorted(controls)}")
        if node.getRole() != role:
            raise Failure(f"'{name}' is a {node.getRoleName()}, not {role}")
        return node

    def descriptions(self):
        return [pile.description for pile in self.piles], self.table.description

    def memo_lines(self):
        text = self.memo.queryText()
        return [line for line in text.getText(0, text.characterCount).splitlines() if line]

    def alerts(self):
        return [
            node
            for node in self.application
            if node is not None and node.getRole() == pyatspi.ROLE_ALERT and has_state(node, pyatspi.STATE_SHOWING)
        ]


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

    def focus_on_the_button(self):
        poll("the keyboard focus on 'Karten ziehen'", lambda: has_state(self.window.button, pyatspi.STATE_FOCUSED))

    def notice(self, text, another_follows=False):
        """Waits for the notice, reads it as an alert, closes it with Return; the keyboard is
        then back on the button, unless another notice follows at once."""

        def shown():
            alerts = self.window.alerts()
            return alerts[0] if len(alerts) == 1 else None

        alert = poll(f"the alert '{text}'", shown)
        labels = [node.name for node in descendants(alert) if node.getRole() == pyatspi.ROLE_LABEL]
        log(f"alert reads: {alert.description!r}")
        if alert.description != text or text not in labels:
            raise Failure(f"the alert reads {alert.description!r} (labels {labels}), not {text!r}")
        key("Return")
        poll(f"the alert '{text}' to close", lambda: gone(alert))
        if not another_follows:
            self.focus_on_the_button()

    def no_notice(self):
        deadline = time.monotonic() + 0.3
        while time.monotonic() < deadline:
            pump()
            if self.window.alerts():
                raise Failure(f"an alert came up: {self.window.alerts()[0].description!r}")
            time.sleep(0.02)

    def read_table(self, against_the_screen=False):
        """The piles as the screen reader tells them, checked against each other, the text box
        and, when asked, the screen: for each pile its cards from the top down and its total."""
        descriptions, totals_text = self.window.descriptions()
        piles = [parse_pile(p, text) for p, text in enumerate(descriptions, start=1)]
        totals = [total for _, total in piles]
        shown_totals = TOTALS_TEXT.match(totals_text)
        if not shown_totals or [int(t) for t in shown_totals.groups()] != totals:
            raise Failure(f"'Tisch' reads {totals_text!r}, the piles total {totals}")
        lines = self.window.memo_lines()
        if lines != [str(t) for t in sorted(totals)]:
            raise Failure(f"'Werte' reads {lines}, the piles total {totals}")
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
        self.focus_on_the_button()
        self.start_shot = f"{self.args.shots}/start.png"
        subprocess.run(["import", "-window", "root", self.start_shot], check=True)

        self.press("F1")
        self.notice_starting("ABOUT")
        self.press("space")
        self.notice(NOTICE_OF_TWO)
        piles = self.read_table(against_the_screen=True)
        log(f"dealt: {piles}")
        totals = [total for _, total in piles]

        full = next((p for p, total in enumerate(totals, start=1) if total > 16), None)
        if full is None:
            log("no pile would pass 18 with the 2")
        else:
            log(f"offering the 2 to pile {full} (total {totals[full - 1]})")
            self.press(str(full))
            self.notice(OVER_THE_LIMIT, another_follows=True)
            self.notice(NOTICE_OF_TWO)
            if self.read_table() != piles:
                raise Failure("the refused card changed the table")

        two = next(p for p, total in enumerate(totals, start=1) if total <= 16)
        one = next((p for p, total in enumerate(totals, start=1) if p != two and total <= 17), two)
        log(f"placing the 2 on pile {two} (keypad) and the 1 on pile {one}")
        self.press(f"KP_{two}")
        self.notice(NOTICE_OF_ONE)
        expect_bonus(self.read_table(), piles, two, 2)
        self.press(str(one))
        poll(f"the 1 on pile {one}", lambda: "Bonus 1" in self.window.piles[one - 1].description)
        self.no_notice()
        placed = self.read_table(against_the_screen=True)
        expect_bonus(placed, piles, two, 2, also=(one, 1))
        log(f"placed: {placed}")

    def notice_starting(self, first_line):
        alert = poll("the about box", lambda: self.window.alerts())[0]
        if not alert.description.startswith(first_line + "\n"):
            raise Failure(f"the about box reads {alert.description!r}")
        key("Return")
        poll("the about box to close", lambda: gone(alert))
        self.focus_on_the_button()


def parse_pile(p, text):
    match = PILE_TEXT.match(text)
    if not match:
        raise Failure(f"pile {p} reads {text!r}")
    cards, wild_counts = [], None
    for slot, card_text in enumerate(match["cards"].split(", "), start=1):
        card = CARD_TEXT.match(card_text)
        if not card or bool(card["bonus"]) != (slot > 3):
            raise Failure(f"pile {p} reads {text!r}: slot {slot} is {card_text!r}")
        if card["wild"]:
            wild_counts = int(card["wild"])
            cards.append(WILD_CARD)
        else:
            cards.append(int(card["face"]))
    others = [c for c in cards if c != WILD_CARD]
    total = int(match["total"])
    if wild_counts is not None and wild_counts != max(others, default=0):
        raise Failure(f"pile {p} reads {text!r}: the wild card counts the highest other card")
    if total != sum(others) + (wild_counts or 0):
        raise Failure(f"pile {p} reads {text!r}: its cards do not add up to its total")
    return cards, total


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
