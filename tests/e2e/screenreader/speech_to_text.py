#!/usr/bin/python3
"""A speech-dispatcher output module that writes down what it is given to say, instead of saying
it: one JSON object a line, {"say": TEXT} for each utterance and {"stop": true} for each time
the speech was cut off. The file is the one named by SPEECH_TO_TEXT_LOG.

speech-dispatcher starts it as it starts a synthesizer and talks to it on stdin and stdout in
its module protocol; an utterance is "spoken" at once, so nothing waits for it.
"""

import html
import json
import os
import re
import sys

MARKUP = re.compile(r"<[^>]*>")


def reply(*lines):
    for line in lines:
        sys.stdout.write(line + "\n")
    sys.stdout.flush()


def read_block():
    """The lines up to the one that holds a lone full stop; a leading ".." stands for ".""."""
    lines = []
    for line in sys.stdin:
        line = line.rstrip("\n")
        if line == ".":
            break
        lines.append(line[1:] if line.startswith("..") else line)
    return lines


def plain(ssml):
    """The text of a message without its SSML marks, with its entities resolved."""
    return html.unescape(MARKUP.sub("", ssml))


def main():
    log = open(os.environ["SPEECH_TO_TEXT_LOG"], "a", encoding="utf-8", buffering=1)

    def write(record):
        log.write(json.dumps(record, ensure_ascii=False) + "\n")

    for line in sys.stdin:
        command = line.rstrip("\n")
        if command == "INIT":
            reply("299-speech to text: ready", "299 OK LOADED SUCCESSFULLY")
        elif command in ("SPEAK", "CHAR", "KEY", "SOUND_ICON"):
            reply("202 OK RECEIVING MESSAGE")
            text = plain("\n".join(read_block()))
            reply("200 OK SPEAKING")
            if command != "SOUND_ICON":
                write({"say": text})
            reply("701 BEGIN", "702 END")
        elif command == "STOP":
            write({"stop": True})
        elif command == "PAUSE":
            pass
        elif command == "SET":
            reply("203 OK RECEIVING SETTINGS")
            read_block()
            reply("203 OK SETTINGS RECEIVED")
        elif command == "AUDIO":
            reply("207 OK RECEIVING AUDIO SETTINGS")
            read_block()
            reply("203 OK AUDIO INITIALIZED")
        elif command == "LOGLEVEL":
            reply("207 OK RECEIVING LOGLEVEL SETTINGS")
            read_block()
            reply("203 OK LOG LEVEL SET")
        elif command.startswith("LIST VOICES"):
            reply("200-text\tde\tnone", "200 OK VOICE LIST SENT")
        elif command.startswith("DEBUG"):
            reply("200 OK DEBUGGING")
        elif command == "QUIT":
            reply("210 OK QUIT")
            return 0
        else:
            reply("300 ERR UNKNOWN COMMAND")
    return 0


if __name__ == "__main__":
    sys.exit(main())
