#include "TableNews.h"

#include "TableBuilders.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Piles 6,5,1 / 3,3,4 / 4,4,7 / 5,5,5 / 2,6,6 / 3,4,6.
CardTable dealtTable() {
    return tableOf({pileOf({6, 5, 1}), pileOf({3, 3, 4}), pileOf({4, 4, 7}), pileOf({5, 5, 5}),
                    pileOf({2, 6, 6}), pileOf({3, 4, 6})});
}

const std::string Dealt = "Stapel 1 hat 6, 5, 1. Summe 12. Stapel 2 hat 3, 3, 4. Summe 10. "
                          "Stapel 3 hat 4, 4, Joker zählt 4. Summe 12. Stapel 4 hat 5, 5, 5. "
                          "Summe 15. Stapel 5 hat 2, 6, 6. Summe 14. Stapel 6 hat 3, 4, 6. "
                          "Summe 13.";

CardTable withBonus(CardTable table, std::size_t pile, std::size_t slot, std::uint16_t card) {
    table.Piles[pile][slot] = card;
    return table;
}

TEST(TableNews, ADealTellsEveryPileWithItsCardsAndTotal) {
    TableNews news;
    news.dealt();
    news.shown(dealtTable());
    EXPECT_EQ(news.forBox(), Dealt);
    EXPECT_EQ(news.forBox(), "");
    EXPECT_EQ(news.left(), "");
}

TEST(TableNews, ABonusCardTellsItsPileAndTheNewTotal) {
    TableNews news;
    news.dealt();
    news.shown(dealtTable());
    news.forBox();
    news.shown(withBonus(dealtTable(), 2, 4, 2));
    EXPECT_EQ(news.forBox(), "Die 2 liegt auf Stapel 2. Summe 12.");
}

TEST(TableNews, TheLastBonusCardTellsTheSixValuesSorted) {
    TableNews news;
    news.dealt();
    const CardTable withTwo = withBonus(dealtTable(), 3, 4, 2);
    news.shown(withTwo);
    news.forBox();
    news.shown(withBonus(withTwo, 4, 4, 1));
    EXPECT_EQ(news.left(),
              "Die 1 liegt auf Stapel 4. Summe 16. Die Werte sind 10, 12, 13, 14, 14, 16.");
    EXPECT_EQ(news.left(), "");
}

// The wild card counts the highest other card, the bonus card too: the total says so.
TEST(TableNews, TheTotalCountsWhatTheWildCardCountsNow) {
    const CardTable dealt = tableOf({pileOf({7, 1, 1}), pileOf({3, 3, 4}), pileOf({4, 4, 4}),
                                     pileOf({5, 5, 5}), pileOf({2, 6, 6}), pileOf({3, 4, 6})});
    TableNews news;
    news.dealt();
    news.shown(dealt);
    news.forBox();
    news.shown(withBonus(dealt, 1, 4, 2));
    EXPECT_EQ(news.forBox(), "Die 2 liegt auf Stapel 1. Summe 6.");
}

TEST(TableNews, BothBonusCardsOnOnePile) {
    TableNews news;
    news.dealt();
    const CardTable withTwo = withBonus(dealtTable(), 2, 4, 2);
    news.shown(withTwo);
    news.forBox();
    news.shown(withTwo);
    news.shown(withBonus(withTwo, 2, 5, 1));
    EXPECT_EQ(news.forBox(), "Die 1 liegt auf Stapel 2. Summe 13. Die Werte sind 12, 12, 13, "
                             "13, 14, 15.");
}

// A card taken back leaves the table as it was: the notice of the limit is all there is to hear.
TEST(TableNews, ARefreshThatChangesNothingIsNoNews) {
    TableNews news;
    news.dealt();
    news.shown(dealtTable());
    news.forBox();
    news.shown(dealtTable());
    EXPECT_EQ(news.forBox(), "");
    EXPECT_EQ(news.left(), "");
}

// Dealing the same cards again, as a test's coin does, is news all the same.
TEST(TableNews, EveryDealIsTold) {
    TableNews news;
    for (int deal = 1; deal <= 2; ++deal) {
        news.dealt();
        news.shown(dealtTable());
        EXPECT_EQ(news.forBox(), Dealt) << "deal " << deal;
    }
}

// Before the first draw a click on a pile refreshes an empty table: nothing to tell.
TEST(TableNews, AnEmptyTableIsNoNews) {
    TableNews news;
    news.shown(CardTable{});
    EXPECT_EQ(news.left(), "");
}

TEST(TableNews, TheDrawButtonNamesItsKeysUntilTheFirstBox) {
    TableNews news;
    const std::string keys = news.drawButtonDescription();
    EXPECT_NE(keys.find("Tasten 1 bis 6"), std::string::npos);
    news.dealt();
    news.shown(dealtTable());
    EXPECT_EQ(news.left(), Dealt); // told without a box: the keys stay
    EXPECT_EQ(news.drawButtonDescription(), keys);
    news.forBox();
    EXPECT_EQ(news.drawButtonDescription(), "");
}

} // namespace
