#!/usr/bin/env bash
# The big-number peer: the same operations on the same values with break_infinity.js under node,
# printed next to this game's figures. Usage: peer.sh [folder with bench_bignum.json]
# Installs node (Debian) and the npm package into bench/node_modules when missing; never fails.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
bench="$(dirname "$here")"
version="2.2.0"

if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "bignum peer: installing node and npm"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  { $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends nodejs npm; } ||
    { echo "bignum peer: node is not available; skipped"; exit 0; }
fi

installed="$bench/node_modules/break_infinity.js/package.json"
if [ ! -f "$installed" ] || ! grep -q "\"version\": \"$version\"" "$installed"; then
  echo "bignum peer: installing break_infinity.js $version into bench/node_modules"
  npm install --prefix "$bench" --no-save --no-audit --no-fund --loglevel=error "break_infinity.js@$version" ||
    { echo "bignum peer: npm install failed; skipped"; exit 0; }
fi

ours="${1:-}/bench_bignum.json"
if [ -f "$ours" ]; then
  node "$here/peer.js" "$ours" || echo "bignum peer: node stopped with status $?"
else
  echo "bignum peer: no bench_bignum results at $ours; peer figures only"
  node "$here/peer.js" || echo "bignum peer: node stopped with status $?"
fi
exit 0
