/*
 * Checks a check line by dealing its table again. verdictOnCheckLine reads the text and either
 * reports it unreadable or passes the parsed line to verdictOn. verdictOn replays the deal from
 * code, name and deal number, places both bonus cards on the named piles, and compares the sorted
 * values with those the line states.
 */
#include "Verdict.h"

#include "BonusPlay.h"
#include "CodeDeal.h"
#include "CodeText.h"

#include <string>
#include <variant>

namespace {

// "Zug 1 für Grauwolf mit Code Eberesche"
std::string dealOf(const CheckLine& line) {
    return "Zug " + std::to_string(line.deal) + " für " + tidyWhiteSpace(line.name) + " mit Code " +
           tidyWhiteSpace(line.code);
}

} // namespace

Verdict verdictOn(const CheckLine& line) {
    const BonusPlay play = placeBonusCards(dealFromCode(line.code, line.name, line.deal),
                                           line.pileOfTwo, line.pileOfOne);
    // A bonus card that could not lie on its named pile decides the verdict before any values are
    // compared. The finding names the card, the pile and the total it would have given.
    if (play.refused) {
        const RefusedBonusCard& card = *play.refused;
        return {VerdictKind::DoesNotHold, "Die Prüfzeile stimmt nicht.",
                "Die " + std::to_string(card.card) + " auf Stapel " + std::to_string(card.pile) +
                    " ergäbe " + std::to_string(card.total) + ".",
                play.table};
    }
    const SortedValues values = sortedValuesOf(play.table);
    // When the values differ, the finding lists the ones the replay gives, so they can be set
    // beside the line's own.
    if (values != line.values) {
        return {VerdictKind::DoesNotHold, "Die Prüfzeile stimmt nicht.",
                dealOf(line) + " ergibt mit der 2 auf Stapel " + std::to_string(line.pileOfTwo) +
                    " und der 1 auf Stapel " + std::to_string(line.pileOfOne) + ": " +
                    valueList(values) + ".",
                play.table};
    }
    return {VerdictKind::Holds, "Die Prüfzeile stimmt.",
            dealOf(line) + ": " + valueList(values) + ".", play.table};
}

Verdict verdictOnCheckLine(std::string_view text) {
    const CheckLineReading reading = readCheckLine(text);
    // An unreadable line carries only the reader's message and no table.
    if (const auto* unreadable = std::get_if<UnreadableLine>(&reading)) {
        return {VerdictKind::Unreadable, "Die Prüfzeile ist unlesbar.", unreadable->message,
                std::nullopt};
    }
    return verdictOn(std::get<CheckLine>(reading));
}
