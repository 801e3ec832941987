#include "TableNews.h"

#include "BonusCards.h"
#include "TableDescriptions.h"

#include <utility>

namespace {

const std::string DrawButtonKeys =
    "Leertaste oder Eingabetaste: Karten ziehen. Tasten 1 bis 6: die Bonuskarte auf Stapel 1 "
    "bis 6 legen. F1: Info, F2: Hilfe.";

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

// The bonus card placed since the table was last shown. A card taken back leaves the table as
// it was, its newest bonus card too: no news.
std::string bonusNews(const CardTable& before, const CardTable& now,
                      const TableDescription& description) {
    const BonusCards bonus = bonusCardsOnTable(now);
    const PlacedBonusCard newest = bonus.newest();
    if (newest.pile == 0 || newest == bonusCardsOnTable(before).newest()) {
        return {};
    }
    std::string news = "Die " + std::to_string(newest.card) + " liegt auf " +
                       pileName(newest.pile) + ". Summe " +
                       std::to_string(pileTotal(now.Piles[newest.pile])) + ".";
    if (bonus.bothPlaced()) {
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
