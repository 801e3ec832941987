#pragma once

#include "CardTable.h"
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

#include <QObject>

#include <cstddef>
#include <functional>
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

    void FormCreate(QObject* sender);
    void Button1Click(QObject* sender);
    void Button2Click(QObject* sender);
    void Image1Click(QObject* sender);
    void Image2Click(QObject* sender);
    void Image3Click(QObject* sender);
    void Image4Click(QObject* sender);
    void Image5Click(QObject* sender);
    void Image6Click(QObject* sender);
    void Button1KeyDown(QObject* sender, tk::KeyCode& key, tk::ShiftState shift);
    void Memo1KeyDown(QObject* sender, tk::KeyCode& key, tk::ShiftState shift);

    // Puts a coin in place of the one that FormCreate seeds from the clock, so that tests can
    // deal a known table.
    void useCoin(std::function<unsigned()> coin) { coin_.replaceWith(std::move(coin)); }

    // The picture of pile p, 1 to 6: Image1 to Image6.
    tk::Image* pile(std::size_t p) const { return piles_[p]; }

private:
    void layOutControls();
    void connectHandlers();
    void placeBonusCard(std::size_t pile, QObject* sender);
    void placeBonusCardByKey(tk::KeyCode key, tk::ShiftState shift);
    void paintPileBackgrounds();
    void drawPileCards(tk::Bitmap& card);
    void writeTotals();
    void listSortedTotals();
    void countDownBonus();
    void showNotice(const QString& text);

    CardTable& table_;
    DeckCoin coin_{0};
    OneBased<tk::Image*, PileCount> piles_;
    TableNews news_;
};
