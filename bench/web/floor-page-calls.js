// The floor page's two calls: the program's pixels onto the canvas, converted as the toolkit's
// page converts them, and the window shown.
mergeInto(LibraryManager.library, {
  floor_paint: function(pixels, width, height) {
    const image = new ImageData(width, height);
    const words = HEAPU32.subarray(pixels >> 2, (pixels >> 2) + width * height);
    const bytes = image.data;
    for (let i = 0, at = 0; i < words.length; ++i, at += 4) {
      const word = words[i];
      bytes[at] = (word >>> 16) & 0xff;
      bytes[at + 1] = (word >>> 8) & 0xff;
      bytes[at + 2] = word & 0xff;
      bytes[at + 3] = 0xff;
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
