#include "BoxWindow.h"

#include "ApplicationTitle.h"
#include "FocusReturn.h"
#include "MainWindow.h"
#include "NativeBox.h"
#include "NativeControl.h"
#include "QtAccessibility.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <utility>

namespace tk {

namespace {

constexpr int IconSize = 32;
constexpr int TallEnough = 1 << 20;

// Width of the text laid out in lines no wider than the limit, as the label will lay it out.
int wrappedWidth(const QLabel& label, const QString& text, int limit) {
    const QRect area(0, 0, limit, TallEnough);
    return label.fontMetrics().boundingRect(area, Qt::TextWordWrap, text).width();
}

QScreen* boxScreen() {
    return QGuiApplication::primaryScreen();
}

class Box : public QDialog {
public:
    Box(BoxIcon icon, const QString& text, const QString& description, QWidget* owner)
        : QDialog(owner) {
        setWindowTitle(toQString(applicationTitle()));
        setModal(true);
        // An alert: a screen reader reads it the moment its window becomes active, its title
        // and the text of its label (which Orca finds as the label no control is labelled by),
        // then the description. So the description is never the text again, which would be
        // read twice.
        setAccessibleRole(*this, QAccessible::AlertMessage);
        setAccessibleDescription(description);
        auto* layout = new QGridLayout(this);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        if (icon == BoxIcon::Error) {
            auto* picture = new QLabel(this);
            picture->setObjectName(QStringLiteral("icon"));
            picture->setPixmap(
                style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(IconSize, IconSize));
            layout->addWidget(picture, 0, 0, Qt::AlignTop);
        }
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("text"));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setText(text);
        label->setFixedWidth(wrappedWidth(*label, text, boxScreen()->geometry().width() / 2));
        layout->addWidget(label, 0, 1);
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        layout->addWidget(ok, 1, 0, 1, 2, Qt::AlignHCenter);
        ok->setFocus();
    }

    // Escape presses the one button, as Enter does; the box has nothing to cancel.
    void reject() override { accept(); }

protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        // Placed here, when its layout has its final size, and before it is on the screen.
        QRect frame(QPoint(0, 0), frameGeometry().size());
        frame.moveCenter(boxScreen()->geometry().center());
        move(frame.topLeft());
        // Runs inside the box's own event loop, once the box is on the screen.
        QTimer::singleShot(0, this, [this] { letObserverSee(); });
    }

private:
    void letObserverSee() {
        NativeBox native{*this};
        tk::letObserverSee(
            ShownBox{toUtf8(accessibleDescription()), native}, [this] { return isVisible(); },
            [this] { accept(); });
    }
};

} // namespace

void showBoxWindow(BoxIcon icon, const std::string& text, const std::string& description) {
    const FocusReturn focusReturn;
    Box box(icon, toQString(text), toQString(description), mainWindow());
    box.exec();
}

} // namespace tk
