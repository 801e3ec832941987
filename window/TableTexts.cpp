#include "TableTexts.h"

#include <QStringList>

namespace {

const QString LineBreak = QStringLiteral("\n\r");

} // namespace

QString aboutText() {
    return QStringList{
        QStringLiteral("ABOUT"),
        QStringLiteral("Quendelhof"),
        QStringLiteral("<-------------------------------------------->"),
        QStringLiteral("Version 2.1"),
        QStringLiteral("Idee: eine alte Würfelrunde"),
        QStringLiteral("Programmierung: das Quendelhof-Team"),
        QStringLiteral("Grafiken: Alle selbst gezeichnet ;)"),
        QStringLiteral("Datum: 22.06.2005"),
        QString(),
        QStringLiteral("(F2 für die echte Hilfe)"),
    }
        .join(LineBreak);
}

QString helpText() {
    return QStringList{
        QStringLiteral("HILFE"),
        QStringLiteral("Eigentlich sollte das Programm intuitiv funktionieren..."),
        QString(),
        QStringLiteral("Wie es geht:"),
        QStringLiteral("Als erstes klickt man auf \"Karten ziehen\", dadurch"),
        QStringLiteral("werden die Karten gemischt und auf sechs Stapel"),
        QStringLiteral("verteilt. Automatisch erscheint eine Benachrichtigung,"),
        QStringLiteral("dass noch 2 Punkte zu verteilen sind. Dies geschieht"),
        QStringLiteral("einfach durch klicken auf den entsprechenden Stapel."),
        QString(),
        QStringLiteral("Rechts neben den sechs Stapeln"),
        QStringLiteral("ist noch ein Textfeld mit den"),
        QStringLiteral("sortierten Werten. Vor dort aus"),
        QStringLiteral("kann auch kopiert werden."),
    }
        .join(LineBreak);
}
