// Pictures on the page: each picture control is a canvas showing the program's own pixels
// pixel for pixel, at the screen's pixel ratio without smoothing. Text for
// the pictures is drawn by the browser in the window font and made unsmoothed, as a screen font
// of the desktop is: every pixel is either ink or background.
mergeInto(LibraryManager.library, {
  $TkPixels: {
    WindowFont: '11px "MS Sans Serif", "Microsoft Sans Serif", "DejaVu Sans", sans-serif',
    scratch: null,
    // Each canvas's picture (the program's pixels) and whether it shows one; made at the first
    // picture, as the library's values are written out as text when the program is built.
    pictures: null,
    pictureOf: function(canvas) {
      if (!TkPixels.pictures) TkPixels.pictures = new WeakMap();
      let picture = TkPixels.pictures.get(canvas);
      if (!picture) {
        picture = {image: null, drawn: false, scratch: null};
        TkPixels.pictures.set(canvas, picture);
      }
      return picture;
    },
    // Device pixels per pixel of the program's picture: the screen's, times the window's scale.
    ratio: function(canvas) {
      const form = canvas && canvas.closest('.tk-form');
      const scale = form ? Number(form.dataset.scale) || 1 : 1;
      return (window.devicePixelRatio || 1) * scale;
    },
    context: function(width, height) {
      if (!TkPixels.scratch) TkPixels.scratch = document.createElement('canvas');
      const canvas = TkPixels.scratch;
      if (canvas.width < width) canvas.width = width;
      if (canvas.height < height) canvas.height = height;
      return canvas.getContext('2d', {willReadFrequently: true});
    },
    // The program hands its pixels in the page's byte order (red, green, blue, alpha); the image
    // takes a copy, as the program's memory may move when it grows.
    imageOf: function(rgba, width, height) {
      const bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
      return new ImageData(bytes.slice(), width, height);
    },
    // The canvas covers the control; the picture stands at its own size in its top left
    // corner, and what it does not cover shows what lies beneath.
    // A refresh draws on a canvas many times before the page next shows a frame: each canvas
    // is painted once, with its last pixels, when the program gives the page back (a
    // microtask, run as it waits or as its handler ends), or when the page shows it sooner.
    // The pixels stay in the program's memory until then, in a buffer of the control's own.
    pending: null,
    paint: function(canvas, rgba, width, height) {
      if (!TkPixels.pending) TkPixels.pending = new Map();
      if (TkPixels.pending.size === 0) queueMicrotask(TkPixels.paintPending);
      TkPixels.pending.set(canvas, {rgba, width, height});
    },
    paintPending: function() {
      for (const canvas of [...TkPixels.pending.keys()]) TkPixels.show(canvas);
    },
    // The canvas's picture becomes the pixels the program last handed for it.
    takePending: function(canvas) {
      const pending = TkPixels.pending && TkPixels.pending.get(canvas);
      if (!pending) return;
      TkPixels.pending.delete(canvas);
      TkPixels.pictureOf(canvas).image = pending.width > 0 && pending.height > 0 ?
          TkPixels.imageOf(pending.rgba, pending.width, pending.height) : null;
    },
    // A control that is gone leaves its pixels unread: their buffer went with it.
    forget: function(canvas) {
      if (TkPixels.pending) TkPixels.pending.delete(canvas);
    },
    // The picture at its own size, from which the canvas is scaled: one canvas of its own for
    // each picture, as one shared by all had each new picture wait until the browser had
    // finished drawing the last one (tens of milliseconds a picture, a refresh draws a dozen).
    scratchOf: function(picture, width, height) {
      if (!picture.scratch) picture.scratch = document.createElement('canvas');
      const canvas = picture.scratch;
      if (canvas.width !== width) canvas.width = width;
      if (canvas.height !== height) canvas.height = height;
      return canvas.getContext('2d', {willReadFrequently: true});
    },
    // A canvas sized anew is clear; one that was never drawn on needs no context to stay clear.
    // The pictures of a window not yet shown are drawn when it is shown, at its scale.
    show: function(canvas) {
      TkPixels.takePending(canvas);
      const form = canvas.closest('.tk-form');
      if (form && form.hidden) return;
      const ratio = TkPixels.ratio(canvas);
      const picture = TkPixels.pictureOf(canvas);
      const wide = Math.max(1, Math.round((parseInt(canvas.style.width, 10) || 0) * ratio));
      const high = Math.max(1, Math.round((parseInt(canvas.style.height, 10) || 0) * ratio));
      if (canvas.width !== wide || canvas.height !== high) {
        canvas.width = wide;
        canvas.height = high;
        picture.drawn = false;
      }
      const image = picture.image;
      if (!image && !picture.drawn) return;
      const shown = canvas.getContext('2d');
      if (picture.drawn) shown.clearRect(0, 0, canvas.width, canvas.height);
      picture.drawn = Boolean(image);
      if (!image) return;
      if (ratio === 1) {
        shown.putImageData(image, 0, 0);
        return;
      }
      // Each way as the canvas's own pixels are to the control's, which rounding makes differ a
      // little at a scale between whole device pixels.
      const across = canvas.width / (parseInt(canvas.style.width, 10) || 1);
      const down = canvas.height / (parseInt(canvas.style.height, 10) || 1);
      const scratch = TkPixels.scratchOf(picture, image.width, image.height);
      scratch.putImageData(image, 0, 0);
      shown.imageSmoothingEnabled = false;
      shown.drawImage(scratch.canvas, 0, 0, image.width, image.height, 0, 0,
                      Math.round(image.width * across), Math.round(image.height * down));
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
