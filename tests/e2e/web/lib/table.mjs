// The table as the page tells it: each pile's description ("6, Joker zählt 6, 5, Bonus 2.
// Summe 19." or "leer"), read into its cards and total; and what a bonus card would make of a
// pile by the game's rule (the wild card counts as the highest other card, bonus cards too).
const SumLimit = 18;

function cardOf(text) {
  const bonus = text.startsWith('Bonus ');
  const face = bonus ? text.slice('Bonus '.length) : text;
  const wild = /^Joker zählt (\d+)$/.exec(face);
  const value = Number(wild ? wild[1] : face);
  if (!Number.isInteger(value) || value < 1 || value > 6) {
    throw new Error(`no card in "${text}"`);
  }
  return { value, wild: Boolean(wild), bonus };
}

export function pileOf(description) {
  if (description === 'leer') return { cards: [], sum: 0, description };
  const parts = /^(.*)\. Summe (\d+)\.$/.exec(description);
  if (!parts) throw new Error(`a pile's description as never written: "${description}"`);
  return { cards: parts[1].split(', ').map(cardOf), sum: Number(parts[2]), description };
}

export function sumWith(pile, bonus) {
  const faces = pile.cards.filter((card) => !card.wild).map((card) => card.value);
  faces.push(bonus);
  const total = faces.reduce((sum, value) => sum + value, 0);
  return pile.cards.some((card) => card.wild) ? total + Math.max(...faces) : total;
}

export function sortedValues(piles) {
  return piles.map((pile) => pile.sum).sort((a, b) => a - b);
}

// The first pile (1 to 6) that takes the bonus card within the limit, or that it would take
// over it.
export function pileTaking(piles, bonus) {
  return piles.findIndex((pile) => sumWith(pile, bonus) <= SumLimit) + 1;
}

export function pileRefusing(piles, bonus) {
  return piles.findIndex((pile) => sumWith(pile, bonus) > SumLimit) + 1;
}

// Where the picture files are read in a refresh: pile by pile, slot by slot (five slots, the
// empty ones as 0.bmp); the wild card is 7.bmp. Returns the pile and slot of the first read
// of the file, or null.
export function firstRead(piles, file) {
  for (let p = 0; p < piles.length; ++p) {
    const names = piles[p].cards.map((card) => `${card.wild ? 7 : card.value}.bmp`);
    while (names.length < 5) names.push('0.bmp');
    const slot = names.indexOf(file);
    if (slot >= 0) return { pile: p + 1, slot: slot + 1 };
  }
  return null;
}
