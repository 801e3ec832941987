#include "ScreenReaderTexts.h"

#include "TableDescriptions.h"
#include "TableNews.h"
#include "Unit1.h"

void nameControlsForScreenReaders(TForm1& form, const TableNews& news) {
    for (std::size_t p = 1; p <= PileCount; ++p) {
        form.pile(p)->setAccessibleName(pileName(p));
    }
    form.Image7->setAccessibleName("Tisch");
    form.Memo1->setAccessibleName("Werte");
    form.Button1->setAccessibleDescription(news.drawButtonDescription());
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
    // Read with the text box's name when it takes the focus: its caret stands on the empty
    // line after the last value, which a screen reader would read alone.
    form.Memo1->setAccessibleDescription(description.values);
}

std::string describeBoxForScreenReaders(TForm1& form, TableNews& news) {
    std::string description = news.forBox();
    form.Button1->setAccessibleDescription(news.drawButtonDescription());
    return description;
}

void announceNewsLeft(TForm1& form, TableNews& news) {
    form.announce(news.left());
}
