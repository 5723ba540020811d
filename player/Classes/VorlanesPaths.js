// Motion-path samples as the editor computes them: 80-bit extended floating point, each operation rounded to a
// 64-bit mantissa (to nearest, ties to even), and the sums truncated. Plain doubles put about one path in eleven
// a pixel off somewhere.
(function (V) {
  'use strict';

  const Mantissa = 64n;
  const One = { m: 1n, e: 0 };

  function bitLength(n) {
    return n === 0n ? 0n : BigInt(n.toString(2).length);
  }

  /** m × 2^e rounded to an extended value. */
  function round(m, e) {
    if (m === 0n) return { m: 0n, e: 0 };
    const negative = m < 0n;
    let magnitude = negative ? -m : m;
    const excess = bitLength(magnitude) - Mantissa;
    if (excess > 0n) {
      const rest = magnitude & ((1n << excess) - 1n);
      const half = 1n << (excess - 1n);
      magnitude >>= excess;
      if (rest > half || (rest === half && (magnitude & 1n) === 1n)) magnitude += 1n;
      e += Number(excess);
    }
    return { m: negative ? -magnitude : magnitude, e };
  }

  function mul(a, b) {
    return round(a.m * b.m, a.e + b.e);
  }

  function add(a, b) {
    const e = Math.min(a.e, b.e);
    return round((a.m << BigInt(a.e - e)) + (b.m << BigInt(b.e - e)), e);
  }

  function sub(a, b) {
    return add(a, { m: -b.m, e: b.e });
  }

  function fromInt(n) {
    return round(BigInt(n), 0);
  }

  /** Toward zero. */
  function trunc(a) {
    if (a.e >= 0) return Number(a.m << BigInt(a.e));
    const magnitude = (a.m < 0n ? -a.m : a.m) >> BigInt(-a.e);
    return Number(a.m < 0n ? -magnitude : magnitude);
  }

  /** 1/n to nearest, for a small n > 0. */
  function reciprocal(n) {
    const shift = 130n;
    const d = BigInt(n);
    const q = (1n << shift) / d;
    const r = (1n << shift) % d;
    // Far more bits than 64: a remainder only has to keep a quotient that looks like a tie from being one.
    return round(q * 2n + (r === 0n ? 0n : 1n), -Number(shift) - 1);
  }

  const StepsPerSegment = 12;
  const SubPixels = 256;

  const Basis = (() => {
    const step = reciprocal(StepsPerSegment);
    const two = fromInt(2);
    const rows = [];
    for (let row = 0; row <= StepsPerSegment; ++row) {
      const t = mul(fromInt(row), step);
      const rest = sub(One, t);
      rows.push([mul(rest, rest), mul(mul(t, rest), two), mul(t, t)]);
    }
    return rows;
  })();

  /** Stage coordinates are 16 bits wide and wrap around. */
  function wrap16(n) {
    return ((((n + 0x8000) % 0x10000) + 0x10000) % 0x10000) - 0x8000;
  }

  function weightedSum(weights, a, b, c) {
    let sum = { m: 0n, e: 0 };
    sum = add(sum, mul(weights[0], fromInt(a)));
    sum = add(sum, mul(weights[1], fromInt(b)));
    sum = add(sum, mul(weights[2], fromInt(c)));
    return wrap16(trunc(sum));
  }

  /** Twelve samples per quadratic segment and the end point; none without a whole segment. */
  function samplePath(points) {
    const samples = [];
    for (let first = 0; first + 2 < points.length; first += 2) {
      const [p0, p1, p2] = [points[first], points[first + 1], points[first + 2]];
      for (let row = first === 0 ? 0 : 1; row <= StepsPerSegment; ++row) {
        const weights = Basis[row];
        samples.push([weightedSum(weights, p0[0], p1[0], p2[0]), weightedSum(weights, p0[1], p1[1], p2[1])]);
      }
    }
    return samples;
  }

  /** Whole pixels, truncated. */
  function pointDistance(p, q) {
    const dx = p[0] - q[0];
    const dy = p[1] - q[1];
    return Math.trunc(Math.sqrt(dx * dx + dy * dy));
  }

  /** From the first sample to each, in sub-pixels. Doubles give the same truncated roots as the editor here. */
  function pathLengths(samples) {
    const lengths = [];
    let length = 0;
    for (let i = 0; i < samples.length; ++i) {
      if (i > 0) {
        const dx = samples[i][0] - samples[i - 1][0];
        const dy = samples[i][1] - samples[i - 1][1];
        length += Math.trunc(Math.sqrt(dx * dx + dy * dy) * SubPixels);
      }
      lengths.push(length);
    }
    return lengths;
  }

  /** Integer division toward zero; exact for the magnitudes of play. */
  function idiv(a, b) {
    return Math.trunc(a / b);
  }

  /** The point `distance` sub-pixels from `from` on the way to `to`, truncated toward `from`. */
  function stepToward(from, to, distance) {
    const length = pointDistance(from, to);
    if (length === 0) return [from[0], from[1]];
    const part = (delta) => idiv(idiv(delta * distance, length), SubPixels);
    return [from[0] + part(to[0] - from[0]), from[1] + part(to[1] - from[1])];
  }

  V.Extended = { round, mul, add, sub, fromInt, trunc, reciprocal, Basis };
  V.StepsPerSegment = StepsPerSegment;
  V.SubPixels = SubPixels;
  V.samplePath = samplePath;
  V.pathLengths = pathLengths;
  V.stepToward = stepToward;
  V.idiv = idiv;
  V.wrap16 = wrap16;
})((globalThis.Vorlanes = globalThis.Vorlanes || {}));
