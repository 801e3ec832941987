// Message boxes: a modal <dialog> on the page, read by a screen reader as an alert dialog with
// the application's title and the text as its name, and then the description. Enter and Escape press its one
// button, wherever in the box the focus is. The program waits in tk_wait_box_closed until the
// box is closed; the focus then goes back where it was.
mergeInto(LibraryManager.library, {
  $TkBoxes__deps: ['$TkEvents', '$TkPictures', '$TkNumbers'],
  $TkBoxes: {
    boxes: [null],
    // A new box's <dialog>, numbered as the next box, and a maker of its parts, each with an id
    // of the box's own.
    newDialog: function(className) {
      const id = TkBoxes.boxes.length;
      const dialog = document.createElement('dialog');
      dialog.id = 'tk-box-' + id;
      dialog.className = className;
      const part = (tag, partClass, content) => {
        const element = document.createElement(tag);
        element.className = partClass;
        element.id = dialog.id + '-' + partClass.replace('tk-box-', '');
        element.textContent = content;
        return element;
      };
      return {id, dialog, part};
    },
    // Shows the box, modal, over the window. Nothing the player did before the box came up acts
    // after it is closed; and the pictures are read anew after it, as the player may have changed
    // them meanwhile.
    show: function(box) {
      TkBoxes.boxes.push(box);
      document.body.appendChild(box.dialog);
      TkEvents.dropHeld();
      TkPictures.forgetAnswers();
      TkEvents.boxesOpen++;
      box.dialog.showModal();
      box.place = () => TkBoxes.place(box.dialog);
      box.place();
      window.addEventListener('resize', box.place);
    },
    open: function(icon, title, text, description) {
      const {id, dialog, part} = TkBoxes.newDialog('tk-box');
      dialog.setAttribute('role', 'alertdialog');
      const heading = part('div', 'tk-box-title', title);
      const body = part('div', 'tk-box-body', '');
      if (icon === TkNumbers.PageBoxIcon.Error) {
        const sign = part('span', 'tk-box-error', '\u00d7');
        sign.setAttribute('aria-hidden', 'true');
        body.appendChild(sign);
      }
      const message = part('p', 'tk-box-text', text);
      body.appendChild(message);
      const news = part('p', 'tk-box-news', description);
      const ok = part('button', 'tk-box-ok', 'OK');
      ok.type = 'button';
      dialog.append(heading, body, news, ok);
      // The title and the text are the dialog's name, the news its description, and what the box
      // shows is hidden from a screen reader: Orca reads an alert's content each time Chromium
      // reports it inserted (twice for a modal dialog) and once more when the focus enters it,
      // but its name and description only then, and its description only when it has no content.
      for (const shown of [heading, body, news]) shown.setAttribute('aria-hidden', 'true');
      dialog.setAttribute('aria-labelledby', heading.id + ' ' + message.id);
      if (description) dialog.setAttribute('aria-describedby', news.id);
      const box = {dialog, returnFocus: document.activeElement, closed: false, wake: null};
      const close = () => TkBoxes.close(id);
      ok.addEventListener('click', close);
      dialog.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' || event.key === 'Escape') {
          event.preventDefault();
          close();
        }
        event.stopPropagation();
      });
      dialog.addEventListener('cancel', (event) => {
        event.preventDefault();
        close();
      });
      TkBoxes.show(box);
      ok.focus();
      return id;
    },
    // The box's text grows with the window and shrinks where its longest line would not fit the
    // screen; the box stands centred on the window, inside the screen.
    Margin: 8,
    place: function(dialog) {
      const form = document.querySelector('.tk-form:not([hidden])');
      const scale = form ? Number(form.dataset.scale) || 1 : 1;
      const room = document.documentElement.clientWidth - 2 * TkBoxes.Margin;
      let size = 11 * Math.max(1, scale);
      dialog.style.fontSize = size + 'px';
      dialog.style.maxWidth = 'none';
      const needed = dialog.getBoundingClientRect().width;
      dialog.style.maxWidth = '';
      if (needed > room) {
        size = Math.floor(size * room / needed * 10) / 10;
        dialog.style.fontSize = size + 'px';
      }
      const screen = {width: document.documentElement.clientWidth, height: window.innerHeight};
      const over = form ? form.getBoundingClientRect()
                        : {left: 0, top: 0, width: screen.width, height: screen.height};
      const shown = dialog.getBoundingClientRect();
      const within = (start, size, room) =>
        Math.max(TkBoxes.Margin, Math.min(start, room - size - TkBoxes.Margin));
      dialog.style.inset = 'auto';
      dialog.style.left = within(over.left + (over.width - shown.width) / 2, shown.width, screen.width) + 'px';
      dialog.style.top = within(over.top + (over.height - shown.height) / 2, shown.height, screen.height) + 'px';
    },
    // An input box: the title, a <label> and an <input> for each field, a line for a refusal
    // that a screen reader reads at once (role="alert"), OK and Abbrechen. Enter presses OK
    // (Abbrechen when it has the focus), Escape Abbrechen. OK does not close the box: the program
    // decides, after tk_wait_input_box has told it, by tk_refuse_input_box or tk_close_box.
    // Its state is one of PageInputBoxState: Open while the player types, then OkPressed or
    // Cancelled.
    openInput: function(title, fields) {
      const {id, dialog, part} = TkBoxes.newDialog('tk-box tk-input-box');
      const heading = part('div', 'tk-box-title', title);
      const body = part('div', 'tk-box-body tk-box-fields', '');
      body.id = dialog.id + '-fields';
      const inputs = fields.map((field, i) => {
        const label = document.createElement('label');
        label.className = 'tk-box-label';
        label.id = dialog.id + '-label-' + i;
        label.textContent = field.label;
        const input = document.createElement('input');
        input.type = 'text';
        input.className = 'tk-box-field';
        input.id = dialog.id + '-field-' + i;
        input.value = field.value;
        input.autocomplete = 'off';
        input.spellcheck = false;
        label.htmlFor = input.id;
        body.append(label, input);
        return input;
      });
      const refusal = part('p', 'tk-box-refusal', '');
      refusal.setAttribute('role', 'alert');
      refusal.hidden = true;
      const buttons = part('div', 'tk-box-buttons', '');
      const ok = part('button', 'tk-box-ok', 'OK');
      const cancel = part('button', 'tk-box-cancel', 'Abbrechen');
      ok.type = cancel.type = 'button';
      buttons.append(ok, cancel);
      dialog.append(heading, body, refusal, buttons);
      dialog.setAttribute('aria-labelledby', heading.id);
      const State = TkNumbers.PageInputBoxState;
      const box = {dialog, inputs, refusal, returnFocus: document.activeElement, closed: false,
                   wake: null, state: State.Open};
      const press = (state) => {
        if (box.closed || box.state !== State.Open) return;
        box.state = state;
        if (box.waiting) {
          const waiting = box.waiting;
          box.waiting = null;
          setTimeout(() => waiting(state), 0);
        }
      };
      ok.addEventListener('click', () => press(State.OkPressed));
      cancel.addEventListener('click', () => press(State.Cancelled));
      dialog.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') {
          event.preventDefault();
          press(event.target === cancel ? State.Cancelled : State.OkPressed);
        } else if (event.key === 'Escape') {
          event.preventDefault();
          press(State.Cancelled);
        }
        event.stopPropagation();
      });
      dialog.addEventListener('cancel', (event) => {
        event.preventDefault();
        press(State.Cancelled);
      });
      TkBoxes.show(box);
      if (inputs.length > 0) {
        inputs[0].focus();
        inputs[0].select();
      }
      return id;
    },
    refuseInput: function(id, field, text) {
      const box = TkBoxes.boxes[id];
      if (!box || box.closed) return;
      box.refusal.textContent = text;
      box.refusal.hidden = false;
      box.inputs.forEach((input, i) => {
        if (i === field) input.setAttribute('aria-describedby', box.refusal.id);
        else input.removeAttribute('aria-describedby');
      });
      box.place();
      const input = box.inputs[field];
      if (input) {
        input.focus();
        input.select();
      }
      box.state = TkNumbers.PageInputBoxState.Open;
    },
    close: function(id) {
      const box = TkBoxes.boxes[id];
      if (!box || box.closed) return;
      box.closed = true;
      TkEvents.boxesOpen--;
      window.removeEventListener('resize', box.place);
      box.dialog.close();
      box.dialog.remove();
      if (box.returnFocus && box.returnFocus.isConnected) {
        box.returnFocus.focus({preventScroll: true});
      }
      if (box.wake) box.wake();
    },
  },

  tk_open_box__deps: ['$TkBoxes'],
  tk_open_box: function(icon, title, text, description) {
    return TkBoxes.open(icon, UTF8ToString(title), UTF8ToString(text), UTF8ToString(description));
  },

  tk_box_is_open__deps: ['$TkBoxes'],
  tk_box_is_open: function(id) {
    const box = TkBoxes.boxes[id];
    return box && !box.closed ? 1 : 0;
  },

  tk_close_box__deps: ['$TkBoxes'],
  tk_close_box: function(id) {
    TkBoxes.close(id);
  },

  tk_open_input_box__deps: ['$TkBoxes'],
  tk_open_input_box: function(title, fields) {
    return TkBoxes.openInput(UTF8ToString(title), JSON.parse(UTF8ToString(fields)));
  },

  tk_input_box_state__deps: ['$TkBoxes', '$TkNumbers'],
  tk_input_box_state: function(id) {
    const box = TkBoxes.boxes[id];
    return box && !box.closed ? box.state : TkNumbers.PageInputBoxState.Cancelled;
  },

  tk_input_box_value__deps: ['$TkBoxes', '$TkPage'],
  tk_input_box_value: function(id, field) {
    const box = TkBoxes.boxes[id];
    return TkPage.newString(box && box.inputs[field] ? box.inputs[field].value : '');
  },

  tk_refuse_input_box__deps: ['$TkBoxes'],
  tk_refuse_input_box: function(id, field, text) {
    TkBoxes.refuseInput(id, field, UTF8ToString(text));
  },

  // Waits until OK or Abbrechen is pressed (at once when one has been); nothing is done before
  // the wait, which runs again when the program is resumed.
  tk_wait_input_box__deps: ['$TkBoxes', '$TkNumbers'],
  tk_wait_input_box: function(id) {
    return Asyncify.handleSleep((wakeUp) => {
      const box = TkBoxes.boxes[id];
      const State = TkNumbers.PageInputBoxState;
      if (!box || box.closed || box.state !== State.Open) {
        wakeUp(box && !box.closed ? box.state : State.Cancelled);
        return;
      }
      box.waiting = wakeUp;
    });
  },

  tk_forget_box__deps: ['$TkBoxes'],
  tk_forget_box: function(id) {
    TkBoxes.boxes[id] = null;
  },

  tk_copy_to_clipboard: function(text) {
    const copied = UTF8ToString(text);
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(copied).catch(() => {});
    }
  },

  // A phone's or a tablet's share sheet (a coarse pointer: a finger) sends the text, where the
  // browser has one; with a mouse the player pastes it, so it goes onto the clipboard. A sheet
  // the browser refuses to open falls back to the clipboard too. Answers with a PageSending.
  tk_send_text__deps: ['$TkNumbers'],
  tk_send_text: function(text) {
    const sent = UTF8ToString(text);
    const Sending = TkNumbers.PageSending;
    return Asyncify.handleSleep((wakeUp) => {
      const answer = (how) => setTimeout(() => wakeUp(how), 0);
      const copy = () => {
        if (!navigator.clipboard || !navigator.clipboard.writeText) {
          answer(Sending.Failed);
          return;
        }
        navigator.clipboard.writeText(sent).then(
            () => answer(Sending.Copied), () => answer(Sending.Failed));
      };
      const byFinger = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
      const canShare = navigator.share && (!navigator.canShare || navigator.canShare({text: sent}));
      if (!byFinger || !canShare) {
        copy();
        return;
      }
      navigator.share({text: sent}).then(
          () => answer(Sending.Shared),
          (error) => (error && error.name === 'AbortError' ? answer(Sending.Cancelled) : copy()));
    });
  },

  tk_wait_box_closed__deps: ['$TkBoxes'],
  tk_wait_box_closed: function(id) {
    return Asyncify.handleSleep((wakeUp) => {
      const box = TkBoxes.boxes[id];
      if (box.closed) {
        TkBoxes.boxes[id] = null;
        wakeUp(0);
        return;
      }
      box.wake = () => {
        TkBoxes.boxes[id] = null;
        setTimeout(() => wakeUp(0), 0);
      };
    });
  },
});
