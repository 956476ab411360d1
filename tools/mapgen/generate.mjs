// Generates Skyvane's world-map picture (resources/Skyvane.bmp).
//
// Usage: node generate.mjs OUTPUT.bmp [--preview PREVIEW.png] [--scale N]
//
// The picture is 550 x 500 pixels, 24-bit uncompressed BMP, bottom-up rows.
// It is pure greyscale (R = G = B everywhere): white background, a 30-degree
// graticule, antialiased coastlines from Natural Earth (via world-atlas), and
// a small embedded bitmap font for the longitude/latitude labels.
//
// Map geometry (x = column from the left, y = row from the top, both 0-based,
// a pixel's centre sits on its integer coordinate):
//   longitude L, degrees positive WEST:  x = 264 - L * 264/180
//   latitude  B, degrees positive north: y = 256 - B * 168/90
// so 180W is column 0, 0 is column 264, 180E is column 528; 90N is row 88,
// the equator row 256, 90S row 424. The application draws on top of this
// picture with the same transform, so these numbers must not drift.
//
// After writing, the file is read back and checked (size, header fields,
// greyscale, graticule positions, blank area below the map); the script
// exits non-zero if anything is off.

import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';
import { mesh } from 'topojson-client';

const require = createRequire(import.meta.url);

// ---------------------------------------------------------------------------
// Picture layout

const WIDTH = 550;
const HEIGHT = 500;

const X0 = 264;              // column of longitude 0
const PX_PER_DEG_X = 264 / 180;
const Y0 = 256;              // row of the equator
const PX_PER_DEG_Y = 168 / 90;

const MAP_LEFT = 0;          // column of 180W
const MAP_RIGHT = 528;       // column of 180E
const MAP_TOP = 88;          // row of 90N
const MAP_BOTTOM = 424;      // row of 90S

const GRID_STEP_DEG = 30;

// Grey levels (0 = black, 255 = white). Coastlines are the darkest map
// feature so they stay readable where they cross the graticule; the
// graticule is a mid-light grey so it recedes behind whatever the
// application plots over the map.
const WHITE = 255;
const COAST_GREY = 72;       // fully covered coastline pixel; partial coverage blends toward white
const GRID_GREY = 184;
const TEXT_GREY = 0;
const TOP_RULE_GREY = 64;    // the line along row 0

// Label placement. The application lays its own legend over rows ~8..24,
// columns ~24..270, so map labels stay low in the top margin.
const HEMI_LABEL_TOP = 57;   // W / E, drawn at double size: rows 57..70
const LON_LABEL_TOP = 75;    // meridian numbers, rows 75..81, clear of the 90N label (85..91)
const LAT_LABEL_LEFT = 532;  // latitude labels right of column 528

// Natural Earth land at 1:110m: at ~1.5-1.9 px per degree the 1:50m set
// only adds sub-pixel islands and jagged clutter along coasts.
const LAND_FILE = 'world-atlas/land-110m.json';

// ---------------------------------------------------------------------------
// Projection

function lonWestToX(lonWest) {
  return X0 - lonWest * PX_PER_DEG_X;
}

function latToY(lat) {
  return Y0 - lat * PX_PER_DEG_Y;
}

// Geographic longitude (east positive, as stored in Natural Earth).
function lonEastToX(lonEast) {
  return lonWestToX(-lonEast);
}

// ---------------------------------------------------------------------------
// Greyscale canvas. Drawing keeps the darker of old and new value, so the
// order of layers does not matter and overlaps never lighten anything.

const canvas = new Uint8Array(WIDTH * HEIGHT).fill(WHITE);

function darken(x, y, grey) {
  if (x < 0 || x >= WIDTH || y < 0 || y >= HEIGHT) return;
  const i = y * WIDTH + x;
  if (grey < canvas[i]) canvas[i] = grey;
}

// ---------------------------------------------------------------------------
// Coastlines
//
// Each segment is drawn as a 1-pixel-wide line: a pixel whose centre lies at
// distance d from the segment gets coverage max(0, 1 - d), which is the area
// a unit-width line covers of a unit pixel for axis-aligned lines and a close
// approximation otherwise. Coverage from different segments is combined with
// max() so joints and crossings don't turn into dark blobs.

const coverage = new Float64Array(WIDTH * HEIGHT);

function strokeSegment(ax, ay, bx, by) {
  const minX = Math.max(MAP_LEFT, Math.floor(Math.min(ax, bx)) - 1);
  const maxX = Math.min(MAP_RIGHT, Math.ceil(Math.max(ax, bx)) + 1);
  const minY = Math.max(MAP_TOP, Math.floor(Math.min(ay, by)) - 1);
  const maxY = Math.min(MAP_BOTTOM, Math.ceil(Math.max(ay, by)) + 1);
  const dx = bx - ax;
  const dy = by - ay;
  const len2 = dx * dx + dy * dy;
  for (let y = minY; y <= maxY; y++) {
    for (let x = minX; x <= maxX; x++) {
      let t = len2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / len2 : 0;
      if (t < 0) t = 0; else if (t > 1) t = 1;
      const ex = ax + t * dx - x;
      const ey = ay + t * dy - y;
      const c = 1 - Math.sqrt(ex * ex + ey * ey);
      const i = y * WIDTH + x;
      if (c > coverage[i]) coverage[i] = c;
    }
  }
}

// The land polygons are cut at the antimeridian and (at 1:50m) Antarctica is
// closed along the bottom edge of the plate carree; those cuts are not
// coastline. Called with b's longitude already unwrapped next to a's.
function isArtificialEdge(a, b) {
  if (Math.abs(a[0]) >= 179.999 && Math.abs(b[0]) >= 179.999) return true; // runs along 180
  if (a[1] <= -89.99 && b[1] <= -89.99) return true;                       // runs along the pole
  return false;
}

function drawCoastlines() {
  const topology = require(LAND_FILE);
  const coast = mesh(topology, topology.objects.land);
  let segments = 0;
  for (const line of coast.coordinates) {
    for (let k = 1; k < line.length; k++) {
      const a = line[k - 1];
      // A segment that jumps across the antimeridian (179E -> 180W) really
      // is short: unwrap b next to a. Every segment is then also drawn one
      // turn east and west, so whatever reaches past one edge of the map
      // shows at the other, and columns 0 and 528 (both 180) agree.
      let bLon = line[k][0];
      if (bLon - a[0] > 180) bLon -= 360;
      else if (a[0] - bLon > 180) bLon += 360;
      const b = [bLon, line[k][1]];
      if (isArtificialEdge(a, b)) continue;
      for (const turn of [-360, 0, 360]) {
        strokeSegment(lonEastToX(a[0] + turn), latToY(a[1]), lonEastToX(b[0] + turn), latToY(b[1]));
      }
      segments++;
    }
  }
  for (let i = 0; i < coverage.length; i++) {
    const c = coverage[i];
    if (c <= 0) continue;
    const grey = Math.round(WHITE - Math.min(c, 1) * (WHITE - COAST_GREY));
    const x = i % WIDTH;
    darken(x, (i - x) / WIDTH, grey);
  }
  return segments;
}

// ---------------------------------------------------------------------------
// Graticule: meridians and parallels every 30 degrees, exactly on pixel
// columns/rows (30 degrees = 44 columns = 56 rows).

const MERIDIAN_COLUMNS = [];
for (let lonWest = 180; lonWest >= -180; lonWest -= GRID_STEP_DEG) {
  MERIDIAN_COLUMNS.push({ lonWest, x: Math.round(lonWestToX(lonWest)) });
}
const PARALLEL_ROWS = [];
for (let lat = 90; lat >= -90; lat -= GRID_STEP_DEG) {
  PARALLEL_ROWS.push({ lat, y: Math.round(latToY(lat)) });
}

function drawGraticule() {
  for (const { x } of MERIDIAN_COLUMNS) {
    for (let y = MAP_TOP; y <= MAP_BOTTOM; y++) darken(x, y, GRID_GREY);
  }
  for (const { y } of PARALLEL_ROWS) {
    for (let x = MAP_LEFT; x <= MAP_RIGHT; x++) darken(x, y, GRID_GREY);
  }
}

// ---------------------------------------------------------------------------
// 5 x 7 bitmap font, one string per row, '#' = ink. One blank column is
// left between glyphs.

const GLYPH_W = 5;
const GLYPH_H = 7;
const GLYPH_GAP = 1;

const FONT = {
  '0': ['.###.', '#...#', '#...#', '#...#', '#...#', '#...#', '.###.'],
  '1': ['..#..', '.##..', '..#..', '..#..', '..#..', '..#..', '.###.'],
  '2': ['.###.', '#...#', '....#', '...#.', '..#..', '.#...', '#####'],
  '3': ['#####', '...#.', '..#..', '...#.', '....#', '#...#', '.###.'],
  '4': ['...#.', '..##.', '.#.#.', '#..#.', '#####', '...#.', '...#.'],
  '5': ['#####', '#....', '####.', '....#', '....#', '#...#', '.###.'],
  '6': ['..##.', '.#...', '#....', '####.', '#...#', '#...#', '.###.'],
  '7': ['#####', '....#', '...#.', '..#..', '.#...', '.#...', '.#...'],
  '8': ['.###.', '#...#', '#...#', '.###.', '#...#', '#...#', '.###.'],
  '9': ['.###.', '#...#', '#...#', '.####', '....#', '...#.', '.##..'],
  'N': ['#...#', '#...#', '##..#', '#.#.#', '#..##', '#...#', '#...#'],
  'S': ['.###.', '#...#', '#....', '.###.', '....#', '#...#', '.###.'],
  'E': ['#####', '#....', '#....', '####.', '#....', '#....', '#####'],
  'W': ['#...#', '#...#', '#...#', '#.#.#', '#.#.#', '##.##', '#...#'],
};

function textWidth(text, scale = 1) {
  return (text.length * (GLYPH_W + GLYPH_GAP) - GLYPH_GAP) * scale;
}

function drawText(text, left, top, scale = 1) {
  let x0 = left;
  for (const ch of text) {
    const glyph = FONT[ch];
    if (!glyph) throw new Error(`no glyph for ${JSON.stringify(ch)}`);
    for (let r = 0; r < GLYPH_H; r++) {
      for (let c = 0; c < GLYPH_W; c++) {
        if (glyph[r][c] !== '#') continue;
        for (let sy = 0; sy < scale; sy++) {
          for (let sx = 0; sx < scale; sx++) {
            darken(x0 + c * scale + sx, top + r * scale + sy, TEXT_GREY);
          }
        }
      }
    }
    x0 += (GLYPH_W + GLYPH_GAP) * scale;
  }
}

// Left edge for text centred on column cx, kept inside the picture (the
// "180" over column 0 cannot be centred there and starts at column 0).
function centredLeft(text, cx, scale = 1) {
  const w = textWidth(text, scale);
  const left = cx - Math.floor((w - 1) / 2);
  return Math.min(Math.max(left, 0), WIDTH - w);
}

function drawLabels() {
  // Hemisphere letters over the middle of each half of the map.
  const westCentre = Math.round(lonWestToX(90));
  const eastCentre = Math.round(lonWestToX(-90));
  drawText('W', centredLeft('W', westCentre, 2), HEMI_LABEL_TOP, 2);
  drawText('E', centredLeft('E', eastCentre, 2), HEMI_LABEL_TOP, 2);

  // Longitude of each meridian, without sign: the W / E above says which.
  for (const { lonWest, x } of MERIDIAN_COLUMNS) {
    const text = String(Math.abs(lonWest));
    drawText(text, centredLeft(text, x), LON_LABEL_TOP);
  }

  // Latitude of each parallel at its right end, centred on the row.
  for (const { lat, y } of PARALLEL_ROWS) {
    const text = lat === 0 ? '0' : `${Math.abs(lat)}${lat > 0 ? 'N' : 'S'}`;
    drawText(text, LAT_LABEL_LEFT, y - Math.floor(GLYPH_H / 2));
  }
}

function drawTopRule() {
  for (let x = 0; x < WIDTH; x++) darken(x, 0, TOP_RULE_GREY);
}

// ---------------------------------------------------------------------------
// BMP encoding: BITMAPFILEHEADER + BITMAPINFOHEADER, 24 bpp, BI_RGB,
// bottom-up rows of B,G,R padded to a multiple of 4 bytes.

const BMP_HEADER_SIZE = 14 + 40;
const BMP_ROW_BYTES = Math.ceil((WIDTH * 3) / 4) * 4;   // 1652
const BMP_IMAGE_BYTES = BMP_ROW_BYTES * HEIGHT;         // 826000
const BMP_FILE_BYTES = BMP_HEADER_SIZE + BMP_IMAGE_BYTES; // 826054
const PX_PER_METRE = 3780;                               // 96 dpi

function encodeBmp(grey) {
  const buf = Buffer.alloc(BMP_FILE_BYTES);
  buf.write('BM', 0, 'ascii');
  buf.writeUInt32LE(BMP_FILE_BYTES, 2);
  buf.writeUInt16LE(0, 6);
  buf.writeUInt16LE(0, 8);
  buf.writeUInt32LE(BMP_HEADER_SIZE, 10);   // offset of pixel data
  buf.writeUInt32LE(40, 14);                // BITMAPINFOHEADER size
  buf.writeInt32LE(WIDTH, 18);
  buf.writeInt32LE(HEIGHT, 22);             // positive: bottom-up
  buf.writeUInt16LE(1, 26);                 // planes
  buf.writeUInt16LE(24, 28);                // bits per pixel
  buf.writeUInt32LE(0, 30);                 // BI_RGB
  buf.writeUInt32LE(BMP_IMAGE_BYTES, 34);
  buf.writeInt32LE(PX_PER_METRE, 38);
  buf.writeInt32LE(PX_PER_METRE, 42);
  buf.writeUInt32LE(0, 46);                 // colours used
  buf.writeUInt32LE(0, 50);                 // important colours
  for (let y = 0; y < HEIGHT; y++) {
    const rowStart = BMP_HEADER_SIZE + (HEIGHT - 1 - y) * BMP_ROW_BYTES;
    for (let x = 0; x < WIDTH; x++) {
      const g = grey[y * WIDTH + x];
      const o = rowStart + x * 3;
      buf[o] = g;
      buf[o + 1] = g;
      buf[o + 2] = g;
    }
  }
  return buf;
}

// Reads a pixel (row y from the top) of a BMP written by encodeBmp, as [r,g,b].
function bmpPixel(buf, x, y) {
  const o = BMP_HEADER_SIZE + (HEIGHT - 1 - y) * BMP_ROW_BYTES + x * 3;
  return [buf[o + 2], buf[o + 1], buf[o]];
}

// ---------------------------------------------------------------------------
// PNG preview (8-bit greyscale), optionally enlarged by pixel replication.

const CRC_TABLE = (() => {
  const t = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    t[n] = c >>> 0;
  }
  return t;
})();

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function pngChunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'ascii');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

function encodePng(grey, scale) {
  const w = WIDTH * scale;
  const h = HEIGHT * scale;
  const raw = Buffer.alloc((w + 1) * h);
  for (let y = 0; y < h; y++) {
    raw[y * (w + 1)] = 0;   // filter: none
    for (let x = 0; x < w; x++) {
      raw[y * (w + 1) + 1 + x] = grey[Math.floor(y / scale) * WIDTH + Math.floor(x / scale)];
    }
  }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(w, 0);
  ihdr.writeUInt32BE(h, 4);
  ihdr[8] = 8;    // bit depth
  ihdr[9] = 0;    // colour type: greyscale
  ihdr[10] = 0;
  ihdr[11] = 0;
  ihdr[12] = 0;
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    pngChunk('IHDR', ihdr),
    pngChunk('IDAT', zlib.deflateSync(raw, { level: 9 })),
    pngChunk('IEND', Buffer.alloc(0)),
  ]);
}

// ---------------------------------------------------------------------------
// Read-back check of the written file.

function verify(file) {
  const buf = fs.readFileSync(file);
  const problems = [];
  const expect = (what, got, want) => {
    if (got !== want) problems.push(`${what}: ${got}, expected ${want}`);
  };
  expect('file size', buf.length, BMP_FILE_BYTES);
  if (buf.length !== BMP_FILE_BYTES) return problems;
  expect('signature', buf.toString('ascii', 0, 2), 'BM');
  expect('bfSize', buf.readUInt32LE(2), BMP_FILE_BYTES);
  expect('bfOffBits', buf.readUInt32LE(10), 54);
  expect('biSize', buf.readUInt32LE(14), 40);
  expect('biWidth', buf.readInt32LE(18), 550);
  expect('biHeight', buf.readInt32LE(22), 500);
  expect('biPlanes', buf.readUInt16LE(26), 1);
  expect('biBitCount', buf.readUInt16LE(28), 24);
  expect('biCompression', buf.readUInt32LE(30), 0);
  expect('biSizeImage', buf.readUInt32LE(34), 826000);
  expect('biXPelsPerMeter', buf.readInt32LE(38), 3780);
  expect('biYPelsPerMeter', buf.readInt32LE(42), 3780);

  // Every pixel grey, row padding zero.
  for (let y = 0; y < HEIGHT; y++) {
    for (let x = 0; x < WIDTH; x++) {
      const [r, g, b] = bmpPixel(buf, x, y);
      if (r !== g || g !== b) { problems.push(`pixel (${x},${y}) not grey: ${r},${g},${b}`); break; }
    }
    const padStart = BMP_HEADER_SIZE + y * BMP_ROW_BYTES + WIDTH * 3;
    for (let p = padStart; p < BMP_HEADER_SIZE + (y + 1) * BMP_ROW_BYTES; p++) {
      if (buf[p] !== 0) problems.push(`row padding byte ${p} is ${buf[p]}`);
    }
  }

  // Graticule lines at the fixed columns and rows, at graticule grey or
  // darker (a coastline may cross them).
  const cols = [0, 44, 88, 132, 176, 220, 264, 308, 352, 396, 440, 484, 528];
  const rows = [88, 144, 200, 256, 312, 368, 424];
  expect('meridian columns', MERIDIAN_COLUMNS.map((m) => m.x).join(','), cols.join(','));
  expect('parallel rows', PARALLEL_ROWS.map((p) => p.y).join(','), rows.join(','));
  for (const x of cols) {
    for (let y = MAP_TOP; y <= MAP_BOTTOM; y++) {
      const v = bmpPixel(buf, x, y)[0];
      if (v > GRID_GREY) { problems.push(`meridian pixel (${x},${y}) = ${v}`); break; }
    }
  }
  for (const y of rows) {
    for (let x = MAP_LEFT; x <= MAP_RIGHT; x++) {
      const v = bmpPixel(buf, x, y)[0];
      if (v > GRID_GREY) { problems.push(`parallel pixel (${x},${y}) = ${v}`); break; }
    }
  }
  // Just off a meridian, away from coasts and labels: background white.
  expect('pixel (1,120)', bmpPixel(buf, 1, 120)[0], WHITE);

  // Top rule.
  for (let x = 0; x < WIDTH; x++) {
    if (bmpPixel(buf, x, 0)[0] !== TOP_RULE_GREY) { problems.push(`top rule pixel ${x}`); break; }
  }
  // The application's legend area stays clear of map content.
  for (let y = 1; y < 56; y++) {
    for (let x = 0; x < WIDTH; x++) {
      if (bmpPixel(buf, x, y)[0] !== WHITE) { problems.push(`top margin pixel (${x},${y}) not white`); y = 56; break; }
    }
  }
  // Below the map only the "90S" label (columns >= 530, a few rows) may ink.
  for (let y = MAP_BOTTOM + 1; y < HEIGHT; y++) {
    for (let x = 0; x < WIDTH; x++) {
      const v = bmpPixel(buf, x, y)[0];
      const inLabel = x >= 530 && y <= MAP_BOTTOM + 4;
      if (v !== WHITE && !inLabel) { problems.push(`pixel (${x},${y}) below the map = ${v}`); y = HEIGHT; break; }
    }
  }
  return problems;
}

// ---------------------------------------------------------------------------

function main(argv) {
  const args = argv.slice(2);
  let output = null;
  let preview = null;
  let previewScale = 2;
  for (let i = 0; i < args.length; i++) {
    if (args[i] === '--preview') preview = args[++i];
    else if (args[i] === '--scale') previewScale = Number(args[++i]);
    else if (!output) output = args[i];
    else throw new Error(`unexpected argument ${args[i]}`);
  }
  if (!output || (preview !== null && !preview) || !(previewScale >= 1)) {
    console.error('usage: node generate.mjs OUTPUT.bmp [--preview PREVIEW.png] [--scale N]');
    process.exit(2);
  }

  drawGraticule();
  const segments = drawCoastlines();
  drawLabels();
  drawTopRule();

  fs.mkdirSync(path.dirname(path.resolve(output)), { recursive: true });
  fs.writeFileSync(output, encodeBmp(canvas));
  if (preview) fs.writeFileSync(preview, encodePng(canvas, Math.floor(previewScale)));

  const problems = verify(output);
  if (problems.length) {
    for (const p of problems) console.error(`check failed: ${p}`);
    process.exit(1);
  }
  console.log(`wrote ${output} (${BMP_FILE_BYTES} bytes, ${segments} coastline segments)`);
  if (preview) console.log(`wrote preview ${preview}`);
}

main(process.argv);
