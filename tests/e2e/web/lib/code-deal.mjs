// The table that code Eberesche deals Grauwolf first, its check line with the 2 on pile 3 and
// the 1 on pile 5, and the verdict on that line.
// The piles as dealt; 7 is the wild card, read as the value it counts.
export const DealOne = [[6, 4, 6], [2, 1, 6], [5, 3, 5], [3, 5, 4], [3, 6, 4], [5, 4, 5]];
export const Line = 'Quendelhof-Prüfzeile 1 · Code Eberesche · Name Grauwolf · Zug 1 · '
                    + '2 auf Stapel 3 · 1 auf Stapel 5 · Werte 9, 12, 14, 14, 15, 16';
export const Verdict =
  'Die Prüfzeile stimmt.\nZug 1 für Grauwolf mit Code Eberesche: 9, 12, 14, 14, 15, 16.';
