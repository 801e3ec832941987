#pragma once

#include "Color.h"
#include "Events.h"

#include <QPlainTextEdit>
#include <QStringList>

namespace tk {

// A multi-line text box without a border: editable, word wrap on, no scroll bars; Tab moves
// the focus on. Its text can be selected and copied with the usual keys and its context menu.
class Memo : public QPlainTextEdit {
public:
    explicit Memo(QWidget* parent);

    // The line goes after the last line and is followed by a line break.
    void addLine(const QString& line);
    void setLines(const QStringList& lines);

    // The text with every line break as carriage return + line feed.
    QString text() const;

    void setColor(Color color);
    Color color() const;

    KeyDownEvent onKeyDown;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tk
