// A static file server of a built site, as a plain static host serves one: every file with its
// type and Last-Modified, compressed with gzip when the browser asks for it. The caching headers
// are the ones the README asks of a host: the page (index.html) and the service worker are
// revalidated on every request, every other file carries its content's hash in its name and is
// kept a year. Tests pass their own `headers` to play a host that gets this wrong, and read
// `requests` to see what the browser asked for.
//   node web/server.mjs [SITE] [PORT]    serves SITE (build-web/site) on 127.0.0.1:PORT (8080)
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};
// Archives are zip files: compressing them again gains nothing.
const COMPRESSIBLE = new Set(['.html', '.js', '.wasm', '.json', '.webmanifest']);

export function recommendedHeaders(path) {
  const revalidated = path === '/' || path.endsWith('/index.html') || path.endsWith('/sw.js');
  return { 'cache-control': revalidated ? 'no-cache' : 'public, max-age=31536000, immutable' };
}

const packed = new Map();  // file and time -> its gzip, made once
function gzipOnce(file, info, body) {
  const key = `${file}:${info.mtimeMs}`;
  if (!packed.has(key)) packed.set(key, gzipSync(body, { level: 9 }));
  return packed.get(key);
}

export async function serveSite(root, { port = 0, headers = recommendedHeaders, gzip = true } = {}) {
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://x');
    server.requests.push(url.pathname);
    if (server.offline) return request.socket.destroy();
    const path = normalize(decodeURIComponent(url.pathname)).replace(/^(\.\.[/\\])+/, '');
    let file = join(server.root, path);
    try {
      let info = await stat(file);
      if (info.isDirectory()) file = join(file, 'index.html'), info = await stat(file);
      let body = await readFile(file);
      const head = { 'content-type': TYPES[extname(file)] || 'application/octet-stream',
                     'last-modified': info.mtime.toUTCString(), ...headers(url.pathname) };
      if (request.headers['if-modified-since'] && Date.parse(request.headers['if-modified-since']) >= Math.floor(info.mtimeMs / 1000) * 1000) {
        response.writeHead(304, head).end();
        return;
      }
      if (gzip && COMPRESSIBLE.has(extname(file)) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        body = gzipOnce(file, info, body);
        head['content-encoding'] = 'gzip';
        head.vary = 'Accept-Encoding';
      }
      response.writeHead(200, head);
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404).end();
    }
  });
  server.root = root;
  server.requests = [];
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  server.url = `http://127.0.0.1:${server.address().port}/`;
  return server;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const root = process.argv[2] || fileURLToPath(new URL('../build-web/site/', import.meta.url));
  const server = await serveSite(root, { port: Number(process.argv[3] || 8080) });
  console.error(`web: serving ${root} on ${server.url} (gzip; Ctrl-C stops)`);
}
