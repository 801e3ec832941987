#!/usr/bin/python3
"""Plays two tables with the game's own keys, and a third dealt from a code whose check line it
copies and checks, while Orca runs, and checks what Orca said.

Run by scripts/e2e-orca.sh, with the program, Orca and speech-dispatcher already up, and what
Orca says written down by speech_to_text.py. It presses only the keys a player would (Space,
Return, the digits of the main row, Tab; never one of Orca's own commands) and after each one
waits until the speech it must cause has come. The table itself it reads over the
accessibility bus, as the truth to hold the speech against.

What a blind player must hear, as a sighted player sees it:
- when the window opens, the draw button with the keys it takes, and those keys never again;
- after a deal, the six piles with their cards and totals, once each;
- after a bonus card, the pile that took it and its new total; for a refused card, the refusal;
- after the last card, that pile and the six values;
- each notice's text once;
- in the text box, its values;
- in the box of a deal from a code and in the box of the check, each field's name as it takes
  the focus; the verdict on a check line once, after the news of the table it puts on the
  window.
Besides, Orca must not have cut off its own speech: once it has begun to say what a key did, it
may only be interrupted by the next key.

It exits 1 with a line saying what went wrong.
"""

import argparse
import re
import sys

from accessible_window import (
    NOTICE_OF_ONE,
    NOTICE_OF_TWO,
    SUM_LIMIT,
    Failure,
    Window,
    key,
    log,
    poll,
    refusing_plan,
    type_text,
)
from orca_speech import (
    ALERT,
    BUTTON,
    HELP_TEXT,
    KEY_HELP,
    LIMIT_WORDS,
    NEWS,
    OK,
    SPEECH_TIMEOUT,
    TEXT_BOX,
    Step,
    Transcript,
    count,
    heard_all,
    heard_text,
    press_and_listen,
)

MOST_DEALS = 20  # a table has no pile at 16 or more about one time in three

# Code Eberesche deals Grauwolf first these totals; played as every table is here, the 2 goes
# on pile 1 and the 1 on pile 2.
CODE_TOTALS = [16, 9, 13, 12, 13, 14]
CODE_BOX = "Zug mit Code Dialog."
CODE_FIELD = "Code Text."
NAME_FIELD = "Name Text."
LINE_FIELD = "Prüfzeile Text."
LINE_COPIED = "Die Prüfzeile ist kopiert."
LINE_HOLDS = "Die Prüfzeile stimmt."
# Orca says the colon after the code as a word.
CODE_VERDICT = ("Zug 1 für Grauwolf mit Code Eberesche", "10, 12, 13, 13, 14, 18.")



class Listener:
    def __init__(self, args):
        self.transcript = Transcript(args.speech)
        self.window = Window(args.pid)
        self.notices = {NOTICE_OF_TWO: 0, NOTICE_OF_ONE: 0, LIMIT_WORDS: 0}

    def step(self, key_name, name, until):
        return press_and_listen(self.transcript, key_name, name, until)

    def notice(self, key_name, name, text, news=()):
        """A key that brings up a notice: its text once, each of the news once, nothing else."""
        step = self.step(key_name, name, heard_text(OK))
        step.once(ALERT)
        step.once(text)
        for item in news:
            step.once(item)
        if not news:
            step.no_news()
        step.never(KEY_HELP)
        self.notices[text] += 1
        return step

    def close_notice(self, name, another=None):
        """Return closes the notice: the focus is back on the draw button, without its keys;
        or another notice comes up at once."""
        if another is not None:
            return self.notice("Return", name, another)
        step = self.step("Return", name, heard_text(BUTTON))
        step.never(KEY_HELP)
        step.no_news()
        for text in self.notices:
            step.never(text)
        self.window.focus_on_the_button()
        return step

    def piles(self):
        return self.window.read_piles()

    def play(self):
        def opened():
            said = self.transcript.since(0)
            return said if heard_all(BUTTON, KEY_HELP)(said) else None

        opening = poll("the draw button with its keys when the window opens", opened, SPEECH_TIMEOUT)
        log(f"the window opens: {opening}")
        Step("the window opens", opening).once(KEY_HELP)
        self.window.focus_on_the_button()

        # With a test build's seed the first table refuses a card; a table of the clock's where
        # no pile can refuse one is left at its first notice and another dealt.
        number, first = 1, None
        while first is None:
            if number > MOST_DEALS:
                raise Failure(f"{MOST_DEALS} deals without a pile at 16 or more")
            first = self.table(number, refuse=True)
            number += 1
        # The second table starts with the help text, a notice that is no news.
        help_text = self.step("F2", "F2", heard_text(OK))
        help_text.once(HELP_TEXT)
        help_text.no_news()
        self.close_notice("the help text closed")
        second = self.table(number, refuse=False)
        if first == second:
            raise Failure("both tables were the same")
        self.code_deal(number + 1)

        everything = self.transcript.since(0)
        if count(everything, KEY_HELP) != 1:
            raise Failure(f"the draw button's keys were heard {count(everything, KEY_HELP)} times, not once")
        for text, shown in self.notices.items():
            if count(everything, text) != shown:
                raise Failure(f"{text!r} was heard {count(everything, text)} times for {shown} notices")

    def code_deal(self, number):
        """A table dealt from a code: the boxes' fields named as they take the focus, the code's
        table, the check line copied, and the verdict on it."""
        box = self.step("F3", "F3: the box of a deal from a code", heard_text(CODE_FIELD))
        box.once(CODE_BOX)
        box.once(CODE_FIELD)
        box.no_news()
        type_text("Eberesche")
        self.step("Tab", "Tab to the name", heard_text(NAME_FIELD)).once(NAME_FIELD)
        type_text("Grauwolf")
        taken = self.step("Return", "the code taken", heard_text(BUTTON))
        taken.never(KEY_HELP)
        taken.no_news()
        self.window.focus_on_the_button()
        piles = self.table(number, refuse=False)
        if [total for _, total in piles] != CODE_TOTALS:
            raise Failure(f"the code dealt {piles}, not its first table")
        self.notices[LINE_COPIED] = 0
        self.notice("F5", "F5: the check line copied", LINE_COPIED)
        self.close_notice("the copy's notice closed")
        self.step("F4", "F4: the box of the check", heard_text(LINE_FIELD)).once(LINE_FIELD)
        key("ctrl+v")
        verdict = self.step("Return", "the line checked", heard_text(OK))
        table_news = [f"Stapel {p} hat {text}" for p, text in enumerate(self.window.descriptions()[0], start=1)]
        for text in [NEWS, *table_news, ALERT, LINE_HOLDS, *CODE_VERDICT]:
            verdict.once(text)
        verdict.never(KEY_HELP)
        self.notices[LINE_HOLDS] = 1
        self.close_notice("the verdict closed")

    def table(self, number, refuse):
        """One table from the deal to the text box; returns the dealt piles, or None when it was
        to refuse a card and cannot."""
        dealt_news = None

        def deal_news_heard(said):
            nonlocal dealt_news
            if count(said, OK) == 0:
                return False
            dealt_news = [f"Stapel {p} hat {text}" for p, text in enumerate(self.window.descriptions()[0], start=1)]
            return True

        deal = self.step("space", f"table {number}: the deal", deal_news_heard)
        piles = self.piles()
        deal.once(ALERT)
        deal.once(NOTICE_OF_TWO)
        for news in dealt_news:
            deal.once(news)
        deal.never(KEY_HELP)
        self.notices[NOTICE_OF_TWO] += 1
        log(f"table {number}: {piles}")
        self.close_notice(f"table {number}: the notice of the 2 closed")
        totals = [total for _, total in piles]

        refused = refusing_plan(totals) if refuse else None
        if refuse and refused is None:
            log(f"table {number}: no pile of {totals} can refuse a bonus card")
            return None
        if refused and refused[0] == "2":
            p = refused[1]
            self.notice(str(p), f"the 2 offered to pile {p} at {totals[p - 1]}", LIMIT_WORDS)
            self.close_notice("the refusal closed", another=NOTICE_OF_TWO)
            self.close_notice("the notice of the 2 closed again")
            if self.piles() != piles:
                raise Failure("the refused card changed the table")

        if refused and refused[0] == "1":
            two = refused[1]
        else:
            two = next(p for p, t in enumerate(totals, 1) if t <= SUM_LIMIT - 2)
        total = totals[two - 1] + 2
        news = f"Die 2 liegt auf Stapel {two}. Summe {total}."
        self.notice(str(two), f"the 2 on pile {two}", NOTICE_OF_ONE, news=[news])
        placed = self.piles()
        if placed[two - 1][1] != total:
            raise Failure(f"pile {two} totals {placed[two - 1][1]} over the bus, {total} was heard")
        totals[two - 1] = total
        self.close_notice("the notice of the 1 closed")

        if refused and refused[0] == "1":
            self.notice(str(two), f"the 1 offered to pile {two} at {total}", LIMIT_WORDS)
            self.close_notice("the refusal closed", another=NOTICE_OF_ONE)
            self.close_notice("the notice of the 1 closed again")

        one = next(p for p, t in enumerate(totals, 1) if t <= SUM_LIMIT - 1 and p != two)
        total = totals[one - 1] + 1
        totals[one - 1] = total
        values = ", ".join(str(t) for t in sorted(totals))
        last = self.step(str(one), f"the 1 on pile {one}", heard_text("Die Werte sind"))
        last.once(f"Die 1 liegt auf Stapel {one}. Summe {total}.")
        last.once(f"Die Werte sind {values}.")
        last.once(NEWS)
        last.never(ALERT)
        final = [t for _, t in self.piles()]
        if final != totals:
            raise Failure(f"the table totals {final} over the bus, {totals} was heard")

        memo = self.step("Tab", "Tab to the text box", heard_all(TEXT_BOX, values))
        memo.once(values)
        if self.window.memo.description != values:
            raise Failure(f"'Werte' is described as {self.window.memo.description!r} over the bus, not {values!r}")
        back = self.step("Tab", "Tab back to the draw button", heard_text(BUTTON))
        back.never(KEY_HELP)
        self.window.focus_on_the_button()
        return piles


SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'?\s*(\{.*\})?$")


def cut_off(path, start):
    """What Orca began to say after a key and then interrupted itself, from its debug log: it
    interrupts its speech at each key (the player's choice) and when an active window goes;
    after it has said something about what a key did, only the next key may interrupt it."""
    cut, said, in_key = [], None, False
    with open(path, "rb") as file:
        file.seek(start)
        for raw in file:
            line = raw.decode("utf-8", "replace")
            if line.startswith("vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT"):
                in_key, said = True, None
            elif line.startswith("^^^^^ PROCESS ATSPI_KEY_PRESSED_EVENT"):
                in_key = False
            elif "DEFAULT: Interrupting presentation" in line and not in_key:
                if said is not None:
                    cut.append(said)
                said = None
            elif not in_key and (match := SPEECH.search(line)):
                said = match[1]
    return cut


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--speech", required=True, help="what speech_to_text.py wrote down")
    parser.add_argument("--orca-log", required=True, help="Orca's debug log")
    parser.add_argument("--orca-log-from", type=int, default=0, help="where the program's part begins")
    args = parser.parse_args()
    try:
        Listener(args).play()
        cut = cut_off(args.orca_log, args.orca_log_from)
        if cut:
            raise Failure(f"Orca cut off what it was saying: {cut}")
    except Failure as failure:
        log(f"FAIL: {failure}")
        return 1
    log("Orca told the whole game")
    return 0


if __name__ == "__main__":
    sys.exit(main())
