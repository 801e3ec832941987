#pragma once

#include "CardTable.h"

#include <string>

// What a screen reader is told of the game as it goes, and when, in German (UTF-8): what a
// sighted player sees happen on the table. The controls' own names and descriptions say what
// the table is; the news says what has just changed.
//
// A screen reader reads a notice box the moment it comes up, so the news goes with the first
// box that comes up after the change, as its description. When a handler ends and no box has
// told it (the last bonus card: no notice follows), the window tells it itself.
//
//   after a deal:        "Stapel 1 hat 6, 5, 1. Summe 12. Stapel 2 hat ... Summe 16."
//   after a bonus card:  "Die 2 liegt auf Stapel 3. Summe 14."
//   after the last card: "Die 1 liegt auf Stapel 5. Summe 17. Die Werte sind 8, 10, 12, 14,
//                        16, 17."
//
// A card that was taken back is no news: the notice of the limit says so, and the table is as
// it was.
class TableNews {
public:
    // The next table shown is a new deal.
    void dealt() { dealt_ = true; }

    // The table as a refresh shows it: what changed since it was last shown joins the news.
    void shown(const CardTable& table);

    // A box comes up now: what it tells, the news so far (empty when there is none), which is
    // then told.
    std::string forBox();

    // The handler is done: the news that no box told, which is then told.
    std::string left();

    // The draw button's description: its keys, until the first box has come up; after that
    // nothing, so that a screen reader does not read them again each time a notice closes and
    // the focus is back on the button.
    std::string drawButtonDescription() const;

private:
    void add(const std::string& news);

    CardTable shown_{};
    bool dealt_ = false;
    bool boxCameUp_ = false;
    std::string news_;
};
