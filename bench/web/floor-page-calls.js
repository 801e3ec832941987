// The floor page's two calls: the program's pixels onto the canvas, converted as the toolkit's
// page converts them, and the window shown.
mergeInto(LibraryManager.library, {
  floor_paint: function(pixels, width, height) {
    const image = new ImageData(width, height);
    const words = HEAPU32.subarray(pixels >> 2, (pixels >> 2) + width * height);
    const shown = new Uint32Array(image.data.buffer);
    for (let i = 0; i < words.length; ++i) {
      const word = words[i];
      shown[i] = 0xff000000 | ((word & 0xff) << 16) | (word & 0xff00) | ((word >>> 16) & 0xff);
    }
    const canvas = document.getElementById('table');
    canvas.width = width;
    canvas.height = height;
    canvas.getContext('2d').putImageData(image, 0, 0);
  },
  floor_show: function() {
    document.getElementById('window').hidden = false;
  },
});
