// Picture files, read from the page's own folder by the names the program passes. Each read
// asks the server again (an unchanged file costs a 304), so a picture changed or removed while
// the page runs is seen at the next refresh, as on the desktop.
mergeInto(LibraryManager.library, {
  // Returns the file's length and its bytes (malloc'd) through the pointers, or -1 when the file
  // cannot be had: an HTTP error or a failed request.
  tk_fetch_file__deps: ['malloc'],
  tk_fetch_file: function(name, bytes, size) {
    const url = UTF8ToString(name);
    return Asyncify.handleAsync(async () => {
      try {
        const response = await fetch(url, {cache: 'no-cache', credentials: 'same-origin'});
        if (!response.ok) return -1;
        const content = new Uint8Array(await response.arrayBuffer());
        const at = _malloc(Math.max(1, content.length));
        HEAPU8.set(content, at);
        HEAP32[bytes >> 2] = at;
        HEAP32[size >> 2] = content.length;
        return 0;
      } catch (error) {
        return -1;
      }
    });
  },
});
