// Pictures of the page for the GPU tests (as page_driver's readPng gives them): the coarse
// grid comparison the native GPU tests use (each cell reduced to the channel leading its
// mean colour, or grey), so a lit GPU picture and the flat software one can be held together.

function cellKinds(picture, columns, rows) {
  const kinds = [];
  for (let cy = 0; cy < rows; cy++)
    for (let cx = 0; cx < columns; cx++) {
      const sum = [0, 0, 0];
      const x0 = Math.floor(cx * picture.width / columns), x1 = Math.floor((cx + 1) * picture.width / columns);
      const y0 = Math.floor(cy * picture.height / rows), y1 = Math.floor((cy + 1) * picture.height / rows);
      for (let y = y0; y < y1; y++)
        for (let x = x0; x < x1; x++) {
          const pixel = picture.at(x, y);
          for (let k = 0; k < 3; k++) sum[k] += pixel[k];
        }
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
  for (let y = 0; y < picture.height; y++)
    for (let x = 0; x < picture.width; x++) {
      const [r, g, b] = picture.at(x, y);
      if (r + g + b > 60) lit++;
    }
  return lit / (picture.width * picture.height);
}
