// Message boxes: a modal <dialog> on the page, read by a screen reader as an alert dialog with
// the application's title and the text as its name, and then the description. Enter and Escape press its one
// button, wherever in the box the focus is. The program waits in tk_wait_box_closed until the
// box is closed; the focus then goes back where it was.
mergeInto(LibraryManager.library, {
  $TkBoxes__deps: ['$TkEvents', '$TkPictures'],
  $TkBoxes: {
    boxes: [null],
    open: function(icon, title, text, description) {
      const id = TkBoxes.boxes.length;
      const dialog = document.createElement('dialog');
      dialog.id = 'tk-box-' + id;
      dialog.className = 'tk-box';
      dialog.setAttribute('role', 'alertdialog');
      const part = (tag, className, content) => {
        const element = document.createElement(tag);
        element.className = className;
        element.id = dialog.id + '-' + className.replace('tk-box-', '');
        element.textContent = content;
        return element;
      };
      const heading = part('div', 'tk-box-title', title);
      const body = part('div', 'tk-box-body', '');
      if (icon === 1) {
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
      TkBoxes.boxes.push(box);
      document.body.appendChild(dialog);
      // Nothing the player did before the box came up acts after it is closed; and the pictures
      // are read anew after it, as the player may have changed them meanwhile.
      TkEvents.dropHeld();
      TkPictures.forgetAnswers();
      TkEvents.boxesOpen++;
      dialog.showModal();
      box.place = () => TkBoxes.place(dialog);
      box.place();
      window.addEventListener('resize', box.place);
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
