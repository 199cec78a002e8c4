// Pictures of the page for the GPU tests: a PNG screenshot decoded into RGB, and the coarse
// grid comparison the native GPU tests use (each cell reduced to the channel leading its
// mean colour, or grey), so a lit GPU picture and the flat software one can be held together.
import { inflateSync } from 'node:zlib';

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

export function decodePng(buffer) {
  let pos = 8, width = 0, height = 0, channels = 4;
  const data = [];
  while (pos < buffer.length) {
    const length = buffer.readUInt32BE(pos);
    const type = buffer.toString('ascii', pos + 4, pos + 8);
    const body = buffer.subarray(pos + 8, pos + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = body[9] === 6 ? 4 : 3;
    }
    if (type === 'IDAT') data.push(body);
    pos += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rgb = new Uint8Array(width * height * 3);
  let previous = new Uint8Array(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = Uint8Array.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? line[x - channels] : 0, b = previous[x], c = x >= channels ? previous[x - channels] : 0;
      const add = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter];
      line[x] = (line[x] + add) & 255;
    }
    for (let x = 0; x < width; x++)
      for (let k = 0; k < 3; k++) rgb[(y * width + x) * 3 + k] = line[x * channels + k];
    previous = line;
  }
  return { width, height, rgb };
}

function cellKinds(picture, columns, rows) {
  const kinds = [];
  for (let cy = 0; cy < rows; cy++)
    for (let cx = 0; cx < columns; cx++) {
      const sum = [0, 0, 0];
      const x0 = Math.floor(cx * picture.width / columns), x1 = Math.floor((cx + 1) * picture.width / columns);
      const y0 = Math.floor(cy * picture.height / rows), y1 = Math.floor((cy + 1) * picture.height / rows);
      for (let y = y0; y < y1; y++)
        for (let x = x0; x < x1; x++)
          for (let k = 0; k < 3; k++) sum[k] += picture.rgb[(y * picture.width + x) * 3 + k];
      const n = (x1 - x0) * (y1 - y0);
      const [r, g, b] = sum.map((s) => s / n);
      const top = Math.max(r, g, b), bottom = Math.min(r, g, b);
      kinds.push(top - bottom < 0.12 * top + 6 ? 3 : r === top ? 0 : g === top ? 1 : 2);
    }
  return kinds;
}

export function shareOfCellsAlike(a, b, columns = 32, rows = 18) {
  const ka = cellKinds(a, columns, rows), kb = cellKinds(b, columns, rows);
  return ka.filter((kind, i) => kind === kb[i]).length / ka.length;
}

// The share of pixels that are not near black: a canvas that drew nothing has none.
export function shareLit(picture) {
  let lit = 0;
  for (let i = 0; i < picture.width * picture.height; i++)
    if (picture.rgb[i * 3] + picture.rgb[i * 3 + 1] + picture.rgb[i * 3 + 2] > 60) lit++;
  return lit / (picture.width * picture.height);
}
