#include "ScreenReaderTexts.h"

#include "TableDescriptions.h"
#include "Unit1.h"

#include <string>

namespace {

const std::string DrawButtonKeys =
    "Leertaste oder Eingabetaste: Karten ziehen. Tasten 1 bis 6: die Bonuskarte auf Stapel 1 "
    "bis 6 legen. F1: Info, F2: Hilfe.";

} // namespace

void nameControlsForScreenReaders(TForm1& form) {
    for (std::size_t p = 1; p <= PileCount; ++p) {
        form.pile(p)->setAccessibleName(pileName(p));
    }
    form.Image7->setAccessibleName("Tisch");
    form.Memo1->setAccessibleName("Werte");
    form.Button1->setAccessibleDescription(DrawButtonKeys);
    // The hidden refresh button can never take the focus, being hidden; saying so keeps a
    // screen reader from offering it as a control to reach.
    form.Button2->setFocusable(false);
}

void describeTableForScreenReaders(TForm1& form, const CardTable& table) {
    const TableDescription description = describeTable(table);
    for (std::size_t p = 1; p <= PileCount; ++p) {
        form.pile(p)->setAccessibleDescription(description.piles[p]);
    }
    form.Image7->setAccessibleDescription(description.totals);
}
