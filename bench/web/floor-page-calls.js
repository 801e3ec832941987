// The floor page's two calls: the program's pixels onto the canvas, copied as the toolkit's
// page copies them, and the window shown.
mergeInto(LibraryManager.library, {
  floor_paint: function(rgba, width, height) {
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    const image = new ImageData(bytes.slice(), width, height);
    const canvas = document.getElementById('table');
    canvas.width = width;
    canvas.height = height;
    canvas.getContext('2d').putImageData(image, 0, 0);
  },
  floor_show: function() {
    document.getElementById('window').hidden = false;
  },
});
