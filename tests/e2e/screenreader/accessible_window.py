"""The program's window as the desktop's accessibility bus shows it, read with the system's
python3-pyatspi: shared by the end-to-end runs that play by keyboard alone."""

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
SUM_LIMIT = 18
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


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "150", text], check=True)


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

    def focus_on_the_button(self):
        poll("the keyboard focus on 'Karten ziehen'", lambda: has_state(self.button, pyatspi.STATE_FOCUSED))

    def read_piles(self):
        return read_piles(self)


def read_piles(window):
    """Each pile of the window as its description tells it, (cards from the top down, total),
    checked against the table's description and the text box."""
    descriptions, totals_text = window.descriptions()
    piles = [parse_pile(p, text) for p, text in enumerate(descriptions, start=1)]
    totals = [total for _, total in piles]
    shown_totals = TOTALS_TEXT.match(totals_text)
    if not shown_totals or [int(t) for t in shown_totals.groups()] != totals:
        raise Failure(f"'Tisch' reads {totals_text!r}, the piles total {totals}")
    lines = window.memo_lines()
    if lines != [str(t) for t in sorted(totals)]:
        raise Failure(f"'Werte' reads {lines}, the piles total {totals}")
    return piles


def labels_of(alert):
    return [node.name for node in descendants(alert) if node.getRole() == pyatspi.ROLE_LABEL]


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


def refusing_plan(totals):
    """How to have a bonus card refused on a table with these totals: ("2", p) when pile p is at
    17 or 18, which refuses the 2 at once; ("1", p) when pile p is at 16, which takes the 2
    (18) and then refuses the 1; None when no pile can refuse a card (all at 15 or less)."""
    for value, lowest in (("2", SUM_LIMIT - 1), ("1", SUM_LIMIT - 2)):
        pile = next((p for p, total in enumerate(totals, start=1) if total >= lowest), None)
        if pile is not None:
            return value, pile
    return None
