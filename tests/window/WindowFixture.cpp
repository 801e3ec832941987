/*
 * Each test runs in a temporary folder that the constructor makes the current directory and the
 * destructor gives back. start creates the form over the fixture's table_. The other helpers then
 * drive the form by clicks and keys and read its pile pictures and memo. strayColoursOfPile
 * compares a pile picture with the cards table_ holds.
 */
#include "WindowFixture.h"

#include "BmpWriter.h"

#include "Application.h"

CardTableWindow::CardTableWindow()
    : previousDirectory_(std::filesystem::current_path()) {
    // From here on, relative file names resolve inside the test's folder, where writePictureSet
    // and writeFile put their files.
    std::filesystem::current_path(folder_.path());
}

CardTableWindow::~CardTableWindow() {
    // The form is destroyed before the old directory is restored, so it never runs outside the
    // test's folder.
    form_.reset();
    std::filesystem::current_path(previousDirectory_);
}

void CardTableWindow::writePictureSet() {
    testcards::writePictureSet(folder_.path());
}

void CardTableWindow::writeFile(const std::string& name, const std::string& bytes) {
    bmptest::writeFile(folder_.filePath(name), bytes);
}

void CardTableWindow::removeFile(const std::string& name) {
    // The assertion ends only this helper, not the test; a file that was never there fails the
    // test.
    ASSERT_TRUE(std::filesystem::remove(folder_.filePath(name)));
}

void CardTableWindow::start() {
    // createForm also runs the form's create event. The form gets table_, which strayColoursOfPile
    // later reads as the cards dealt.
    form_ = tk::createForm<TForm1>(table_);
    tk::testing::showActive(*form_);
}

void CardTableWindow::useCoin(unsigned side) {
    form_->useCoin([side] { return side; });
}

void CardTableWindow::click(const tk::Control* control) {
    tk::testing::click(*control);
}

void CardTableWindow::press(tk::KeyCode key, tk::ShiftState shift) {
    tk::testing::press(*form_, key, shift);
}

const tk::Control* CardTableWindow::focused() const {
    return tk::testing::focusedControl(*form_);
}

tk::Image* CardTableWindow::pile(std::size_t p) const {
    // p counts from 1, so pile 1 is Image1. A p of 0 or above 6 reads outside the array.
    tk::Image* const piles[] = {form_->Image1, form_->Image2, form_->Image3,
                                form_->Image4, form_->Image5, form_->Image6};
    return piles[p - 1];
}

std::set<tk::Color> CardTableWindow::strayColoursOfPile(std::size_t p) const {
    // Allowed are the table's green and the face colour of each slot that is not EmptySlot.
    // table_.Piles is indexed by p itself, unlike the images.
    std::set<tk::Color> allowed{TableGreen};
    for (std::size_t s = 1; s <= SlotsPerPile; ++s) {
        if (table_.Piles[p][s] != EmptySlot) {
            allowed.insert(testcards::faceOf(table_.Piles[p][s]));
        }
    }
    std::set<tk::Color> stray;
    const tk::Bitmap& picture = pile(p)->picture();
    // Every pixel is checked; a stray colour is kept once however often it occurs.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const tk::Color color = picture.colorAt(x, y);
            if (!allowed.contains(color)) {
                stray.insert(color);
            }
        }
    }
    return stray;
}

Lines CardTableWindow::memoLines() const {
    const std::string text = form_->Memo1->text();
    Lines lines;
    // Splits at each "\r\n". For "a\r\nb\r\n", the break at 1 gives "a" and start 3, and the break
    // at 4 gives "b" and start 6, the end, so the check below passes.
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos;
         end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    // Every line is followed by a line break, so nothing may follow the last one.
    EXPECT_EQ(text.substr(start), "");
    return lines;
}
