#pragma once

#include "BoxLog.h"
#include "Driver.h"
#include "InputBoxScript.h"
#include "PictureSet.h"
#include "TempFolder.h"
#include "Unit1.h"

#include "CardTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

// The notices of the bonus countdown and of the limit of 18.
inline const std::string NoticeOfTwo = "Es ist noch eine 2 hinzuzufügen";
inline const std::string NoticeOfOne = "Es ist noch eine 1 hinzuzufügen";
inline const std::string OverTheLimit = "Keine Summe darf 18 übersteigen!";

// One window, started in a temporary folder that is the current directory, with every box it
// shows recorded and closed, and every input box that no test fills in cancelled.
class CardTableWindow : public testing::Test {
protected:
    CardTableWindow();
    ~CardTableWindow() override;

    // Writes blank.bmp, blank2.bmp and 0.bmp to 7.bmp into the folder.
    void writePictureSet();
    void writeFile(const std::string& name, const std::string& bytes);
    void removeFile(const std::string& name);

    // Creates the window as the program does, and shows it with the keyboard focus.
    void start();
    // Deals with the coin that always gives the same side: 1 gives the start order.
    void useCoin(unsigned side);

    // A person's click at the middle of the control, through the window.
    void click(const tk::Control* control);
    // A key pressed in the window; it goes to the control that has the focus.
    void press(tk::KeyCode key, tk::ShiftState shift = {});
    // The control of the window that has the keyboard focus.
    const tk::Control* focused() const;

    tk::Image* pile(std::size_t p) const;
    // The colours in a pile picture that are not TableGreen and not of one of its cards' faces.
    std::set<tk::Color> strayColoursOfPile(std::size_t p) const;
    Lines memoLines() const;

    TempFolder folder_;
    std::filesystem::path previousDirectory_;
    CardTable table_;
    BoxLog boxes_;
    InputBoxScript inputBoxes_{[](const tk::ShownInputBox&) {}};
    std::unique_ptr<TForm1> form_;
};
