// The peer side of the big-number benchmark: the same operations on the same values
// (values.json) with break_infinity.js, then one table with both sides (the best of three rounds
// each) and their ratio.
// Usage: node peer.js [results of bench_bignum as Google Benchmark JSON]
'use strict';
const fs = require('fs');
const path = require('path');

const Decimal = require(path.join(__dirname, '..', 'node_modules', 'break_infinity.js'));
const spec = JSON.parse(fs.readFileSync(process.env.BIGNUM_VALUES || path.join(__dirname, 'values.json'), 'utf8'));

let sink = 0; // keeps results alive so the JIT cannot drop the work

function measure(fn, perCall) {
  for (let i = 0; i < 20000; i++) fn(); // warm-up: let the JIT settle
  let calls = 0;
  const start = process.hrtime.bigint();
  let elapsed = 0n;
  const budget = 200000000n; // 0.2 s per round
  while (elapsed < budget) {
    for (let i = 0; i < 1000; i++) fn();
    calls += 1000;
    elapsed = process.hrtime.bigint() - start;
  }
  return (calls * perCall) / (Number(elapsed) / 1e9);
}

const peer = {};
const jobs = [];
const rowGoals = {}; // a category's own goal for an operation, where its shape sets one
for (const c of spec.categories) {
  for (const [op, goal] of Object.entries(c.goals || {})) rowGoals[op + '/' + c.name] = goal;
  const a = c.pairs.map(p => Decimal.fromMantissaExponent(p[0][0], p[0][1]));
  const b = c.pairs.map(p => Decimal.fromMantissaExponent(p[1][0], p[1][1]));
  const n = a.length;
  const power = c.power;
  const ops = {
    add: () => { for (let i = 0; i < n; i++) sink += a[i].add(b[i]).m; },
    sub: () => { for (let i = 0; i < n; i++) sink += a[i].sub(b[i]).m; },
    mul: () => { for (let i = 0; i < n; i++) sink += a[i].mul(b[i]).m; },
    div: () => { for (let i = 0; i < n; i++) sink += a[i].div(b[i]).m; },
    cmp: () => { for (let i = 0; i < n; i++) sink += a[i].lt(b[i]) ? 1 : 0; },
    pow: () => { for (let i = 0; i < n; i++) sink += a[i].pow(power).m; },
    gold: () => {
      let gold = new Decimal(0);
      for (let i = 0; i < n; i++) {
        gold = gold.add(a[i]);
        if (gold.gte(b[i])) gold = gold.sub(b[i]);
      }
      sink += gold.m;
    },
    print: () => { for (let i = 0; i < n; i++) sink += a[i].toString().length + b[i].toString().length; },
  };
  for (const [op, fn] of Object.entries(ops)) {
    const name = op + '/' + c.name;
    jobs.push({ name, fn, perCall: op === 'print' ? 2 * n : n });
    peer[name] = 0;
  }
}
// The best of three rounds, as the C++ side reports the best of its rounds; each round measures every
// operation once, so a busy moment of a shared machine spoils one round of an operation, not all three.
for (let round = 0; round < 3; round++)
  for (const job of jobs) peer[job.name] = Math.max(peer[job.name], measure(job.fn, job.perCall));

const ours = {};
if (process.argv[2]) {
  const doc = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
  for (const b of doc.benchmarks) {
    if (b.items_per_second === undefined || b.run_type === 'aggregate') continue;
    const name = b.run_name || b.name;
    ours[name] = Math.max(ours[name] || 0, b.items_per_second);
  }
}

const goals = { add: 5, mul: 5, cmp: 5, gold: 5, print: 2, sub: 1, div: 1, pow: 1 };
const fmt = x => (x === undefined ? '-' : (x / 1e6).toFixed(1) + 'M');
const rows = [['operation', 'C++ ops/s', 'peer ops/s', 'C++ / peer', 'goal', '']];
const short = [];
for (const name of Object.keys(peer)) {
  const goal = rowGoals[name] !== undefined ? rowGoals[name] : goals[name.split('/')[0]];
  const mine = ours[name];
  const ratio = mine === undefined ? undefined : mine / peer[name];
  const missed = ratio !== undefined && goal && ratio < goal;
  if (missed) short.push(name);
  rows.push([name, fmt(mine), fmt(peer[name]), ratio === undefined ? '-' : ratio.toFixed(1) + 'x',
             goal ? '>= ' + goal + 'x' : '', missed ? 'short' : '']);
}
const widths = rows[0].map((_, i) => Math.max(...rows.map(r => r[i].length)));
console.log('\nBig numbers: this game (C++) against break_infinity.js ' +
            require(path.join(__dirname, '..', 'node_modules', 'break_infinity.js', 'package.json')).version +
            ' under node ' + process.version);
for (const r of rows) console.log(r.map((x, i) => (i === 0 ? x.padEnd(widths[i]) : x.padStart(widths[i]))).join('  ').trimEnd());
if (Object.keys(ours).length) {
  console.log(short.length ? 'Short of the goal in this run: ' + short.join(', ') : 'Every goal met in this run.');
}
if (sink === 42) console.log(''); // reads the sink once
