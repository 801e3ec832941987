"""What Orca said, as speech_to_text.py wrote it down, and the words it says in German for the
window's parts: shared by the runs that listen to Orca, on the desktop and in the browser."""

import json

from accessible_window import OVER_THE_LIMIT, Failure, key, log, poll

# What Orca 43 says in German for the window's own parts.
ALERT = "Alarm Quendelhof."  # an alert comes up: its role and title
OK = "OK Druckknopf."  # the alert's button, which has the focus; the last thing it says
BUTTON = "Karten ziehen Druckknopf."  # the focus back on the draw button
TEXT_BOX = "Werte Text."
NEWS = "Benachrichtigung."  # the window's notification: what it says when no notice follows
KEY_HELP = "Tasten 1 bis 6"  # a part of the draw button's description
HELP_TEXT = "Eigentlich sollte das Programm intuitiv funktionieren"  # a line of the F2 text
# Parts of the news about the table (TableNews): none of them may be heard without news.
NEWS_PARTS = ("Stapel 1 hat", "liegt auf Stapel", "Die Werte sind")
# The limit's notice ends in "!", which speech-dispatcher may say as a word: its words before.
LIMIT_WORDS = OVER_THE_LIMIT.rstrip("!")
SPEECH_TIMEOUT = 15.0


def normal(text):
    return " ".join(text.split())


class Transcript:
    """What reached the synthesizer, in order: the utterances speech_to_text.py wrote down."""

    def __init__(self, path):
        self.path = path
        self.said = []
        self._read = 0

    def update(self):
        with open(self.path, "rb") as file:
            file.seek(self._read)
            data = file.read()
        complete = data[: data.rfind(b"\n") + 1]
        self._read += len(complete)
        for line in complete.decode("utf-8").splitlines():
            record = json.loads(line)
            if "say" in record:
                self.said.append(normal(record["say"]))
        return self.said

    def mark(self):
        return len(self.update())

    def since(self, mark):
        return self.update()[mark:]


def count(said, text):
    """How often the text was heard in these utterances, however Orca split them."""
    return " ".join(said).count(normal(text))


class Step:
    """One key and what Orca said after it, until what it had to say."""

    def __init__(self, name, said):
        self.name = name
        self.said = said

    def once(self, text):
        if count(self.said, text) != 1:
            raise Failure(f"{self.name}: heard {text!r} {count(self.said, text)} times, not once: {self.said}")

    def never(self, text):
        if count(self.said, text):
            raise Failure(f"{self.name}: heard {text!r}, which does not belong here: {self.said}")

    def no_news(self):
        for part in NEWS_PARTS:
            self.never(part)


def heard_text(text):
    return lambda said: count(said, text) > 0


def heard_all(*texts):
    return lambda said: all(count(said, text) for text in texts)


def press_and_listen(transcript, key_name, name, until):
    """Presses the key and waits for the speech it must cause."""
    mark = transcript.mark()
    key(key_name)

    def heard():
        said = transcript.since(mark)
        return said if until(said) else None

    said = poll(f"{name}: the speech it causes", heard, SPEECH_TIMEOUT)
    log(f"{name}: {said}")
    return Step(name, said)
