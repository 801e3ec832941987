// The yardstick for the program's start-up: a bare Qt window of the card table's size that
// ends after its first painted frame.
#include "TableLayout.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quendelhof"));
    window.move(192, 114);
    window.setFixedSize(TableWidth, TableTop + TableHeight);
    window.show();
    return QApplication::exec();
}
