// Turns the staged files of a web build into the site: every file but the page (index.html) and
// the service worker gets its content's hash in its name, so a host may keep it a year and a
// page can only ever load files of its own build; the page and the worker name the build's files
// and its version. The icons of the home screen are rendered here from the game's icon.
//   node web/assemble.mjs STAGE SITE
// STAGE holds index.html, boot.js, sw.js, manifest.webmanifest, skewers.js, skewers.wasm,
// icon.svg, icon-192.png, icon-512.png and the package (package.txt lists its files).
import { createHash } from 'node:crypto';
import { spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';

const [stage, site] = process.argv.slice(2);
const read = (name) => readFileSync(join(stage, name));
const hash = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 10);
const files = {};  // staged name -> the site's (hashed) name

function put(name, bytes) {
  const dot = name.lastIndexOf('.');
  const hashed = dot > name.lastIndexOf('/') ? `${name.slice(0, dot)}.${hash(bytes)}${name.slice(dot)}` : `${name}.${hash(bytes)}`;
  mkdirSync(dirname(join(site, hashed)), { recursive: true });
  writeFileSync(join(site, hashed), bytes);
  files[name] = hashed;
}

function run(command, args, fine = [0]) {
  const done = spawnSync(command, args, { stdio: ['ignore', 'ignore', 'inherit'] });
  if (!fine.includes(done.status)) throw new Error(`${command} ${args.join(' ')} failed`);
}

// Home-screen icons fill their square: a system's mask (a circle, a squircle) cuts from the full
// background, so the art sits inside the middle 80 % circle (maskable) or a little larger for
// iOS, which rounds the corners only.
function fullBleedIcon(size, scale, out) {
  const svg = read('icon.svg').toString();
  const inner = svg.replace(/^\s*<svg[^>]*>/, '').replace(/<\/svg>\s*$/, '');
  const offset = 256 * (1 - scale);
  const wrapped = '<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">' +
                  '<rect width="512" height="512" fill="#2A211D"/>' +
                  `<g transform="translate(${offset} ${offset}) scale(${scale})">${inner}</g></svg>`;
  const source = join(stage, `${out}.svg`);
  writeFileSync(source, wrapped);
  run('rsvg-convert', ['--format=png', `--width=${size}`, `--height=${size}`, `--output=${join(stage, out)}`, source]);
}

rmSync(site, { recursive: true, force: true });
mkdirSync(site, { recursive: true });
fullBleedIcon(512, 0.64, 'icon-maskable-512.png');
fullBleedIcon(180, 0.84, 'apple-touch-icon-180.png');
const icons = ['icon-192.png', 'icon-512.png', 'icon-maskable-512.png', 'apple-touch-icon-180.png'];
// A palette keeps the icons at a third of their size; the art is flat colour.
for (const icon of icons) run('pngquant', ['--force', '--skip-if-larger', '--strip', '--output', join(stage, icon), '256', '--', join(stage, icon)],
                                 [0, 98, 99]);  // 98, 99: kept as it was (no smaller)
for (const icon of icons) put(`icons/${icon}`, read(icon));

let manifest = read('manifest.webmanifest').toString();
for (const icon of icons) manifest = manifest.replaceAll(`icons/${icon}`, files[`icons/${icon}`]);
put('manifest.webmanifest', Buffer.from(manifest));

const pkg = read('package.txt').toString().split('\n').filter(Boolean);
for (const name of [...pkg, 'boot.js', 'skewers.js', 'skewers.wasm']) put(name, read(name));

const urls = Object.values(files).sort();
const version = hash(Buffer.from(urls.join('\n') + read('index.html') + read('sw.js')));
const build = { version, package: pkg, files };
let page = read('index.html').toString();
for (const [name, hashed] of Object.entries(files)) page = page.replaceAll(`"${name}"`, `"${hashed}"`);
page = page.replace('/* build */ null', JSON.stringify(build));
writeFileSync(join(site, 'index.html'), page);
// The offline copy holds what the game needs to start; the icons are the browser's to fetch when
// it shows or installs the page (a home screen keeps its own copy).
const offline = ['./', ...urls.filter((url) => !url.startsWith('icons/'))];
const worker = read('sw.js').toString().replace('/* build */ null', JSON.stringify({ version, files: offline }));
writeFileSync(join(site, 'sw.js'), worker);
console.error(`web: assembled ${site} (version ${version}, ${urls.length + 2} files)`);
