// Serves a folder of the page on this machine only, as the tests serve it, and says where to
// open it; runs until it is stopped.
//
//   node scripts/web/serve.mjs FOLDER PORT
import { startStaticServer } from './static-server.mjs';

const [folder, port] = process.argv.slice(2);
if (!folder || !(Number(port) >= 0)) {
  console.error('usage: serve.mjs FOLDER PORT');
  process.exit(2);
}
const server = await startStaticServer(folder, undefined, Number(port));
console.log(`Quendelhof: open ${server.url} in a browser (Ctrl+C ends)`);
