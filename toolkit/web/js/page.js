// The page's side of the toolkit: one element per control, found by the handle the program
// holds. The program's calls come in here; the page's events wait in a queue until the program
// takes them, so that nothing enters the program while it is busy or waiting for a box.
mergeInto(LibraryManager.library, {
  $TkPage__deps: ['$stringToNewUTF8'],
  $TkPage__postset: 'TkPage.waitForDocument();',
  $TkPage: {
    elements: [null],
    // The program's script loads without waiting for the page; the program starts once the
    // page's body is there to hold the window.
    waitForDocument: function() {
      if (document.readyState !== 'loading') return;
      addRunDependency('tk-document');
      document.addEventListener('DOMContentLoaded', () => removeRunDependency('tk-document'));
    },
    add: function(element) {
      const handle = TkPage.elements.length;
      TkPage.elements.push(element);
      element.id = 'tk-' + handle;
      element.dataset.tk = String(handle);
      return handle;
    },
    element: function(handle) {
      return TkPage.elements[handle];
    },
    handleOf: function(element) {
      for (let at = element; at; at = at.parentElement) {
        if (at.dataset && at.dataset.tk) return Number(at.dataset.tk);
      }
      return 0;
    },
    // An empty text is no attribute at all, so a screen reader reads nothing for it.
    setText: function(handle, attribute, text) {
      const element = TkPage.element(handle);
      if (text) element.setAttribute(attribute, text);
      else element.removeAttribute(attribute);
    },
    newString: function(text) {
      return stringToNewUTF8(text);
    },
    // The scale at which a window fills the room the page gives it (an element marked
    // data-tk-window), keeping its proportions. Where the window is larger than the room, or
    // the room is a phone's, it fills the room's width or height; in a larger room it grows by
    // whole device pixels per pixel of its own, so that every pixel of its pictures is as large
    // as the next, unless that would leave more than a fifth of the room unused. Without such
    // an element the window stands at its own size, scaled down to a narrower screen.
    LeastShareOfRoom: 0.8,
    PhoneRoom: 480,
    scaleFor: function(form) {
      const width = Number(form.dataset.width);
      const height = Number(form.dataset.height);
      const place = form.parentElement;
      if (!place || !place.hasAttribute('data-tk-window')) {
        return Math.min(1, document.documentElement.clientWidth / width);
      }
      const fit = Math.min(place.clientWidth / width, place.clientHeight / height);
      if (!(fit > 0)) return 1;
      if (fit < 1 || Math.min(place.clientWidth, place.clientHeight) < TkPage.PhoneRoom) return fit;
      const ratio = window.devicePixelRatio || 1;
      const whole = Math.floor(fit * ratio) / ratio;
      return whole / fit >= TkPage.LeastShareOfRoom ? whole : fit;
    },
    // The window scaled and, in its room, centred on whole device pixels.
    fit: function(form) {
      const scale = TkPage.scaleFor(form);
      form.dataset.scale = String(scale);
      form.style.transform = scale !== 1 ? 'scale(' + scale + ')' : '';
      form.classList.toggle('tk-scaled', scale < 1);
      const place = form.parentElement;
      if (place && place.hasAttribute('data-tk-window')) {
        const ratio = window.devicePixelRatio || 1;
        const centred = (room, size) => Math.max(0, Math.round((room - size) / 2 * ratio) / ratio);
        form.classList.add('tk-placed');
        form.style.left = centred(place.clientWidth, Number(form.dataset.width) * scale) + 'px';
        form.style.top = centred(place.clientHeight, Number(form.dataset.height) * scale) + 'px';
      }
    },
    // A new size or pixel ratio (the page zoomed or turned, the window moved to another screen)
    // scales the window anew; its pictures grow with it.
    refit: function() {
      document.querySelectorAll('.tk-form').forEach((each) => TkPage.fit(each));
      if (document.documentElement.scrollHeight <= window.innerHeight) window.scrollTo(0, 0);
    },
    refitting: false,
    refitOnChanges: function(form) {
      if (TkPage.refitting) return;
      TkPage.refitting = true;
      window.addEventListener('resize', TkPage.refit);
      if (form.parentElement && typeof ResizeObserver === 'function') {
        new ResizeObserver(TkPage.refit).observe(form.parentElement);
      }
    },
  },

  // The window goes where the page has room for it (an element marked data-tk-window), or at the
  // end of the page.
  tk_create_form__deps: ['$TkPage', '$TkEvents'],
  tk_create_form: function() {
    const form = document.createElement('div');
    form.className = 'tk-form';
    // A screen reader passes the keys to an application; Orca stays in its focus mode there.
    form.setAttribute('role', 'application');
    form.hidden = true;
    (document.querySelector('[data-tk-window]') || document.body).appendChild(form);
    TkEvents.listen(form);
    return TkPage.add(form);
  },

  // Each kind of control is an element of its own tag.
  tk_create_control__deps: ['$TkPage', '$TkNumbers'],
  tk_create_control: function(kind, formHandle) {
    const kinds = TkNumbers.PageControl;
    const tags = {[kinds.PushButton]: 'button', [kinds.TextBox]: 'textarea',
                  [kinds.Picture]: 'canvas', [kinds.News]: 'div'};
    const control = document.createElement(tags[kind]);
    control.className = 'tk-control tk-' + tags[kind];
    if (kind === kinds.PushButton) {
      control.type = 'button';
      // Its keys open message boxes. A screen reader passes every key to a button that opens a
      // dialog: in its reading mode Orca takes the digits for its own (the next heading).
      control.setAttribute('aria-haspopup', 'dialog');
    }
    // The values box stays editable from a keyboard, but a tap in it does not bring up the
    // screen's keyboard.
    if (kind === kinds.TextBox) {
      control.spellcheck = false;
      control.inputMode = 'none';
    }
    if (kind === kinds.Picture) control.setAttribute('role', 'img');
    if (kind === kinds.News) {
      control.className = 'tk-news';
      control.setAttribute('role', 'status');
      control.setAttribute('aria-live', 'assertive');
    }
    TkPage.element(formHandle).appendChild(control);
    return TkPage.add(control);
  },

  tk_destroy__deps: ['$TkPage', '$TkPixels'],
  tk_destroy: function(handle) {
    const element = TkPage.element(handle);
    if (!element) return;
    TkPixels.forget(element);
    element.remove();
    TkPage.elements[handle] = null;
  },

  tk_set_bounds__deps: ['$TkPage', '$TkPixels'],
  tk_set_bounds: function(handle, left, top, width, height) {
    const element = TkPage.element(handle);
    element.style.left = left + 'px';
    element.style.top = top + 'px';
    element.style.width = width + 'px';
    element.style.height = height + 'px';
    if (element.tagName === 'CANVAS') TkPixels.show(element);
  },

  tk_set_visible__deps: ['$TkPage'],
  tk_set_visible: function(handle, visible) {
    TkPage.element(handle).hidden = !visible;
  },

  tk_set_focusable__deps: ['$TkPage'],
  // A button or a text box that takes no focus is left out of Tab; any other element takes none
  // by itself.
  tk_set_focusable: function(handle, focusable) {
    const element = TkPage.element(handle);
    if (focusable) element.tabIndex = 0;
    else if (element.tagName === 'BUTTON' || element.tagName === 'TEXTAREA') element.tabIndex = -1;
    else element.removeAttribute('tabindex');
  },

  tk_focus__deps: ['$TkPage'],
  tk_focus: function(handle) {
    TkPage.element(handle).focus({preventScroll: true});
  },

  tk_focused_handle__deps: ['$TkPage'],
  tk_focused_handle: function() {
    const focused = document.activeElement;
    return focused && focused !== document.body ? TkPage.handleOf(focused) : 0;
  },

  tk_set_name__deps: ['$TkPage'],
  tk_set_name: function(handle, name) {
    TkPage.setText(handle, 'aria-label', UTF8ToString(name));
  },

  tk_set_description__deps: ['$TkPage'],
  tk_set_description: function(handle, description) {
    TkPage.setText(handle, 'aria-description', UTF8ToString(description));
  },

  tk_set_text__deps: ['$TkPage'],
  tk_set_text: function(handle, text) {
    const element = TkPage.element(handle);
    if (element.tagName === 'TEXTAREA') element.value = UTF8ToString(text);
    else element.textContent = UTF8ToString(text);
  },

  tk_get_text__deps: ['$TkPage'],
  tk_get_text: function(handle) {
    const element = TkPage.element(handle);
    return TkPage.newString(element.tagName === 'TEXTAREA' ? element.value : element.textContent);
  },

  tk_selected_text__deps: ['$TkPage'],
  tk_selected_text: function(handle) {
    const box = TkPage.element(handle);
    return TkPage.newString(box.value.substring(box.selectionStart, box.selectionEnd));
  },

  tk_set_color__deps: ['$TkPage'],
  tk_set_color: function(handle, rgb) {
    TkPage.element(handle).style.backgroundColor = '#' + rgb.toString(16).padStart(6, '0');
  },

  // The caption is the page's title.
  tk_set_caption__deps: ['$TkPage'],
  tk_set_caption: function(handle, caption) {
    const text = UTF8ToString(caption);
    TkPage.element(handle).setAttribute('aria-label', text);
    document.title = text;
  },

  tk_show_form__deps: ['$TkPage', '$TkPictures'],
  tk_show_form: function(handle, width, height) {
    const form = TkPage.element(handle);
    form.style.width = width + 'px';
    form.style.height = height + 'px';
    form.dataset.width = String(width);
    form.dataset.height = String(height);
    form.hidden = false;
    TkPage.fit(form);
    TkPictures.startUpDone();
    // What waits for the window's first frame (the service worker's install) starts from here.
    performance.mark('quendelhof-window-shown');
    TkPage.refitOnChanges(form);
  },

  // The program's file name, as a desktop program knows its own: the script that holds it.
  // The address's fragment read as a query: "#code=Eberesche&name=Grauwolf".
  tk_page_address_field__deps: ['$TkPage'],
  tk_page_address_field: function(name) {
    const value = new URLSearchParams(location.hash.replace(/^#/, '')).get(UTF8ToString(name));
    return value === null ? 0 : TkPage.newString(value);
  },

  tk_program_file__deps: ['$TkPage'],
  tk_program_file: function() {
    const scripts = Array.from(document.scripts).filter((each) => each.getAttribute('src'));
    const script = document.querySelector('script[data-program]') || scripts[scripts.length - 1];
    const source = script ? script.getAttribute('src') || '' : '';
    return TkPage.newString(source.split('?')[0]);
  },

  // Told again even when it is the same news: the region is emptied first.
  tk_announce__deps: ['$TkPage'],
  tk_announce: function(handle, news) {
    const region = TkPage.element(handle);
    const text = UTF8ToString(news);
    if (region.textContent !== text) {
      region.textContent = text;
      return;
    }
    region.textContent = '';
    setTimeout(() => { region.textContent = text; }, 100);
  },
});
