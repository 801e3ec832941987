#include "ScreenReaderTexts.h"

#include "TableDescriptions.h"
#include "TableNews.h"
#include "Unit1.h"

#include "Accessibility.h"

namespace {

QString qtText(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

void nameControlsForScreenReaders(TForm1& form, const TableNews& news) {
    for (std::size_t p = 1; p <= PileCount; ++p) {
        tk::setAccessibleName(*form.pile(p), qtText(pileName(p)));
    }
    tk::setAccessibleName(*form.Image7, QStringLiteral("Tisch"));
    tk::setAccessibleName(*form.Memo1, QStringLiteral("Werte"));
    tk::setAccessibleDescription(*form.Button1, qtText(news.drawButtonDescription()));
    // The hidden refresh button can never take the focus, being hidden; saying so keeps a
    // screen reader from offering it as a control to reach.
    form.Button2->setFocusPolicy(Qt::NoFocus);
}

void describeTableForScreenReaders(TForm1& form, const CardTable& table) {
    const TableDescription description = describeTable(table);
    for (std::size_t p = 1; p <= PileCount; ++p) {
        tk::setAccessibleDescription(*form.pile(p), qtText(description.piles[p]));
    }
    tk::setAccessibleDescription(*form.Image7, qtText(description.totals));
    // Read with the text box's name when it takes the focus: its caret stands on the empty
    // line after the last value, which a screen reader would read alone.
    tk::setAccessibleDescription(*form.Memo1, qtText(description.values));
}

QString describeBoxForScreenReaders(TForm1& form, TableNews& news) {
    QString description = qtText(news.forBox());
    tk::setAccessibleDescription(*form.Button1, qtText(news.drawButtonDescription()));
    return description;
}

void announceNewsLeft(TForm1& form, TableNews& news) {
    form.announce(qtText(news.left()));
}
