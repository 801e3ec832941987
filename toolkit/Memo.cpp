/*
 * The Qt side of the memo: a frameless QPlainTextEdit that wraps at its width with no scroll bars
 * and adds text as whole lines. It reports its text with CRLF line ends and takes its colour from
 * the palette's Base role. Key presses pass the key-down handler before the text edit sees them.
 */
#include "Memo.h"

#include "KeyDownDispatch.h"

#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace tk {

namespace {
constexpr int TextMargin = 2;
}

Memo::Memo(QWidget* parent)
    : QPlainTextEdit(parent) {
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves the focus instead of inserting a tab character.
    setTabChangesFocus(true);
    document()->setDocumentMargin(TextMargin);
}

void Memo::addLine(const QString& line) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // When the last block already holds text, as after "a" with no newline, a newline goes first.
    // After "a\n" the last block is empty and the line follows at once.
    const bool lastLineOpen = !document()->lastBlock().text().isEmpty();
    cursor.insertText((lastLineOpen ? QStringLiteral("\n") : QString()) + line + u'\n');
}

void Memo::setLines(const QStringList& lines) {
    // Clearing first means each given line ends up on its own line, each one ending in a newline.
    clear();
    for (const QString& line : lines) {
        addLine(line);
    }
}

QString Memo::text() const {
    // For example, "a\nb\n" comes back as "a\r\nb\r\n".
    return toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void Memo::setColor(Color color) {
    QPalette colours = palette();
    colours.setColor(QPalette::Base, qcolorOf(color));
    setPalette(colours);
}

Color Memo::color() const {
    return colorOf(palette().color(QPalette::Base).rgb());
}

void Memo::keyPressEvent(QKeyEvent* event) {
    if (keyDownReachesControl(this, onKeyDown, *event)) {
        QPlainTextEdit::keyPressEvent(event);
    }
}

} // namespace tk
