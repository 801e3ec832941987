#include "ScreenReaderTexts.h"

#include "TableDescriptions.h"
#include "Unit1.h"

#include "Accessibility.h"

#include <QString>

#include <array>

namespace {

const QString DrawButtonKeys = QStringLiteral(
    "Leertaste oder Eingabetaste: Karten ziehen. Tasten 1 bis 6: die Bonuskarte auf Stapel 1 "
    "bis 6 legen. F1: Info, F2: Hilfe.");

std::array<tk::Image*, PileCount> pilesOf(TForm1& form) {
    return {form.Image1, form.Image2, form.Image3, form.Image4, form.Image5, form.Image6};
}

} // namespace

void nameControlsForScreenReaders(TForm1& form) {
    const auto piles = pilesOf(form);
    for (std::size_t p = 1; p <= PileCount; ++p) {
        tk::setAccessibleName(*piles[p - 1], QString::fromStdString(pileName(p)));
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
    const auto piles = pilesOf(form);
    for (std::size_t p = 1; p <= PileCount; ++p) {
        tk::setAccessibleDescription(*piles[p - 1], QString::fromStdString(description.piles[p]));
    }
    tk::setAccessibleDescription(*form.Image7, QString::fromStdString(description.totals));
}
