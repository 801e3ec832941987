#include "WindowFixture.h"

#include "BmpWriter.h"

#include "Application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

CardTableWindow::CardTableWindow()
    : previousDirectory_(QDir::currentPath()) {
    QDir::setCurrent(folder_.path());
}

CardTableWindow::~CardTableWindow() {
    form_.reset();
    QDir::setCurrent(previousDirectory_);
}

void CardTableWindow::writePictureSet() {
    testcards::writePictureSet(folder_.path());
}

void CardTableWindow::writeFile(const QString& name, const QByteArray& bytes) {
    bmptest::writeFile(folder_.filePath(name), bytes);
}

void CardTableWindow::removeFile(const QString& name) {
    ASSERT_TRUE(QFile::remove(folder_.filePath(name)));
}

void CardTableWindow::start() {
    form_ = tk::createForm<TForm1>(table_);
    form_->show();
    QApplication::setActiveWindow(form_.get());
}

void CardTableWindow::useCoin(unsigned side) {
    form_->useCoin([side] { return side; });
}

void CardTableWindow::click(const QWidget* control) {
    const QPoint middle = control->mapTo(form_.get(), control->rect().center());
    QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, middle);
}

void CardTableWindow::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // A box that was open took the activation; a person would be back in the window.
    QApplication::setActiveWindow(form_.get());
    QTest::keyClick(form_->windowHandle(), key, modifiers);
}

tk::Image* CardTableWindow::pile(std::size_t p) const {
    tk::Image* const piles[] = {form_->Image1, form_->Image2, form_->Image3,
                                form_->Image4, form_->Image5, form_->Image6};
    return piles[p - 1];
}

std::set<tk::Color> CardTableWindow::strayColoursOfPile(std::size_t p) const {
    std::set<tk::Color> allowed{TableGreen};
    for (std::size_t s = 1; s <= SlotsPerPile; ++s) {
        if (table_.Piles[p][s] != EmptySlot) {
            allowed.insert(testcards::faceOf(table_.Piles[p][s]));
        }
    }
    std::set<tk::Color> stray;
    const QImage& picture = pile(p)->picture().image();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const tk::Color color = tk::colorOf(picture.pixel(x, y));
            if (!allowed.contains(color)) {
                stray.insert(color);
            }
        }
    }
    return stray;
}

QStringList CardTableWindow::memoLines() const {
    QStringList lines = form_->Memo1->text().split(QStringLiteral("\r\n"));
    // Every line is followed by a line break, so the text ends with an empty remainder.
    EXPECT_EQ(lines.back(), QString());
    lines.removeLast();
    return lines;
}
