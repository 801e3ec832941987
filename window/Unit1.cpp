#include "Unit1.h"

#include "PileKeys.h"
#include "ScreenReaderTexts.h"
#include "StartAddress.h"
#include "TableTexts.h"
#include "Values.h"

#include "CheckLine.h"
#include "CodeDeal.h"
#include "Verdict.h"

#include "Boxes.h"
#include "Clipboard.h"
#include "InputBox.h"
#include "PageAddress.h"
#include "PictureError.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

namespace {

std::string cardPictureOf(std::uint16_t card) {
    return std::to_string(card) + ".bmp";
}

std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The coin's seed: the clock's. A test build (QUENDELHOF_TEST_SEED) takes it from the
// environment variable QUENDELHOF_SEED when that is set, so that an end-to-end test deals
// known tables; the program that is installed never reads it.
std::uint64_t startSeed() {
#ifdef QUENDELHOF_TEST_SEED
    if (const char* seed = std::getenv("QUENDELHOF_SEED"); seed != nullptr && *seed != '\0') {
        return std::stoull(seed);
    }
#endif
    return clockSeed();
}

} // namespace

TForm1::TForm1(CardTable& table)
    : Image7(add<tk::Image>())
    , Image1(add<tk::Image>())
    , Image2(add<tk::Image>())
    , Image3(add<tk::Image>())
    , Image4(add<tk::Image>())
    , Image5(add<tk::Image>())
    , Image6(add<tk::Image>())
    , Button1(add<tk::Button>())
    , Button2(add<tk::Button>())
    , Memo1(add<tk::Memo>())
    , table_(table)
    , piles_({Image1, Image2, Image3, Image4, Image5, Image6}) {
    layOutControls();
    connectHandlers();
    nameControlsForScreenReaders(*this, news_);
    describeTableForScreenReaders(*this, table_);
}

void TForm1::layOutControls() {
    setCaption("Quendelhof");
    setInitialPosition(192, 114);
    setClientSize(537, 291);
    setAutoSize(true);

    Image7->setBounds(TableLeft, TableTop, TableWidth, TableHeight);
    for (std::size_t p = 1; p <= PileCount; ++p) {
        piles_[p]->setBounds(pileLeft(static_cast<int>(p)), TableTop, PileWidth, PileHeight);
    }
    Button1->setBounds(0, 0, TableWidth, ButtonHeight);
    Button1->setText("Karten ziehen");
    Button2->setBounds(200, 232, 75, 25);
    Button2->setText("anzeigen");
    Button2->setVisible(false);
    Memo1->setBounds(MemoLeft, MemoTop, MemoWidth, MemoHeight);
    Memo1->setColor(TableGreen);
    Memo1->setLines({"Memo", "1"});
    setTabOrder({Button1, Button2, Memo1});
}

void TForm1::connectHandlers() {
    onCreate = [this](tk::Control* sender) { FormCreate(sender); };
    onShow = [this](tk::Control* sender) { followStartAddress(sender); };
    Button1->onClick = [this](tk::Control* sender) { Button1Click(sender); };
    Button2->onClick = [this](tk::Control* sender) { Button2Click(sender); };
    Image1->onClick = [this](tk::Control* sender) { Image1Click(sender); };
    Image2->onClick = [this](tk::Control* sender) { Image2Click(sender); };
    Image3->onClick = [this](tk::Control* sender) { Image3Click(sender); };
    Image4->onClick = [this](tk::Control* sender) { Image4Click(sender); };
    Image5->onClick = [this](tk::Control* sender) { Image5Click(sender); };
    Image6->onClick = [this](tk::Control* sender) { Image6Click(sender); };
    Button1->onKeyDown = [this](tk::Control* sender, tk::KeyCode& key, tk::ShiftState shift) {
        Button1KeyDown(sender, key, shift);
        placeBonusCardByKey(key, shift);
    };
    Memo1->onKeyDown = [this](tk::Control* sender, tk::KeyCode& key, tk::ShiftState shift) {
        Memo1KeyDown(sender, key, shift);
    };
}

void TForm1::FormCreate(tk::Control* /*sender*/) {
    coin_.seed(startSeed());
    Memo1->clear();
    // The pile background is decoded once; every pile gets its own copy of it.
    Image1->loadPicture("blank.bmp");
    for (std::size_t p = 2; p <= PileCount; ++p) {
        piles_[p]->setPicture(Image1->picture());
    }
    Image7->loadPicture("blank2.bmp");
    Memo1->setColor(Image7->canvas().pixelAt(MemoColorX, MemoColorY));
}

// A page opened from a check address or a code's address does what it asks at once; a desktop
// program has no address.
void TForm1::followStartAddress(tk::Control* /*sender*/) {
    const AddressRequest request = requestOfAddress(tk::pageAddressField);
    if (const auto* check = std::get_if<CheckFromAddress>(&request)) {
        showVerdictOn(check->line);
    } else if (const auto* code = std::get_if<CodeFromAddress>(&request)) {
        const std::string name = code->name.value_or("");
        if (code->name && !refusalOfCodeAndName({code->code, name})) {
            codeDeals_.enter(code->code, name);
        } else {
            enterCode(code->code, name);
        }
    }
}

void TForm1::Button1Click(tk::Control* sender) {
    dealTable();
    StartBonusCountdown(table_);
    news_.dealt();
    Button2Click(sender);
}

// The table refresh: everything that shows the table is drawn anew from it.
void TForm1::Button2Click(tk::Control* /*sender*/) {
    // Told first and from the table itself, so that a card picture that fails to draw cannot
    // leave a screen reader with the previous table; the first box that comes up tells the news.
    describeTableForScreenReaders(*this, table_);
    news_.shown(table_);
    tk::Bitmap card;
    card.setTransparent(true);
    paintPileBackgrounds();
    drawPileCards(card);
    Image7->canvas().setBrushColor(TableGreen);
    ScorePiles(table_);
    writeTotals();
    listSortedTotals();
    countDownBonus();
    // No notice follows the last bonus card: the window tells what it changed itself.
    announceNewsLeft(*this, news_);
}

void TForm1::Image1Click(tk::Control* sender) {
    placeBonusCard(1, sender);
}
void TForm1::Image2Click(tk::Control* sender) {
    placeBonusCard(2, sender);
}
void TForm1::Image3Click(tk::Control* sender) {
    placeBonusCard(3, sender);
}
void TForm1::Image4Click(tk::Control* sender) {
    placeBonusCard(4, sender);
}
void TForm1::Image5Click(tk::Control* sender) {
    placeBonusCard(5, sender);
}
void TForm1::Image6Click(tk::Control* sender) {
    placeBonusCard(6, sender);
}

void TForm1::Button1KeyDown(tk::Control* /*sender*/, tk::KeyCode& key, tk::ShiftState /*shift*/) {
    if (key == tk::vk::F1) {
        showNotice(aboutText());
    }
    if (key == tk::vk::F2) {
        showNotice(helpText());
    }
    if (key == tk::vk::F3) {
        enterCode(codeDeals_.code(), codeDeals_.name());
    }
    if (key == tk::vk::F4) {
        checkLine();
    }
    if (key == tk::vk::F5) {
        sendCheckLine();
    }
}

// F1 to F5 work in the text box too; every other key is left to it.
void TForm1::Memo1KeyDown(tk::Control* sender, tk::KeyCode& key, tk::ShiftState shift) {
    Button1KeyDown(sender, key, shift);
}

void TForm1::placeBonusCard(std::size_t pile, tk::Control* sender) {
    const unsigned rejections = AddBonusCard(table_, pile);
    for (unsigned i = 0; i < rejections; ++i) {
        showNotice("Keine Summe darf 18 übersteigen!");
    }
    Button2Click(sender);
}

// Keys 1 to 6 on the draw button do what a click on that pile does. In the text box they stay
// text: its key-down handler does not come here.
void TForm1::placeBonusCardByKey(tk::KeyCode key, tk::ShiftState shift) {
    using PileClick = void (TForm1::*)(tk::Control*);
    static constexpr OneBased<PileClick, PileCount> PileClicks{{
        &TForm1::Image1Click,
        &TForm1::Image2Click,
        &TForm1::Image3Click,
        &TForm1::Image4Click,
        &TForm1::Image5Click,
        &TForm1::Image6Click,
    }};
    if (const auto pile = pileOfKey(key, shift)) {
        (this->*PileClicks[*pile])(piles_[*pile]);
    }
}

// The rectangle reaches past every edge of the pile picture, so its outline lies outside and
// nothing of the previous table stays.
void TForm1::paintPileBackgrounds() {
    for (std::size_t p = 1; p <= PileCount; ++p) {
        piles_[p]->canvas().setBrushColor(TableGreen);
    }
    for (std::size_t p = 1; p <= PileCount; ++p) {
        piles_[p]->canvas().drawRectangle(-10, -10, 100, 200);
    }
}

// Every slot is read from its picture file anew, empty ones too (0.bmp). A picture that cannot
// be loaded is reported and ends the drawing of the piles: its slot and every later one, to the
// last pile, show only the green background. The totals, the list and the countdown still
// follow from the table, so that they show the whole table all the same and the bonus cards
// stay a 2 and then a 1.
void TForm1::drawPileCards(tk::Bitmap& card) {
    try {
        for (std::size_t p = 1; p <= PileCount; ++p) {
            for (std::size_t s = 1; s <= SlotsPerPile; ++s) {
                card.load(cardPictureOf(table_.Piles[p][s]));
                piles_[p]->canvas().drawBitmap(0, SlotStep * static_cast<int>(s - 1), card);
            }
        }
    } catch (const tk::PictureError& error) {
        tk::showErrorBox(error, describeBoxForScreenReaders(*this, news_));
    }
}

// Three spaces on each side paint over what an earlier refresh wrote in the cell.
void TForm1::writeTotals() {
    for (std::size_t p = 1; p <= PileCount; ++p) {
        const std::string text = "   " + std::to_string(table_.Sums[p]) + "   ";
        Image7->canvas().writeText(totalLeft(static_cast<int>(p)), TotalTop, text);
    }
}

void TForm1::listSortedTotals() {
    Memo1->clear();
    for (const std::uint16_t total : sortedValues(table_)) {
        Memo1->addLine(std::to_string(total));
    }
}

void TForm1::countDownBonus() {
    const std::uint16_t next = CountDownBonus(table_);
    if (next > 0) {
        showNotice("Es ist noch eine " + std::to_string(next) + " hinzuzufügen");
    }
}

// Every notice of the window, with what a screen reader is to hear after its text.
void TForm1::showNotice(const std::string& text) {
    tk::showMessageBox(text, describeBoxForScreenReaders(*this, news_));
}

// With a code the table is the code's next deal, otherwise the clock's coin shuffles it.
void TForm1::dealTable() {
    if (codeDeals_.active()) {
        tableDeal_ = codeDeals_.next();
        table_ = dealFromCode(tableDeal_->code, tableDeal_->name, tableDeal_->number);
    } else {
        tableDeal_.reset();
        ShuffleDeck(table_, coin_);
        DealPiles(table_);
    }
    showCaption();
}

void TForm1::showCaption() {
    setCaption(captionOf(tableDeal_));
}

// F3: the code and the name the next deals come from; the same again starts at deal 1. The box
// shows the ones given.
void TForm1::enterCode(const std::string& code, const std::string& name) {
    const std::optional<std::vector<std::string>> entered =
        tk::showInputBox("Zug mit Code", {{"Code", code}, {"Name", name}}, refusalOfCodeAndName);
    if (entered) {
        codeDeals_.enter(entered->at(CodeField), entered->at(NameField));
    }
}

// F4: the verdict on a check line; a line that holds puts its table on the window behind it.
// The player's own code stays as it is.
void TForm1::checkLine() {
    const std::optional<std::vector<std::string>> entered =
        tk::showInputBox("Zug prüfen", {{"Prüfzeile", ""}});
    if (entered) {
        showVerdictOn(entered->front());
    }
}

void TForm1::showVerdictOn(const std::string& text) {
    const Verdict verdict = verdictOnCheckLine(text);
    if (verdict.kind == VerdictKind::Holds && verdict.table) {
        const CheckLine line = std::get<CheckLine>(readCheckLine(text));
        showCheckedTable(*verdict.table, DealOfCode{line.code, line.name, line.deal});
    }
    showNotice(verdict.headline + "\n\r" + verdict.finding);
}

// The checked table with both bonus cards on it, drawn as every table is; no card is left to
// place, so no notice follows.
void TForm1::showCheckedTable(const CardTable& table, const DealOfCode& deal) {
    table_ = table;
    tableDeal_ = deal;
    showCaption();
    news_.dealt();
    Button2Click(Button1);
}

// F5: the check line sent on, once a code dealt the table and both bonus cards lie: onto the
// clipboard, or on a phone's page through its share sheet. Without a code there is no line, and
// the key does nothing.
void TForm1::sendCheckLine() {
    if (!tableDeal_) {
        return;
    }
    const std::optional<std::string> line = checkLineOf(*tableDeal_, table_);
    if (!line) {
        showNotice("Die Prüfzeile ist fertig, sobald die 2 und die 1 liegen.");
        return;
    }
    if (const std::optional<std::string> notice = noticeOfSentLine(tk::sendText(*line), *line)) {
        showNotice(*notice);
    }
}
