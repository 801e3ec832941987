// A key command of the page's driver as the two Input.dispatchKeyEvent calls a real key press
// gives: key down (with its text where the key types one) and key up. Chromium on Linux runs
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
  return [down, { ...common, type: 'keyUp' }];
}
