// Picture files, read from the page's own folder by the names the program passes. Each read
// asks the server again (an unchanged file costs a 304), so a picture changed or removed while
// the page runs is seen at the next refresh, as on the desktop.
mergeInto(LibraryManager.library, {
  $TkPictures__deps: ['malloc'],
  $TkPictures__postset: 'TkPictures.readAhead();',
  $TkPictures: {
    // Answers asked for while the program still loads: the pictures its start-up reads first,
    // named by the page on the program's script (data-read-ahead="blank.bmp ..."). Each serves
    // the first read of its name before the window is shown, and no later one.
    early: null,
    // The file's bytes, or null when it cannot be had: an HTTP error or a failed request.
    read: function(url) {
      return fetch(url, {cache: 'no-cache', credentials: 'same-origin'})
          .then((response) => (response.ok ? response.arrayBuffer() : null))
          .catch(() => null);
    },
    readAhead: function() {
      const script = document.querySelector('script[data-read-ahead]');
      if (!script) return;
      TkPictures.early = Object.create(null);
      for (const name of script.dataset.readAhead.split(/\s+/)) {
        if (!name) continue;
        const early = {answer: undefined};
        early.promise = TkPictures.read(name).then((answer) => (early.answer = answer));
        TkPictures.early[name] = early;
      }
    },
    takeEarly: function(url) {
      const early = TkPictures.early && TkPictures.early[url];
      if (early) delete TkPictures.early[url];
      return early;
    },
    startUpDone: function() {
      TkPictures.early = null;
    },
    // The file's length and its bytes (malloc'd) through the pointers; -1 without an answer.
    hand: function(answer, bytes, size) {
      if (!answer) return -1;
      const content = new Uint8Array(answer);
      const at = _malloc(Math.max(1, content.length));
      HEAPU8.set(content, at);
      HEAP32[bytes >> 2] = at;
      HEAP32[size >> 2] = content.length;
      return 0;
    },
  },

  // An answer read ahead that is already in is handed over at once; any other read waits for
  // the server.
  tk_fetch_file__deps: ['$TkPictures'],
  tk_fetch_file: function(name, bytes, size) {
    const url = UTF8ToString(name);
    const early = TkPictures.takeEarly(url);
    if (early && early.answer !== undefined) return TkPictures.hand(early.answer, bytes, size);
    return Asyncify.handleAsync(async () => {
      const answer = await (early ? early.promise : TkPictures.read(url));
      return TkPictures.hand(answer, bytes, size);
    });
  },
});
