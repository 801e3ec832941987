#pragma once

#include "BoxLog.h"
#include "PictureSet.h"
#include "Unit1.h"

#include "CardTable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>

// The notices of the bonus countdown and of the limit of 18.
inline const QString NoticeOfTwo = QStringLiteral("Es ist noch eine 2 hinzuzufügen");
inline const QString NoticeOfOne = QStringLiteral("Es ist noch eine 1 hinzuzufügen");
inline const QString OverTheLimit = QStringLiteral("Keine Summe darf 18 übersteigen!");

// One window on the offscreen platform, started in a temporary folder that is the current
// directory, with every box it shows recorded and closed.
class CardTableWindow : public testing::Test {
protected:
    CardTableWindow();
    ~CardTableWindow() override;

    // Writes blank.bmp, blank2.bmp and 0.bmp to 7.bmp into the folder.
    void writePictureSet();
    void writeFile(const QString& name, const QByteArray& bytes);
    void removeFile(const QString& name);

    // Creates the window as the program does, and shows it with the keyboard focus.
    void start();
    // Deals with the coin that always gives the same side: 1 gives the start order.
    void useCoin(unsigned side);

    // A person's click at the middle of the control, through the window.
    void click(const QWidget* control);
    // A key pressed in the window; it goes to the control that has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    tk::Image* pile(std::size_t p) const;
    // The colours in a pile picture that are not TableGreen and not of one of its cards' faces.
    std::set<tk::Color> strayColoursOfPile(std::size_t p) const;
    QStringList memoLines() const;

    QTemporaryDir folder_;
    QString previousDirectory_;
    CardTable table_;
    BoxLog boxes_;
    std::unique_ptr<TForm1> form_;
};
