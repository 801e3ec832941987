// The page's input, held for the program: a click on a button or a picture, and every key that
// goes down on a control. The program takes them one at a time in its message loop, so each
// handler runs to its end before the next event. While a box is open nothing is held: the box
// is modal, as on the desktop.
mergeInto(LibraryManager.library, {
  $TkEvents__deps: ['$TkPage'],
  $TkEvents: {
    Click: 1,
    Key: 2,
    queue: [],
    waiting: null,
    boxesOpen: 0,
    pressed: null,

    post: function(event) {
      if (TkEvents.boxesOpen > 0) return;
      TkEvents.queue.push(event);
      if (TkEvents.waiting) {
        const wake = TkEvents.waiting;
        TkEvents.waiting = null;
        wake();
      }
    },

    // Writes the next event into the program's memory: kind, control, key, shift, ctrl, alt.
    take: function(out) {
      const event = TkEvents.queue.shift();
      if (!event) return 0;
      const fields = [event.kind, event.handle, event.key || 0, event.shift ? 1 : 0,
                      event.ctrl ? 1 : 0, event.alt ? 1 : 0];
      HEAP32.set(fields, out >> 2);
      return 1;
    },

    // The keys the program handles itself on a button; the rest keep the browser's meaning.
    // In a text box only Tab and the function keys are the program's: typing, selecting and
    // copying stay the browser's own.
    ownsKey: function(control, event) {
      const functionKey = event.keyCode >= 112 && event.keyCode <= 135;
      if (functionKey || event.key === 'Tab') return true;
      if (control.tagName !== 'BUTTON') return false;
      return [' ', 'Enter', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown'].includes(event.key);
    },

    listen: function(form) {
      form.addEventListener('keydown', (event) => {
        const control = event.target;
        const handle = TkPage.handleOf(control);
        if (!handle || control === form) return;
        if (TkEvents.ownsKey(control, event)) event.preventDefault();
        TkEvents.post({kind: TkEvents.Key, handle, key: event.keyCode, shift: event.shiftKey,
                       ctrl: event.ctrlKey, alt: event.altKey});
      });
      // A space lifted on a button would click it a second time.
      form.addEventListener('keyup', (event) => {
        if (event.target.tagName === 'BUTTON' && event.key === ' ') event.preventDefault();
      });
      form.addEventListener('click', (event) => {
        if (event.target.tagName !== 'BUTTON') return;
        TkEvents.post({kind: TkEvents.Click, handle: TkPage.handleOf(event.target)});
      });
      // A picture is clicked by a press and a release of the main button (or a finger), both on
      // it. Pressing it takes no focus, as on the desktop, where a picture is no control that
      // can have it.
      form.addEventListener('pointerdown', (event) => {
        if (event.target.tagName !== 'CANVAS' && event.target !== form) return;
        event.preventDefault();
        TkEvents.pressed = event.button === 0 ? event.target : null;
      });
      form.addEventListener('mousedown', (event) => {
        if (event.target.tagName === 'CANVAS' || event.target === form) event.preventDefault();
      });
      if (!TkEvents.releasing) {
        TkEvents.releasing = true;
        // F1 is the program's, never the browser's help, wherever the page has the focus.
        document.addEventListener('keydown', (event) => {
          if (event.key === 'F1') event.preventDefault();
        });
        document.addEventListener('pointerup', (event) => {
          const pressed = TkEvents.pressed;
          TkEvents.pressed = null;
          if (!pressed || event.button !== 0) return;
          const under = document.elementFromPoint(event.clientX, event.clientY);
          if (under === pressed) {
            TkEvents.post({kind: TkEvents.Click, handle: TkPage.handleOf(pressed)});
          }
        });
      }
    },
  },

  tk_take_event__deps: ['$TkEvents'],
  tk_take_event: function(out) {
    return TkEvents.take(out);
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
