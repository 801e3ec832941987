// The test driver's page side: it asks the test runner (scripts/web/run-in-chromium.mjs) for a
// person's input through the browser's own input (trusted events), reads back what the page
// shows, and ends the run with the tests' result.
mergeInto(LibraryManager.library, {
  $TkDriver__deps: ['$TkPage'],
  $TkDriver: {
    ask: async function(command) {
      const answer = await window.quendelhofDriver(JSON.stringify(command));
      return typeof answer === 'string' ? JSON.parse(answer || '{}') : (answer || {});
    },
    elementOf: function(target) {
      return target.startsWith('#') ? document.querySelector(target) : TkPage.element(Number(target));
    },
    // A place on the element in the page's coordinates: a fraction of its size or pixels from its
    // top left, scaled as the page scales the window.
    pointOn: function(element, x, y) {
      const area = element.getBoundingClientRect();
      const scale = element.offsetWidth > 0 ? area.width / element.offsetWidth : 1;
      return {x: area.left + window.scrollX + x * scale, y: area.top + window.scrollY + y * scale};
    },
    value: function(field) {
      if (field === undefined || field === null) return '';
      if (typeof field === 'object' && 'value' in field) return String(field.value);
      return String(field);
    },
    // What the accessibility tree holds for the element: name, description, role, whether it
    // can take the focus, and whether it is left out of the tree or takes no room on the screen.
    accessible: async function(target) {
      const element = TkDriver.elementOf(target);
      // A window is the page itself, named by its title.
      const node = element.classList.contains('tk-form')
        ? (await TkDriver.ask({op: 'axtree'})).nodes.find((each) => each.role === 'RootWebArea')
        : await TkDriver.ask({op: 'ax', selector: '#' + element.id});
      const area = element.getBoundingClientRect();
      const noRoom = element.hidden || area.width * area.height <= 1;
      const role = TkDriver.value(node.role);
      return [TkDriver.value(node.name), TkDriver.value(node.description), role,
              node.focusable ? '1' : '0', node.ignored || node.invisible || noRoom ? '1' : '0'];
    },
    grab: async function(element) {
      const area = element.getBoundingClientRect();
      const answer = await TkDriver.ask({op: 'screenshot', x: area.left + window.scrollX,
                                          y: area.top + window.scrollY,
                                          width: area.width, height: area.height});
      const bytes = Uint8Array.from(atob(answer.png), (c) => c.charCodeAt(0));
      const picture = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
      const canvas = document.createElement('canvas');
      canvas.width = picture.width;
      canvas.height = picture.height;
      const context = canvas.getContext('2d', {willReadFrequently: true});
      context.drawImage(picture, 0, 0);
      return context.getImageData(0, 0, canvas.width, canvas.height);
    },
  },

  // One request of a test: returns a text the caller frees (the request's answer, each part
  // after a unit separator).
  tk_driver_call__deps: ['$TkDriver', '$TkPage'],
  tk_driver_call: function(request) {
    const command = JSON.parse(UTF8ToString(request));
    return Asyncify.handleAsync(async () => {
      let answer = '';
      if (command.op === 'inputBox') {
        // Title, refusal, the focused field's number, each field's label and value, the buttons.
        const dialog = document.querySelector(command.target);
        const inputs = [...dialog.querySelectorAll('input')];
        const refusal = dialog.querySelector('.tk-box-refusal');
        const focused = inputs.indexOf(document.activeElement);
        const parts = [dialog.querySelector('.tk-box-title').textContent,
                       refusal.hidden ? '' : refusal.textContent, focused < 0 ? '' : String(focused)];
        for (const input of inputs) parts.push(input.labels[0].textContent, input.value);
        for (const button of dialog.querySelectorAll('button')) parts.push(button.textContent);
        answer = parts.join('\x1f');
      } else if (command.op === 'selectAll') {
        TkDriver.elementOf(command.target).select();
      } else if (command.op === 'accessible') {
        answer = (await TkDriver.accessible(command.target)).join('\x1f');
      } else if (command.op === 'clipboard') {
        answer = TkDriver.value((await TkDriver.ask(command)).text);
      } else {
        if ('target' in command) {
          const element = TkDriver.elementOf(command.target);
          for (const point of ['at', 'press', 'release']) {
            if (command[point]) command[point] = TkDriver.pointOn(element, command[point].x, command[point].y);
          }
          if (command.center) {
            const area = element.getBoundingClientRect();
            command.at = {x: area.left + window.scrollX + area.width / 2,
                          y: area.top + window.scrollY + area.height / 2};
          }
        }
        if (command.at) {
          command.x = command.at.x;
          command.y = command.at.y;
        }
        await TkDriver.ask(command);
      }
      return TkPage.newString(answer);
    });
  },

  // The element's pixels as the screen shows them, 0xAARRGGBB words the caller frees; its size
  // through the pointer.
  tk_driver_grab__deps: ['$TkDriver', '$TkPage', 'malloc'],
  tk_driver_grab: function(handle, size) {
    return Asyncify.handleAsync(async () => {
      const image = await TkDriver.grab(TkPage.element(handle));
      const at = _malloc(Math.max(4, image.width * image.height * 4));
      const words = HEAPU32.subarray(at >> 2, (at >> 2) + image.width * image.height);
      const bytes = image.data;
      for (let i = 0; i < words.length; ++i) {
        const o = i * 4;
        words[i] = (0xff000000 | (bytes[o] << 16) | (bytes[o + 1] << 8) | bytes[o + 2]) >>> 0;
      }
      HEAP32[size >> 2] = image.width;
      HEAP32[(size >> 2) + 1] = image.height;
      return at;
    });
  },

  // What the box's <dialog> shows: its title, its text as laid out, whether its error sign
  // shows, then the text of each button it shows, each part after a unit separator. A text the
  // caller frees.
  tk_driver_read_box__deps: ['$TkPage'],
  tk_driver_read_box: function(id) {
    const dialog = document.getElementById('tk-box-' + id);
    if (!dialog) return TkPage.newString('');
    const shown = (element) => element !== null && element.checkVisibility();
    const textOf = (selector) => {
      const element = dialog.querySelector(selector);
      return shown(element) ? element.innerText : '';
    };
    const buttons = Array.from(dialog.querySelectorAll('button')).filter(shown);
    const parts = [textOf('.tk-box-title'), textOf('.tk-box-text'),
                   shown(dialog.querySelector('.tk-box-error')) ? '1' : '0',
                   ...buttons.map((button) => button.innerText)];
    return TkPage.newString(parts.join('\x1f'));
  },

  // The next event the page holds, without waiting: the tests run what their input left, as the
  // program's message loop would, and go on when nothing is left.
  tk_take_event__deps: ['$TkEvents'],
  tk_take_event: function(out) {
    return TkEvents.take(out);
  },

  tk_driver_exit: function(code) {
    window.quendelhofExit(code);
  },
});
