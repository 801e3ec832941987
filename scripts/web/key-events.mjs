// A key command of the page's driver as the Input.dispatchKeyEvent calls a real key press
// gives: the held modifier keys going down one by one, the key down (with its text where the
// key types one) and up, and the modifiers up again. Chromium on Linux runs
// the editing shortcuts (Ctrl+A, Ctrl+C) from the keys themselves, headless too, so no editing
// command is named beside them.

const Modifier = { alt: 1, ctrl: 2, meta: 4, shift: 8 };

// What a key types when the caller names none: Enter's carriage return (which presses a
// focused button) and Space's blank, as a keyboard sends them.
const textOfNamedKeys = { Enter: '\r', ' ': ' ' };

function modifiersOf(command) {
  let bits = 0;
  for (const [name, bit] of Object.entries(Modifier)) {
    if (command[name]) {
      bits |= bit;
    }
  }
  return bits;
}

// The left and right modifiers; the keypad's keys say so by isKeypad.
function locationOf(code) {
  if (/^(Shift|Control|Alt|Meta)Left$/.test(code)) {
    return 1;
  }
  if (/^(Shift|Control|Alt|Meta)Right$/.test(code)) {
    return 2;
  }
  return 0;
}

// The modifier keys as a keyboard has them on its left, in the order they are pressed.
const ModifierKeys = [
  { name: 'shift', key: 'Shift', code: 'ShiftLeft', keyCode: 16 },
  { name: 'ctrl', key: 'Control', code: 'ControlLeft', keyCode: 17 },
  { name: 'alt', key: 'Alt', code: 'AltLeft', keyCode: 18 },
];

function heldModifiers(command) {
  return ModifierKeys.filter((modifier) => command[modifier.name]);
}

// A modifier key going down or up while the ones before it are held.
function modifierEvent(type, modifier, heldWithIt) {
  return {
    type,
    modifiers: heldWithIt.reduce((bits, each) => bits | Modifier[each.name], 0),
    key: modifier.key,
    code: modifier.code,
    windowsVirtualKeyCode: modifier.keyCode,
    nativeVirtualKeyCode: modifier.keyCode,
    location: 1,
  };
}

export function keyEvents(command) {
  const { key, code = '', keyCode } = command;
  if (typeof key !== 'string' || key === '') {
    throw new Error('key: needs "key"');
  }
  if (!Number.isInteger(keyCode)) {
    throw new Error(`key ${key}: needs a numeric "keyCode"`);
  }
  const modifiers = modifiersOf(command);
  // With Ctrl, Alt or Meta held a key types nothing, as on a real keyboard.
  const typesText = (modifiers & ~Modifier.shift) === 0;
  let text = command.text ?? textOfNamedKeys[key] ?? (key.length === 1 ? key : '');
  if (!typesText) {
    text = '';
  }
  const common = {
    modifiers,
    key,
    code,
    windowsVirtualKeyCode: keyCode,
    nativeVirtualKeyCode: keyCode,
    location: locationOf(code),
    isKeypad: code.startsWith('Numpad'),
  };
  const down = { ...common, type: text ? 'keyDown' : 'rawKeyDown' };
  if (text) {
    down.text = text;
    down.unmodifiedText = text;
  }
  const held = heldModifiers(command);
  const downs = held.map((modifier, i) => modifierEvent('rawKeyDown', modifier, held.slice(0, i + 1)));
  const ups = held.map((modifier, i) => modifierEvent('keyUp', modifier, held.slice(0, i))).reverse();
  // A key held down goes down again as often as it repeats, each time marked as a repeat.
  const repeats = Number.isInteger(command.repeats) ? command.repeats : 0;
  const again = Array.from({ length: repeats }, () => ({ ...down, autoRepeat: true }));
  return [...downs, down, ...again, { ...common, type: 'keyUp' }, ...ups];
}
