// In the tests the page's pictures come from the test's own folder, the test program's file
// system, so that each case writes the pictures it needs; the request still goes through the
// page's fetch as the program's does. The end-to-end runs fetch them from a real server.
(function () {
  const serverFetch = window.fetch.bind(window);
  window.fetch = async function (url, options) {
    if (typeof url !== 'string' || /^[a-z]+:|\.(js|wasm)$/i.test(url)) return serverFetch(url, options);
    try {
      const found = FS.stat(url);
      if (!FS.isFile(found.mode)) return new Response(null, {status: 403});
      return new Response(FS.readFile(url), {status: 200});
    } catch (missing) {
      return new Response(null, {status: 404});
    }
  };
})();
