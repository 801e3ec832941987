#pragma once

#include "CardTable.h"
#include "CodeDeals.h"
#include "DeckCoin.h"
#include "OneBased.h"
#include "TableLayout.h"
#include "TableNews.h"

#include "Button.h"
#include "Color.h"
#include "Form.h"
#include "Image.h"
#include "KeyCodes.h"
#include "Memo.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>

// The card table window: six piles on a table, the draw button, and the text box that lists
// the six totals in ascending order.
class TForm1 : public tk::Form {
public:
    // The window works on the one table of the process, which it does not own.
    explicit TForm1(CardTable& table);

    // The controls, in the order in which they are created: later ones lie above earlier ones.
    tk::Image* const Image7;
    tk::Image* const Image1;
    tk::Image* const Image2;
    tk::Image* const Image3;
    tk::Image* const Image4;
    tk::Image* const Image5;
    tk::Image* const Image6;
    tk::Button* const Button1;
    tk::Button* const Button2;
    tk::Memo* const Memo1;

    void FormCreate(tk::Control* sender);
    void followStartAddress(tk::Control* sender);
    void Button1Click(tk::Control* sender);
    void Button2Click(tk::Control* sender);
    void Image1Click(tk::Control* sender);
    void Image2Click(tk::Control* sender);
    void Image3Click(tk::Control* sender);
    void Image4Click(tk::Control* sender);
    void Image5Click(tk::Control* sender);
    void Image6Click(tk::Control* sender);
    void Button1KeyDown(tk::Control* sender, tk::KeyCode& key, tk::ShiftState shift);
    void Memo1KeyDown(tk::Control* sender, tk::KeyCode& key, tk::ShiftState shift);

    // Puts a coin in place of the one that FormCreate seeds from the clock, so that tests can
    // deal a known table.
    void useCoin(std::function<unsigned()> coin) { coin_.replaceWith(std::move(coin)); }

    // The picture of pile p, 1 to 6: Image1 to Image6.
    tk::Image* pile(std::size_t p) const { return piles_[p]; }

private:
    void layOutControls();
    void connectHandlers();
    void placeBonusCard(std::size_t pile, tk::Control* sender);
    void placeBonusCardByKey(tk::KeyCode key, tk::ShiftState shift);
    void paintPileBackgrounds();
    void drawPileCards(tk::Bitmap& card);
    void writeTotals();
    void listSortedTotals();
    void countDownBonus();
    void showNotice(const std::string& text);
    void dealTable();
    void showCaption();
    void enterCode(const std::string& code, const std::string& name);
    void checkLine();
    void showVerdictOn(const std::string& text);
    void sendCheckLine();
    void showCheckedTable(const CardTable& table, const DealOfCode& deal);

    CardTable& table_;
    DeckCoin coin_{0};
    OneBased<tk::Image*, PileCount> piles_;
    TableNews news_;
    // The player's code from F3 on, and the deal of the table that lies there, when a code
    // dealt it.
    CodeDeals codeDeals_;
    std::optional<DealOfCode> tableDeal_;
};
