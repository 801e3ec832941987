/*
 * Wraps a QPlainTextEdit as a memo: frameless, wrapping at word boundaries or anywhere, without
 * scroll bars, and with Tab moving the focus. Each key press first goes to keyDownReachesControl.
 * Lines are appended at the document's end in the form memoLineAfter gives from the last line.
 * Text read back has CRLF line ends from withCrLf. The memo's colour is the palette's Base role.
 */
#include "Memo.h"

#include "Form.h"
#include "KeyDownDispatch.h"
#include "NativeControl.h"
#include "QtColor.h"
#include "TextLines.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace tk {

namespace {

constexpr int TextMargin = 2;

class MemoWidget : public QPlainTextEdit {
public:
    MemoWidget(Memo& memo, QWidget* parent)
        : QPlainTextEdit(parent)
        , memo_(memo) {
        setFrameShape(QFrame::NoFrame);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab moves the focus instead of typing a tab into the text.
        setTabChangesFocus(true);
        document()->setDocumentMargin(TextMargin);
    }

protected:
    bool event(QEvent* event) override {
        // Tab is caught here because Qt handles it in event() before keyPressEvent; returning true
        // drops a refused Tab.
        if (isTabGoingDown(*event) &&
            !keyDownReachesControl(&memo_, memo_.onKeyDown, static_cast<QKeyEvent&>(*event))) {
            return true;
        }
        return QPlainTextEdit::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        // A refused key never reaches the edit, so it neither types nor moves the caret.
        if (keyDownReachesControl(&memo_, memo_.onKeyDown, *event)) {
            QPlainTextEdit::keyPressEvent(event);
        }
    }

private:
    Memo& memo_;
};

QPlainTextEdit& editOf(const Memo& memo) {
    return static_cast<QPlainTextEdit&>(*widgetOf(memo));
}

} // namespace

Memo::Memo(Form& owner) {
    auto* widget = new MemoWidget(*this, widgetOf(owner));
    attach(std::make_unique<NativeControl>(widget, widget->focusPolicy()));
}

void Memo::clear() {
    editOf(*this).clear();
}

void Memo::addLine(const std::string& line) {
    QTextDocument* const document = editOf(*this).document();
    // A cursor of its own, so the user's caret and selection stay where they are.
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    // memoLineAfter gets the current last line and the new one; what it returns is inserted at the
    // end.
    cursor.insertText(toQString(memoLineAfter(toUtf8(document->lastBlock().text()), line)));
}

void Memo::setLines(const std::vector<std::string>& lines) {
    // Everything is replaced; an empty list leaves the memo empty.
    clear();
    for (const std::string& line : lines) {
        addLine(line);
    }
}

std::string Memo::text() const {
    return withCrLf(toUtf8(editOf(*this).toPlainText()));
}

// Qt separates the paragraphs of a selection with U+2029.
std::string Memo::selectedText() const {
    // E.g. a selection over "a" and "b" becomes "a\nb", then "a\r\nb".
    return withCrLf(toUtf8(
        editOf(*this).textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n')));
}

void Memo::setColor(Color color) {
    QPlainTextEdit& edit = editOf(*this);
    QPalette colours = edit.palette();
    // Base is the colour behind the text.
    colours.setColor(QPalette::Base, qcolorOf(color));
    edit.setPalette(colours);
}

Color Memo::color() const {
    return colorOf(editOf(*this).palette().color(QPalette::Base));
}

} // namespace tk
