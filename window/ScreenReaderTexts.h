#pragma once

struct CardTable;
class TForm1;

// Names the window's controls for a screen reader and says which keys the draw button takes.
void nameControlsForScreenReaders(TForm1& form);

// Tells a screen reader the cards and totals of every pile and the totals of the table, from
// the table itself; only texts that changed are announced.
void describeTableForScreenReaders(TForm1& form, const CardTable& table);
