#!/usr/bin/env bash
# Checks the project's JavaScript with the tools pinned in tests/web's lock
# file: ESLint (eslint.config.js beside this script), Prettier (the top's
# .prettierrc.json), or tsc on the calls between the program and the page
# (tsconfig.json, ui/web/protocol.d.ts). It reads the source tree and writes
# nothing.
# Usage: check-js.sh eslint|prettier|types <packages folder>
# The packages folder holds node_modules installed from the lock file: the
# build's copy of tests/web (build/tests/web/driver, which install-packages.sh
# fills), or tests/web itself after `npm ci` there. Exits 77, saying so,
# where the tool is not installed.
set -euo pipefail
check=$1
packages=$(cd "$2" 2>/dev/null && pwd) || packages=$2
cd "$(dirname "$0")/../.."

# The project's JavaScript, for ESLint and Prettier alike; Prettier formats
# the types too.
sources=(
    'ui/web/**/*.js'
    'output/web/*.js'
    'tests/web/*.js'
    'tests/web/*.mjs'
    'tests/screenreader/*.mjs'
    'benchmarks/web/*.js'
    'scripts/*.mjs'
)

case $check in
eslint) tool=eslint ;;
prettier) tool=prettier ;;
types) tool=tsc ;;
*)
    echo "usage: $0 eslint|prettier|types <packages folder>" >&2
    exit 2
    ;;
esac
bin=$packages/node_modules/.bin/$tool
if [[ ! -x $bin ]]; then
    echo "SKIP: no $bin (the web tests' set-up installs it: ctest -R web_packages_ready)"
    exit 77
fi

case $check in
# The configuration beside the packages, so that its imports find them; the
# patterns in it are from here, the working folder.
eslint) "$bin" --no-warn-ignored --max-warnings 0 --config "$packages/eslint.config.js" "${sources[@]}" ;;
prettier) "$bin" --check "${sources[@]}" 'ui/web/*.d.ts' ;;
types) "$bin" --project tsconfig.json ;;
esac
