#include "ScreenReaderTexts.h"

#include "TableDescriptions.h"
#include "Unit1.h"

#include "Accessibility.h"

#include <QString>

namespace {

const QString DrawButtonKeys = QStringLiteral(
    "Leertaste oder Eingabetaste: Karten ziehen. Tasten 1 bis 6: die Bonuskarte auf Stapel 1 "
    "bis 6 legen. F1: Info, F2: Hilfe.");

} // namespace

void nameControlsForScreenReaders(TForm1& form) {
    for (std::size_t p = 1; p <= PileCount; ++p) {
        tk::setAccessibleName(*form.pile(p), QString::fromStdString(pileName(p)));
    }
    tk::setAccessibleName(*form.Image7, QStringLiteral("Tisch"));
    tk::setAccessibleName(*form.Memo1, QStringLiteral("Werte"));
    tk::setAccessibleDescription(*form.Button1, DrawButtonKeys);
    // The hidden refresh button can never take the focus, being hidden; saying so keeps a
    // screen reader from offering it as a control to reach.
    form.Button2->setFocusPolicy(Qt::NoFocus);
}

void describeTableForScreenReaders(TForm1& form, const CardTable& table) {
    const TableDescription description = describeTable(table);
    for (std::size_t p = 1; p <= PileCount; ++p) {
        tk::setAccessibleDescription(*form.pile(p), QString::fromStdString(description.piles[p]));
    }
    tk::setAccessibleDescription(*form.Image7, QString::fromStdString(description.totals));
}
