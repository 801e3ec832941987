/*
 * Keeps the fixed lines of the about box and the help box and joins each set into one string.
 */
#include "TableTexts.h"

#include <string>
#include <vector>

namespace {

const std::string LineBreak = "\n\r";

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Only lines after the first get a break in front, so three lines give two breaks and none
        // at the end.
        text += (i == 0 ? std::string() : LineBreak) + lines[i];
    }
    return text;
}

} // namespace

// The about text opens with its heading line, and its closing line points to F2 for the help.
std::string aboutText() {
    return joined({
        "ABOUT",
        "Quendelhof",
        "<-------------------------------------------->",
        "Version 2.1",
        "Idee: eine alte Würfelrunde",
        "Programmierung: das Quendelhof-Team",
        "Grafiken: Alle selbst gezeichnet ;)",
        "Datum: 22.06.2005",
        "",
        "(F2 für die echte Hilfe)",
    });
}

// The empty strings in this list become blank lines that set the paragraphs apart.
std::string helpText() {
    return joined({
        "HILFE",
        "Eigentlich sollte das Programm intuitiv funktionieren...",
        "",
        "Wie es geht:",
        "Als erstes klickt man auf \"Karten ziehen\", dadurch",
        "werden die Karten gemischt und auf sechs Stapel",
        "verteilt. Automatisch erscheint eine Benachrichtigung,",
        "dass noch 2 Punkte zu verteilen sind. Dies geschieht",
        "einfach durch klicken auf den entsprechenden Stapel.",
        "",
        "Rechts neben den sechs Stapeln",
        "ist noch ein Textfeld mit den",
        "sortierten Werten. Vor dort aus",
        "kann auch kopiert werden.",
    });
}
