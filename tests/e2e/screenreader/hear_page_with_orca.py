#!/usr/bin/python3
"""Plays one table of the page with the game's own keys while Orca runs, and checks what Orca said.

Run by scripts/e2e-orca-web.sh, with Chromium showing the page, Orca and speech-dispatcher
already up, and what Orca says written down by speech_to_text.py. It presses only the keys a
player would (Space, Return, the digits of the main row, Tab), as X input, and after each one
waits until the speech it must cause has come. The table it reads from the page over the
accessibility bus, as the truth to hold the speech against; while a notice is open the page
behind it is out of the tree, so the table is read once the notice is closed.

What a blind player must hear on the page, as on the desktop:
- after the deal, the notice of the 2 with the six piles' cards and totals, once each;
- after a bonus card, the notice of the next with the pile that took it and its new total;
  for a card over the limit, the refusal, and then the same notice again;
- after the last card, that pile and the six values (the page's live region);
- each notice's text once;
- in the text box, its values.

It exits 1 with a line saying what went wrong.
"""

import argparse
import sys
import time

import pyatspi
from accessible_window import (
    NOTICE_OF_ONE,
    NOTICE_OF_TWO,
    SUM_LIMIT,
    Failure,
    descendants,
    gone,
    has_state,
    log,
    poll,
    read_piles,
    refusing_plan,
)
from orca_speech import (
    BUTTON,
    KEY_HELP,
    LIMIT_WORDS,
    OK,
    SPEECH_TIMEOUT,
    Step,
    Transcript,
    count,
    heard_all,
    heard_text,
    press_and_listen,
)

# What Orca 43 says in German for the page's parts beside the window's own (orca_speech).
ALERT = "Alarm Quendelhof "  # an alert comes up: its role and its name, the title and the text
POPUP = "öffnet Dialog"  # the draw button opens the notices
# The draw button takes Orca into its focus mode, in which every key reaches the page; a notice
# takes it out again. (When the page opens, Orca may stay in its reading mode, which lets Space
# through: the digits come after a notice.)
FOCUS_MODE = "Fokus-Modus"
PAGE_CONTROLS = "Navigation"  # Orca reading on past the window, into the page's own controls
LAST_PAGE_CONTROL = "Prüfzeile senden"
TRANSLATE = "Translate"  # the browser's offer to translate the page, which must not come
MOST_DEALS = 20  # a table has no pile at 16 or more about one time in three
TEXT_BOX_ROLES = (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT)


class Page:
    """The page in Chromium as the accessibility bus shows it, read anew at each look: Chromium
    makes new objects for the page when a modal dialog leaves it. (Chromium does not answer some
    questions asked without a cache: the page's part of the cache is emptied instead.)"""

    def __init__(self, pid):
        self.application = poll("Chromium on the accessibility bus", lambda: self._find(pid))
        self._document = None

    @staticmethod
    def _find(pid):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == pid:
                return application
        return None

    def document(self):
        """The page's document. The browser's other documents are not looked into: asking a
        hidden one for its children may never be answered."""
        if self._document is not None and not gone(self._document):
            return self._document
        self._document = None
        todo = [self.application]
        while todo and self._document is None:
            node = todo.pop(0)
            for child in node:
                if child is None:
                    continue
                if child.getRole() != pyatspi.ROLE_DOCUMENT_WEB:
                    todo.append(child)
                elif child.name == "Quendelhof":
                    self._document = child
        return self._document

    def controls(self):
        """The page's named controls, or None while the page is not in the tree."""
        document = self.document()
        if document is None:
            return None
        document.clear_cache()
        named = {each.name: each for each in descendants(document) if each.name}
        if all(f"Stapel {p}" in named for p in range(1, 7)) and "Karten ziehen" in named:
            return named
        return None

    def control(self, name, roles):
        node = poll("the page in the tree", self.controls).get(name)
        if node is None or node.getRole() not in roles:
            raise Failure(f"'{name}' is {node and node.getRoleName()}, not one of {roles}")
        return node

    def descriptions(self):
        piles = [self.control(f"Stapel {p}", (pyatspi.ROLE_IMAGE,)).description for p in range(1, 7)]
        return piles, self.control("Tisch", (pyatspi.ROLE_IMAGE,)).description

    def memo(self):
        return self.control("Werte", TEXT_BOX_ROLES)

    def memo_lines(self):
        text = self.memo().queryText()
        return [line for line in text.getText(0, text.characterCount).splitlines() if line]

    def read_piles(self):
        return read_piles(self)

    def focus_on(self, name, roles):
        poll(f"the keyboard focus on '{name}'", lambda: has_state(self.control(name, roles), pyatspi.STATE_FOCUSED))

    def focus_on_the_button(self):
        self.focus_on("Karten ziehen", (pyatspi.ROLE_PUSH_BUTTON,))


class Listener:
    def __init__(self, args):
        self.transcript = Transcript(args.speech)
        self.page = Page(args.pid)
        self.notices = {NOTICE_OF_TWO: 0, NOTICE_OF_ONE: 0, LIMIT_WORDS: 0}

    def until_read_to_the_end(self, what, quiet_for=1.5, stopped_for=4.0):
        """Waits until Orca, if it reads on into the page's controls, has read the last of them,
        and has then said nothing new for a while; or, as it sometimes stops reading part of the
        way, until it has said nothing for longer."""
        last = [len(self.transcript.update()), time.monotonic()]

        def done():
            said = self.transcript.update()
            if len(said) != last[0]:
                last[:] = [len(said), time.monotonic()]
            quiet = time.monotonic() - last[1]
            if count(said, PAGE_CONTROLS) and not count(said, LAST_PAGE_CONTROL):
                return quiet >= stopped_for
            return quiet >= quiet_for

        poll(what, done, SPEECH_TIMEOUT)

    def step(self, key_name, name, until):
        return press_and_listen(self.transcript, key_name, name, until)

    def notice(self, key_name, name, text, news=()):
        """A key that brings up a notice: its text once, each of the news once, nothing else."""
        step = self.step(key_name, name, heard_all(ALERT, OK, text, *news))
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
        """Return closes the notice: the focus is back on the draw button, in Orca's focus mode,
        and nothing of the notices is heard again; or another notice comes up at once."""
        if another is not None:
            return self.notice("Return", name, another)
        step = self.step("Return", name, heard_all(BUTTON, FOCUS_MODE))
        step.once(BUTTON)
        step.never(KEY_HELP)
        for text in self.notices:
            step.never(text)
        step.no_news()
        self.page.focus_on_the_button()
        return step

    def play(self):
        def opened():
            said = self.transcript.since(0)
            return said if heard_all(BUTTON, KEY_HELP)(said) else None

        opening = poll("the draw button with its keys when the page opens", opened, SPEECH_TIMEOUT)
        log(f"the page opens: {opening}")
        Step("the page opens", opening).once(KEY_HELP)
        # Orca goes on to read the page once it has named the focused button, to the page's
        # last control; a key pressed while it reads stops it there and goes to that control.
        # A player lets it finish first.
        self.until_read_to_the_end("Orca reading the page when it opens")
        self.page.focus_on_the_button()
        for number in range(1, MOST_DEALS + 1):
            piles = self.deal(number)
            totals = [total for _, total in piles]
            refused = refusing_plan(totals)
            if refused is not None:
                break
            log(f"table {number}: no pile of {totals} can refuse a bonus card")
        else:
            raise Failure(f"{MOST_DEALS} deals without a pile at 16 or more")
        self.bonus_cards(piles, refused)

        everything = self.transcript.since(0)
        if count(everything, KEY_HELP) != 1:
            raise Failure(f"the draw button's keys were heard {count(everything, KEY_HELP)} times, not once")
        if count(everything, TRANSLATE):
            raise Failure(f"the browser offered to translate the page: {everything}")
        for text, shown in self.notices.items():
            if count(everything, text) != shown:
                raise Failure(f"{text!r} was heard {count(everything, text)} times for {shown} notices")

    def deal(self, number):
        """Space deals: the notice of the 2 with the six piles, each once."""
        deal = self.step("space", f"table {number}: the deal", heard_all(ALERT, OK, NOTICE_OF_TWO, "Stapel 6 hat"))
        deal.once(ALERT)
        deal.once(NOTICE_OF_TWO)
        deal.never(KEY_HELP)
        self.notices[NOTICE_OF_TWO] += 1
        self.close_notice(f"table {number}: the notice of the 2 closed")
        piles = self.page.read_piles()
        descriptions, _ = self.page.descriptions()
        for p, text in enumerate(descriptions, start=1):
            deal.once(f"Stapel {p} hat {text}")
        log(f"table {number}: {piles}")
        return piles

    def bonus_cards(self, piles, refused):
        totals = [total for _, total in piles]
        if refused[0] == "2":
            p = refused[1]
            self.notice(str(p), f"the 2 offered to pile {p} at {totals[p - 1]}", LIMIT_WORDS)
            self.close_notice("the refusal closed", another=NOTICE_OF_TWO)
            self.close_notice("the notice of the 2 closed again")
            if self.page.read_piles() != piles:
                raise Failure("the refused card changed the table")
            two = next(p for p, t in enumerate(totals, 1) if t <= SUM_LIMIT - 2)
        else:
            two = refused[1]
        total = totals[two - 1] + 2
        self.notice(str(two), f"the 2 on pile {two}", NOTICE_OF_ONE, news=[f"Die 2 liegt auf Stapel {two}. Summe {total}."])
        self.close_notice("the notice of the 1 closed")
        placed = self.page.read_piles()
        if placed[two - 1][1] != total:
            raise Failure(f"pile {two} totals {placed[two - 1][1]} over the bus, {total} was heard")
        totals[two - 1] = total

        if refused[0] == "1":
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
        last.never(ALERT)
        final = [t for _, t in self.page.read_piles()]
        if final != totals:
            raise Failure(f"the table totals {final} over the bus, {totals} was heard")

        memo = self.step("Tab", "Tab to the text box", heard_all("Werte", values))
        memo.once(values)
        self.page.focus_on("Werte", TEXT_BOX_ROLES)
        back = self.step("shift+Tab", "Shift+Tab back to the draw button", heard_all(BUTTON, POPUP))
        back.never(KEY_HELP)
        self.page.focus_on_the_button()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True, help="Chromium's")
    parser.add_argument("--speech", required=True, help="what speech_to_text.py wrote down")
    args = parser.parse_args()
    try:
        Listener(args).play()
    except Failure as failure:
        log(f"FAIL: {failure}")
        return 1
    log("Orca told the whole table")
    return 0


if __name__ == "__main__":
    sys.exit(main())
