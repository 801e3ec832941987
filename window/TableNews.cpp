#include "TableNews.h"

#include "TableDescriptions.h"

#include <cstdint>
#include <utility>

namespace {

constexpr std::size_t BonusCardCount = 2;

const std::string DrawButtonKeys =
    "Leertaste oder Eingabetaste: Karten ziehen. Tasten 1 bis 6: die Bonuskarte auf Stapel 1 "
    "bis 6 legen. F1: Info, F2: Hilfe.";

std::size_t bonusCardsOn(const Pile& pile) {
    std::size_t count = 0;
    for (std::size_t s = FirstBonusSlot; s <= SlotsPerPile; ++s) {
        count += pile[s] != EmptySlot ? 1 : 0;
    }
    return count;
}

std::size_t bonusCardsOn(const CardTable& table) {
    std::size_t count = 0;
    for (const Pile& pile : table.Piles) {
        count += bonusCardsOn(pile);
    }
    return count;
}

// The bonus card that lies on the pile now and did not before: the last one on it.
std::uint16_t newestBonusCard(const Pile& pile) {
    std::uint16_t card = EmptySlot;
    for (std::size_t s = FirstBonusSlot; s <= SlotsPerPile; ++s) {
        if (pile[s] != EmptySlot) {
            card = pile[s];
        }
    }
    return card;
}

// Sentences follow each other after a space. Appended, because GCC 12's release build warns
// falsely (-Wrestrict) on a conditional literal put before a temporary string, as in
// `(news.empty() ? "" : " ") + pileName(p)`; before a named string it does not.
void appendSentence(std::string& text, const std::string& sentence) {
    if (!text.empty()) {
        text += ' ';
    }
    text += sentence;
}

std::string dealNews(const TableDescription& description) {
    std::string news;
    for (std::size_t p = 1; p <= PileCount; ++p) {
        appendSentence(news, pileName(p) + " hat " + description.piles[p]);
    }
    return news;
}

std::string bonusNews(const CardTable& before, const CardTable& now,
                      const TableDescription& description) {
    // Scored on a copy, as the description is: the table's own Sums may be those of the last
    // refresh.
    CardTable scored = now;
    ScorePiles(scored);
    std::string news;
    for (std::size_t p = 1; p <= PileCount; ++p) {
        if (bonusCardsOn(now.Piles[p]) > bonusCardsOn(before.Piles[p])) {
            appendSentence(news, "Die " + std::to_string(newestBonusCard(now.Piles[p])) +
                                     " liegt auf " + pileName(p) + ". Summe " +
                                     std::to_string(scored.Sums[p]) + ".");
        }
    }
    if (!news.empty() && bonusCardsOn(now) == BonusCardCount) {
        news += " Die Werte sind " + description.values + ".";
    }
    return news;
}

} // namespace

void TableNews::shown(const CardTable& table) {
    const TableDescription description = describeTable(table);
    if (std::exchange(dealt_, false)) {
        add(dealNews(description));
    } else {
        add(bonusNews(shown_, table, description));
    }
    shown_ = table;
}

std::string TableNews::forBox() {
    boxCameUp_ = true;
    return std::exchange(news_, std::string());
}

std::string TableNews::left() {
    return std::exchange(news_, std::string());
}

std::string TableNews::drawButtonDescription() const {
    return boxCameUp_ ? std::string() : DrawButtonKeys;
}

void TableNews::add(const std::string& news) {
    if (!news.empty()) {
        appendSentence(news_, news);
    }
}
