// Pictures on the page: each picture control is a canvas showing the program's own pixels,
// enlarged to the window's scale and the screen's pixel ratio without smoothing. Text for
// the pictures is drawn by the browser in the window font and made unsmoothed, as a screen font
// of the desktop is: every pixel is either ink or background.
mergeInto(LibraryManager.library, {
  $TkPixels: {
    WindowFont: '11px "MS Sans Serif", "Microsoft Sans Serif", "DejaVu Sans", sans-serif',
    scratch: null,
    context: function(width, height) {
      if (!TkPixels.scratch) TkPixels.scratch = document.createElement('canvas');
      const canvas = TkPixels.scratch;
      if (canvas.width < width) canvas.width = width;
      if (canvas.height < height) canvas.height = height;
      return canvas.getContext('2d', {willReadFrequently: true});
    },
    // The canvas covers the control, one canvas pixel a pixel of the program's: the window's
    // scale and the screen's pixel ratio enlarge it nearest-neighbour (image-rendering:
    // pixelated), so that a window scaled anew needs no redraw. The picture stands at its own
    // size in the canvas's top left corner, and what it does not cover shows what lies beneath.
    // A refresh draws on a canvas many times before the page next shows a frame: each canvas
    // is painted once, with its last pixels, when the program gives the page back (a
    // microtask, run as it waits or as its handler ends), or when the page sizes it sooner.
    // The pixels stay in the program's memory, in a buffer of the control's own, until the
    // program paints it anew; a canvas sized anew is drawn again from them.
    pending: null,
    shown: null,
    paint: function(canvas, rgba, width, height) {
      if (!TkPixels.pending) TkPixels.pending = new Map();
      if (TkPixels.pending.size === 0) queueMicrotask(TkPixels.paintPending);
      TkPixels.pending.set(canvas, {rgba, width, height});
    },
    paintPending: function() {
      for (const canvas of [...TkPixels.pending.keys()]) TkPixels.show(canvas);
    },
    // A control that is gone leaves its pixels unread: their buffer went with it.
    forget: function(canvas) {
      if (TkPixels.pending) TkPixels.pending.delete(canvas);
      if (TkPixels.shown) TkPixels.shown.delete(canvas);
    },
    // The canvas at the control's size with the pixels the program last handed for it. A view
    // of the program's memory is made anew each time, as the memory may have moved as it grew.
    show: function(canvas) {
      if (!TkPixels.shown) TkPixels.shown = new Map();
      const pending = TkPixels.pending && TkPixels.pending.get(canvas);
      if (pending) TkPixels.pending.delete(canvas);
      const last = TkPixels.shown.get(canvas);
      const picture = pending || last;
      const wide = Math.max(1, parseInt(canvas.style.width, 10) || 0);
      const high = Math.max(1, parseInt(canvas.style.height, 10) || 0);
      const sized = canvas.width !== wide || canvas.height !== high;
      if (sized) {
        canvas.width = wide;
        canvas.height = high;
      }
      if (!pending && !sized) return;
      const hasPixels = picture && picture.width > 0 && picture.height > 0;
      if (hasPixels) TkPixels.shown.set(canvas, picture);
      else TkPixels.shown.delete(canvas);
      // A canvas sized anew is clear; one that shows nothing yet needs no context to stay so.
      if (!hasPixels && (sized || !last)) return;
      const context = canvas.getContext('2d');
      if (!sized && last) context.clearRect(0, 0, canvas.width, canvas.height);
      if (!hasPixels) return;
      const bytes = new Uint8ClampedArray(HEAPU8.buffer, picture.rgba,
                                          picture.width * picture.height * 4);
      context.putImageData(new ImageData(bytes, picture.width, picture.height), 0, 0);
    },
    extent: function(text) {
      const context = TkPixels.context(1, 1);
      context.font = TkPixels.WindowFont;
      const metrics = context.measureText(text);
      const height = Math.ceil(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent);
      return {width: Math.ceil(metrics.width), height, ascent: Math.ceil(metrics.fontBoundingBoxAscent)};
    },
  },

  tk_paint__deps: ['$TkPage', '$TkPixels'],
  tk_paint: function(handle, rgba, width, height) {
    const canvas = TkPage.element(handle);
    if (canvas) TkPixels.paint(canvas, rgba, width, height);
  },

  tk_text_extent__deps: ['$TkPixels'],
  tk_text_extent: function(text, out) {
    const extent = TkPixels.extent(UTF8ToString(text));
    HEAP32[out >> 2] = extent.width;
    HEAP32[(out >> 2) + 1] = extent.height;
  },

  // Writes the text into the program's pixels at (x, y) on a background of its own size.
  tk_render_text__deps: ['$TkPixels'],
  tk_render_text: function(pixels, width, height, x, y, text, background, ink) {
    const shown = UTF8ToString(text);
    const extent = TkPixels.extent(shown);
    if (extent.width <= 0 || extent.height <= 0) return;
    const context = TkPixels.context(extent.width, extent.height);
    context.clearRect(0, 0, extent.width, extent.height);
    context.font = TkPixels.WindowFont;
    context.fillStyle = '#000';
    context.textBaseline = 'alphabetic';
    context.fillText(shown, 0, extent.ascent);
    const drawn = context.getImageData(0, 0, extent.width, extent.height).data;
    const words = HEAPU32.subarray(pixels >> 2, (pixels >> 2) + width * height);
    const backgroundPixel = (0xff000000 | background) >>> 0;
    const inkPixel = (0xff000000 | ink) >>> 0;
    for (let row = 0; row < extent.height; ++row) {
      const targetRow = y + row;
      if (targetRow < 0 || targetRow >= height) continue;
      for (let column = 0; column < extent.width; ++column) {
        const targetColumn = x + column;
        if (targetColumn < 0 || targetColumn >= width) continue;
        const alpha = drawn[(row * extent.width + column) * 4 + 3];
        words[targetRow * width + targetColumn] = alpha >= 128 ? inkPixel : backgroundPixel;
      }
    }
  },
});
