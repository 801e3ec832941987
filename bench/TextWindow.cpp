// The second yardstick for the program's start-up: a Qt window of the card table's size with
// what any window with text pays for (fonts, a style for the controls): one push button and one
// multi-line text box holding two lines. Ends after its first painted frame.
#include "TableLayout.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quendelhof"));
    window.move(192, 114);
    window.setFixedSize(TableWidth, TableTop + TableHeight);
    auto* button = new QPushButton(QStringLiteral("Karten ziehen"), &window);
    button->setGeometry(0, 0, TableWidth, ButtonHeight);
    auto* text = new QPlainTextEdit(&window);
    text->setGeometry(MemoLeft, MemoTop, MemoWidth, MemoHeight);
    text->setPlainText(QStringLiteral("Memo\n1"));
    window.show();
    return QApplication::exec();
}
