// Writes resources/coastlines.bin, the coastlines the map draws as vectors at
// any size other than the first program's 550 x 500 (the bitmap stays there).
//
// Usage: node outline.mjs OUTPUT.bin
//
// Source: Natural Earth land at 1:110m and 1:50m (public domain), through the
// world-atlas package's TopoJSON, the same source as Skyvane.bmp's coastlines
// (generate.mjs). The cuts of the land polygons along the antimeridian and
// along the South Pole's row are not coastline and are left out, as
// generate.mjs leaves them out; a line that crosses the antimeridian is cut
// there, each piece ending on +-180 degrees.
//
// Format, little-endian:
//   8 bytes  "SKYCOAST"
//   uint32   number of levels (2: 1:110m, then 1:50m)
//   per level: uint32 number of lines; per line: uint32 number of points
//   (at least 2), then per point int16 east longitude and int16 latitude in
//   hundredths of a degree (-18000..18000, -9000..9000).
// The output is byte-for-byte reproducible.

import fs from 'node:fs';
import { createRequire } from 'node:module';
import { mesh } from 'topojson-client';

const require = createRequire(import.meta.url);
const LEVELS = ['world-atlas/land-110m.json', 'world-atlas/land-50m.json'];

function isArtificialEdge(a, b) {
  if (Math.abs(a[0]) >= 179.999 && Math.abs(b[0]) >= 179.999) return true;
  if (a[1] <= -89.99 && b[1] <= -89.99) return true;
  return false;
}

const quantise = (v) => Math.round(v * 100);

function linesOf(file) {
  const topology = require(file);
  const coast = mesh(topology, topology.objects.land);
  const out = [];
  for (const line of coast.coordinates) {
    // prev is the last point kept, within -180..180; each next point is
    // unwrapped next to it, so that a step across the antimeridian shows as
    // a longitude beyond +-180.
    let prev = line[0];
    let current = [prev];
    const flush = () => {
      if (current.length >= 2) out.push(current);
      current = [];
    };
    for (let k = 1; k < line.length; k++) {
      const b = line[k];
      let bLon = b[0];
      if (bLon - prev[0] > 180) bLon -= 360;
      else if (prev[0] - bLon > 180) bLon += 360;
      if (isArtificialEdge(prev, [bLon, b[1]])) {
        flush();
        prev = b;
        current = [prev];
        continue;
      }
      if (bLon > 180 || bLon < -180) {
        // Crosses the antimeridian: end this piece on it, begin the next
        // piece on the other side.
        const edge = bLon > 180 ? 180 : -180;
        const t = (edge - prev[0]) / (bLon - prev[0]);
        const lat = prev[1] + t * (b[1] - prev[1]);
        current.push([edge, lat]);
        flush();
        current = [[-edge, lat], b];
        prev = b;
        continue;
      }
      prev = [bLon, b[1]];
      current.push(prev);
    }
    flush();
  }
  return out;
}

const chunks = [];
const u32 = (v) => {
  const b = Buffer.alloc(4);
  b.writeUInt32LE(v);
  chunks.push(b);
};
chunks.push(Buffer.from('SKYCOAST', 'latin1'));
u32(LEVELS.length);
for (const file of LEVELS) {
  const lines = linesOf(file);
  u32(lines.length);
  let points = 0;
  for (const line of lines) {
    u32(line.length);
    const b = Buffer.alloc(4 * line.length);
    line.forEach(([lon, lat], i) => {
      b.writeInt16LE(Math.max(-18000, Math.min(18000, quantise(lon))), 4 * i);
      b.writeInt16LE(Math.max(-9000, Math.min(9000, quantise(lat))), 4 * i + 2);
    });
    chunks.push(b);
    points += line.length;
  }
  console.log(`${file}: ${lines.length} lines, ${points} points`);
}
fs.writeFileSync(process.argv[2], Buffer.concat(chunks));
