// The program's script runs in strict mode as a whole, the page's code in it
// with it: its first statement is the 'use strict' of ui/web/StrictMode.js.
// Strict code may hold no `with` statement, so the script with one after it
// fails to compile only when it is strict.
// Usage: node StrictScriptTest.mjs <page folder>
import {readFileSync} from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';

const script = readFileSync(path.join(process.argv[2], 'strumo.js'), 'utf-8');
new vm.Script(script, {filename: 'strumo.js'});
try {
    new vm.Script(`${script}\nwith ({}) {}`, {filename: 'strumo.js'});
} catch (error) {
    if (!(error instanceof SyntaxError)) throw error;
    console.log(`strumo.js is strict: ${error.message}`);
    process.exit(0);
}
console.error("strumo.js is not strict: its first statement is not ui/web/StrictMode.js's 'use strict'");
process.exit(1);
