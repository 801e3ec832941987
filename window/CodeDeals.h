#pragma once

#include "CardTable.h"

#include "Clipboard.h"
#include "InputBox.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A table dealt from a code: the code and the name as the player entered them, and the deal's
// number, from 1.
struct DealOfCode {
    std::string code;
    std::string name;
    std::uint32_t number = 1;
};

// The player's code and name, entered with F3, and the number of the next deal: while there is
// a code, every deal is the next table of that code and name.
class CodeDeals {
public:
    // Deals from this code and name from deal 1 on; an empty code goes back to the clock.
    void enter(const std::string& code, const std::string& name);
    bool active() const { return !code_.empty(); }
    const std::string& code() const { return code_; }
    const std::string& name() const { return name_; }

    // The next deal of the code; each call counts on. At the last number there is, it stays.
    DealOfCode next();

private:
    std::string code_;
    std::string name_;
    std::uint32_t next_ = 1;
};

// The fields of the code box and the check box, in the order the boxes show them.
inline constexpr std::size_t CodeField = 0;
inline constexpr std::size_t NameField = 1;

// The check of the code box: an empty code is taken (back to the clock); otherwise a code and a
// name that refusalOfCodeText takes.
std::optional<tk::InputRefusal> refusalOfCodeAndName(const std::vector<std::string>& values);

// "Quendelhof", or for a table dealt from a code "Quendelhof – CODE, NAME, Zug N", with the
// code's and the name's white space tidied.
std::string captionOf(const std::optional<DealOfCode>& deal);

// The check line of the table that the code dealt, once both bonus cards lie on it; none before.
std::optional<std::string> checkLineOf(const DealOfCode& deal, const CardTable& table);

// The notice that tells how the check line went on, with the line beneath; none when the player
// closed the share sheet without sending it.
std::optional<std::string> noticeOfSentLine(tk::Sending how, const std::string& line);
