#pragma once

#include <string>

struct CardTable;
class TableNews;
class TForm1;

// Names the window's controls for a screen reader and says which keys the draw button takes.
void nameControlsForScreenReaders(TForm1& form, const TableNews& news);

// Tells a screen reader the cards and totals of every pile, the totals of the table and the
// values of the text box, from the table itself; only texts that changed are sent again.
void describeTableForScreenReaders(TForm1& form, const CardTable& table);

// The screen reader's description of a box that comes up now: the news so far. From the first
// box on, the draw button no longer names its keys.
std::string describeBoxForScreenReaders(TForm1& form, TableNews& news);

// Tells a screen reader at once the news that no box told.
void announceNewsLeft(TForm1& form, TableNews& news);
