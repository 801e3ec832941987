// Picture files, read from the page's own folder by the names the program passes. A read asks
// the server (an unchanged file costs a 304), so a picture changed or removed while the page
// runs is seen at the next refresh, as on the desktop. What one refresh reads is asked for
// together and read once: the page names the files a refresh reads (data-read-together on the
// program's script, the card pictures), the first read of one of them asks for all of them at
// once, and each answer serves every read of its name until the program next waits for the
// player (the next event or a box), as re-reading an unchanged file gives the same bytes.
mergeInto(LibraryManager.library, {
  $TkPictures__deps: ['malloc', '$TkNumbers'],
  $TkPictures__postset: 'TkPictures.readAhead();',
  $TkPictures: {
    // Answers asked for while the program still loads: the pictures its start-up reads first,
    // named by the page on the program's script (data-read-ahead="blank.bmp ..."). Each serves
    // the first read of its name before the window is shown, and no later one.
    early: null,
    // The names read together, and the answers of the current refresh by name.
    together: [],
    current: null,
    // The answer the program waits for.
    awaited: null,
    // A host that answers every unknown name with its start page (status 200, an HTML page)
    // has no such file.
    isFile: function(response) {
      const type = response.headers.get('Content-Type') || '';
      return response.ok && !/^\s*text\/html\b/i.test(type);
    },
    // The file's bytes, or null when it cannot be had: an HTTP error or a failed request.
    read: function(url) {
      return fetch(url, {cache: 'no-cache', credentials: 'same-origin'})
          .then((response) => (TkPictures.isFile(response) ? response.arrayBuffer() : null))
          .catch(() => null);
    },
    script: function() {
      return document.querySelector('script[data-program]') || document.currentScript;
    },
    namesOn: function(script, list) {
      const names = script && script.dataset[list];
      return names ? names.split(/\s+/).filter(Boolean) : [];
    },
    readAhead: function() {
      const script = TkPictures.script();
      TkPictures.together = TkPictures.namesOn(script, 'readTogether');
      const names = TkPictures.namesOn(script, 'readAhead');
      if (names.length === 0) return;
      TkPictures.early = Object.create(null);
      for (const name of names) TkPictures.early[name] = TkPictures.ask(name);
    },
    ask: function(url) {
      const asked = {answer: undefined};
      asked.promise = TkPictures.read(url).then((answer) => (asked.answer = answer));
      return asked;
    },
    takeEarly: function(url) {
      const early = TkPictures.early && TkPictures.early[url];
      if (early) delete TkPictures.early[url];
      return early;
    },
    startUpDone: function() {
      TkPictures.early = null;
    },
    // The answer that serves this read: one asked for ahead, one of this refresh, or a new one.
    // A name of those read together asks for the others too, all at once.
    askFor: function(url) {
      const early = TkPictures.takeEarly(url);
      if (early) return early;
      if (!TkPictures.together.includes(url)) return TkPictures.ask(url);
      if (!TkPictures.current) TkPictures.current = new Map();
      const current = TkPictures.current;
      if (!current.has(url)) {
        for (const name of TkPictures.together) {
          if (!current.has(name)) current.set(name, TkPictures.ask(name));
        }
      }
      return current.get(url);
    },
    // The program waits for the player: the next read asks the server again.
    forgetAnswers: function() {
      TkPictures.current = null;
    },
    // The file's length and its bytes (malloc'd) through the pointers. A file larger than the
    // program takes is refused before anything is copied into its memory.
    hand: function(answer, limit, bytes, size) {
      const Fetch = TkNumbers.PageFetch;
      if (!answer) return Fetch.CannotOpen;
      const content = new Uint8Array(answer);
      HEAP32[size >> 2] = content.length;
      if (content.length > limit) return Fetch.TooLarge;
      const at = _malloc(Math.max(1, content.length));
      if (!at) return Fetch.NoMemory;
      HEAPU8.set(content, at);
      HEAP32[bytes >> 2] = at;
      return Fetch.Fetched;
    },
  },

  // An answer that is already in is handed over at once; any other read waits for the server.
  // Whatever goes wrong while it waits, the program is resumed with an answer. The program is
  // resumed by calling this again (Asyncify's rewind), which must not ask anew.
  tk_fetch_file__deps: ['$TkPictures', '$TkNumbers'],
  tk_fetch_file: function(name, limit, bytes, size) {
    if (Asyncify.state !== Asyncify.State.Rewinding) {
      const asked = TkPictures.askFor(UTF8ToString(name));
      if (asked.answer !== undefined) return TkPictures.hand(asked.answer, limit, bytes, size);
      TkPictures.awaited = asked;
    }
    return Asyncify.handleAsync(async () => {
      try {
        return TkPictures.hand(await TkPictures.awaited.promise, limit, bytes, size);
      } catch (failure) {
        return TkNumbers.PageFetch.CannotOpen;
      }
    });
  },
});
