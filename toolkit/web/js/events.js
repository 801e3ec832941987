// The page's input, held for the program: a click on a button or a picture, every key that
// goes down on a control, and Space going up on a button. The program takes them one at a time
// in its message loop, so each handler runs to its end before the next event. While a box is
// open nothing is held, and what was held when it opened is dropped: the box is modal, as on
// the desktop, where a modal box discards the input that came before it.
mergeInto(LibraryManager.library, {
  $TkEvents__deps: ['$TkPage', '$TkPictures', '$TkNumbers'],
  $TkEvents: {
    queue: [],
    waiting: null,
    boxesOpen: 0,
    // The control of the window that last had the focus: keys pressed on the page around the
    // window go to it.
    lastFocused: null,

    post: function(event) {
      if (TkEvents.boxesOpen > 0) return;
      TkEvents.queue.push(event);
      if (TkEvents.waiting) {
        const wake = TkEvents.waiting;
        TkEvents.waiting = null;
        wake();
      }
    },

    dropHeld: function() {
      TkEvents.queue.length = 0;
    },

    // Writes the next event into the program's memory, each field where the program's record
    // of an event has it. The program is about to handle the player's next move, so pictures
    // are read anew.
    take: function(out) {
      const event = TkEvents.queue.shift();
      if (!event) return 0;
      TkPictures.forgetAnswers();
      const field = TkNumbers.PageEvent;
      HEAP32[(out + field.kind) >> 2] = event.kind;
      HEAP32[(out + field.handle) >> 2] = event.handle;
      HEAP32[(out + field.key) >> 2] = event.key || 0;
      HEAP32[(out + field.shift) >> 2] = event.shift ? 1 : 0;
      HEAP32[(out + field.ctrl) >> 2] = event.ctrl ? 1 : 0;
      HEAP32[(out + field.alt) >> 2] = event.alt ? 1 : 0;
      return 1;
    },

    // The program's key codes are the desktop's virtual keys, which name a key whatever the
    // keyboard layout: the main row's digits by their place, letters by what they type, the
    // keypad's digits only with NumLock on (else they are the keys printed beside them). The
    // keys by their browser names, made at the first key, as the library's values are written
    // out as text when the program is built.
    namedKeys: null,
    keyNamed: function(key) {
      if (!TkEvents.namedKeys) {
        const vk = TkNumbers.Key;
        TkEvents.namedKeys = {
          Backspace: vk.Back, Tab: vk.Tab, Enter: vk.Return, Shift: vk.Shift,
          Control: vk.Control, Alt: vk.Alt, Pause: vk.Pause, CapsLock: vk.CapsLock,
          Escape: vk.Escape, ' ': vk.Space, PageUp: vk.PageUp, PageDown: vk.PageDown,
          End: vk.End, Home: vk.Home, ArrowLeft: vk.Left, ArrowUp: vk.Up, ArrowRight: vk.Right,
          ArrowDown: vk.Down, Insert: vk.Insert, Delete: vk.Delete, ContextMenu: vk.Apps,
        };
      }
      return Object.prototype.hasOwnProperty.call(TkEvents.namedKeys, key)
          ? TkEvents.namedKeys[key] : undefined;
    },
    virtualKeyOf: function(event) {
      const key = event.key || '';
      const code = event.code || '';
      const vk = TkNumbers.Key;
      const functionKey = /^F([1-9]|1[0-9]|2[0-4])$/.exec(key);
      if (functionKey) return vk.F1 + Number(functionKey[1]) - 1;
      const digit = /^Digit([0-9])$/.exec(code);
      if (digit) return '0'.charCodeAt(0) + Number(digit[1]);
      const keypad = /^Numpad([0-9])$/.exec(code);
      if (keypad && /^[0-9]$/.test(key)) return vk.Numpad0 + Number(keypad[1]);
      const named = TkEvents.keyNamed(key);
      if (named !== undefined) return named;
      if (/^[a-z]$/i.test(key)) return key.toUpperCase().charCodeAt(0);
      return 0;
    },
    isFunctionKey: function(key) {
      return key >= TkNumbers.Key.F1 && key <= TkNumbers.Key.F24;
    },

    // The keys the program handles itself, by their codes: on a button those of PageButtonKey;
    // the rest keep the browser's meaning. In a text box only Tab and the function keys are the
    // program's: typing, selecting and copying stay the browser's own.
    ownsKey: function(control, key) {
      if (TkEvents.isFunctionKey(key) || key === TkNumbers.Key.Tab) return true;
      if (control.tagName !== 'BUTTON') return false;
      return Object.values(TkNumbers.PageButtonKey).includes(key);
    },

    // A key with the Command (or Windows) key held is the system's and the browser's: Cmd+1
    // chooses a tab on a Mac, as Ctrl+1 does elsewhere, and no such key is the program's.
    keyDown: function(control, event) {
      if (event.metaKey) return;
      const key = TkEvents.virtualKeyOf(event);
      if (TkEvents.ownsKey(control, key)) event.preventDefault();
      if (key === 0) return;
      // A button clicks once for a key held down, as on the desktop: auto-repeat goes nowhere.
      const clicking = key === TkNumbers.Key.Return || key === TkNumbers.Key.Space;
      if (event.repeat && clicking && control.tagName === 'BUTTON') return;
      TkEvents.post({kind: TkNumbers.PageEventKind.Key, handle: TkPage.handleOf(control), key,
                     shift: event.shiftKey, ctrl: event.ctrlKey, alt: event.altKey});
    },

    // The control that keys pressed on the window itself, or on the page around it, go to.
    keyTarget: function(form) {
      const last = TkEvents.lastFocused;
      if (last && last.isConnected && form.contains(last) && !last.hidden) return last;
      return form.querySelector('button:not([hidden]):not([tabindex="-1"])');
    },

    listen: function(form) {
      form.addEventListener('focusin', (event) => {
        if (event.target !== form) TkEvents.lastFocused = event.target;
      });
      form.addEventListener('keydown', (event) => {
        let control = event.target;
        if (control === form) {
          control = TkEvents.keyTarget(form);
          if (!control) return;
          control.focus({preventScroll: true});
        }
        if (!TkPage.handleOf(control)) return;
        TkEvents.keyDown(control, event);
      });
      // A space lifted on a button clicks it, once, if it went down there: the program decides,
      // as its key-down handler may have kept the space from the button. The browser's own click
      // would come on top.
      form.addEventListener('keyup', (event) => {
        if (event.target.tagName !== 'BUTTON' || event.key !== ' ') return;
        event.preventDefault();
        if (event.metaKey) return;
        TkEvents.post({kind: TkNumbers.PageEventKind.KeyUp, handle: TkPage.handleOf(event.target),
                       key: TkNumbers.Key.Space,
                       shift: event.shiftKey, ctrl: event.ctrlKey, alt: event.altKey});
      });
      // A picture is clicked by a press and a release of the main button (or a finger) on it,
      // which is what the browser's click is: a press on one picture and a release on another
      // click their common parent, the window. A screen reader's activation clicks too.
      form.addEventListener('click', (event) => {
        const tag = event.target.tagName;
        if (tag !== 'BUTTON' && tag !== 'CANVAS') return;
        TkEvents.post({kind: TkNumbers.PageEventKind.Click, handle: TkPage.handleOf(event.target)});
      });
      // Pressing a picture or the window takes no focus, as on the desktop, where a picture is
      // no control that can have it.
      const keepFocus = (event) => {
        if (event.target.tagName === 'CANVAS' || event.target === form) event.preventDefault();
      };
      form.addEventListener('pointerdown', keepFocus);
      form.addEventListener('mousedown', keepFocus);
      if (!TkEvents.listeningToPage) {
        TkEvents.listeningToPage = true;
        TkEvents.listenToPage();
      }
    },

    // The page around the window: a press on its background leaves the focus where it was, and
    // keys pressed while nothing has the focus go to the window. F1 to F5 are the program's,
    // never the browser's help, search or reload, wherever the page has the focus, a box's too.
    listenToPage: function() {
      window.addEventListener('keydown', (event) => {
        if (['F1', 'F2', 'F3', 'F4', 'F5'].includes(event.key)) event.preventDefault();
      }, true);
      document.addEventListener('mousedown', (event) => {
        if (event.target === document.body || event.target === document.documentElement) {
          event.preventDefault();
        }
      });
      document.addEventListener('keydown', (event) => {
        const idle = event.target === document.body || event.target === document.documentElement;
        if (!idle || TkEvents.boxesOpen > 0) return;
        const form = document.querySelector('.tk-form:not([hidden])');
        const control = form && TkEvents.keyTarget(form);
        if (!control) return;
        control.focus({preventScroll: true});
        TkEvents.keyDown(control, event);
      });
    },
  },

  // The message loop's wait: returns at once when an event is held, else when one comes.
  tk_wait_event__deps: ['$TkEvents'],
  tk_wait_event: function(out) {
    return Asyncify.handleSleep((wakeUp) => {
      if (TkEvents.queue.length > 0) {
        wakeUp(TkEvents.take(out));
        return;
      }
      TkEvents.waiting = () => wakeUp(TkEvents.take(out));
    });
  },
});
