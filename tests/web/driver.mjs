// The browser end of the web tests: serves the page's folder on 127.0.0.1,
// drives Debian's Chromium through playwright-core, and carries out the
// commands a test program (tests/web/WebProbe.cpp) writes on its standard
// input, one a line, answering each on its standard output.
//
//   node driver.mjs <page folder>
//
// A command is a word and its arguments, each an argument's bytes in hex ('-'
// for none). Texts of the window are Windows-1252 bytes, file names UTF-8. The
// answer is "ok" and its values, or "error" and a message; "warn" lines before
// it tell the test of something that fails it (a box nobody answered). Every
// act (a click, a key, a paste) returns once the page has handled it to the
// end: #Form1 is no longer aria-busy, and each box it opened meanwhile was
// answered.
import {chromium} from 'playwright-core';

import {createServer} from 'node:http';
import {readFile} from 'node:fs/promises';
import {createInterface} from 'node:readline';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const pageFolder = path.resolve(process.argv[2] ?? '');
const browserPath = process.env.STRUMO_CHROMIUM || '/usr/bin/chromium';

// Windows-1252 both ways, from the decoder Node carries.
const cp1252 = new TextDecoder('windows-1252');
const toCp1252 = new Map();
for (let byte = 255; byte >= 0; --byte)
    toCp1252.set(cp1252.decode(Uint8Array.of(byte)), byte);
const decode = (hex, encoding) => {
    const bytes = hex === '-' ? new Uint8Array() : Uint8Array.from(Buffer.from(hex, 'hex'));
    return encoding === 'utf-8' ? new TextDecoder().decode(bytes) : cp1252.decode(bytes);
};
const hexOfBytes = (bytes) => (bytes.length === 0 ? '-' : Buffer.from(bytes).toString('hex'));
const hexOf = (text) => hexOfBytes(Array.from(String(text), (c) => toCp1252.get(c) ?? 0x3f));

// ---- The static server, which also notes every request it is asked.
const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
    '.css': 'text/css', '.wasm': 'application/wasm', '.json': 'application/json',
    '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.svg': 'image/svg+xml',
    '.ico': 'image/x-icon', '.ttf': 'font/ttf', '.woff': 'font/woff', '.woff2': 'font/woff2',
    '.txt': 'text/plain; charset=utf-8',
};
const served = [];
const server = createServer(async (request, response) => {
    served.push(request.url);
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = path.join(pageFolder, name.endsWith('/') ? `${name}index.html` : name);
    if (!file.startsWith(pageFolder + path.sep)) {
        response.writeHead(403).end();
        return;
    }
    try {
        const body = await readFile(file);
        response.writeHead(200, {
            'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
            'Cache-Control': 'no-store',
        }).end(body);
    } catch {
        response.writeHead(404).end();
    }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

const browser = await chromium.launch({executablePath: browserPath, headless: true, args: ['--no-sandbox']});
const pickers = await readFile(path.join(here, 'pickers.js'), 'utf-8');

// ---- The page under test: one at a time. Each test's page starts afresh on
// an empty origin-private file system, so that no file of one test is seen by
// the next; a page with its service worker gets a browser context of its own.
let context = null;
let page = null;
let cdp = null;
let shared = null; // the context and page reused from test to test, without worker
let answers = [];   // the queued answers to the next confirmations
let shownBoxes = []; // [kind, caption, text]
let requests = [];  // every request the page or its worker made, as URLs
let warnings = [];

const boxes = ['Confirmation', 'ErrorBox', 'CreatePrompt', 'FilePrompt'];

async function newPage(withWorker) {
    const made = {context: await browser.newContext({serviceWorkers: withWorker ? 'allow' : 'block'})};
    await made.context.grantPermissions(['clipboard-read', 'clipboard-write'], {origin});
    await made.context.addInitScript({content: pickers});
    made.context.on('request', (request) => requests.push(request.url()));
    made.page = await made.context.newPage();
    made.page.on('pageerror', (error) => warnings.push(`the page threw: ${error.message}`));
    made.page.on('dialog', (dialog) => {
        warnings.push(`the page called ${dialog.type()}(): ${dialog.message()}`);
        dialog.dismiss().catch(() => {});
    });
    made.cdp = await made.context.newCDPSession(made.page);
    return made;
}

async function open(withWorker) {
    await close();
    let made;
    if (withWorker) {
        made = await newPage(true);
    } else {
        shared ??= await newPage(false);
        made = shared;
    }
    ({context, page, cdp} = made);
    await page.goto(`${origin}/index.html`, {waitUntil: 'load'});
    await page.evaluate(async () => {
        const root = await navigator.storage.getDirectory();
        for await (const name of root.keys())
            await root.removeEntry(name, {recursive: true});
    });
    // Ready: the start prompt's button is there to be clicked.
    await page.locator('#OpenDialog1').waitFor({state: 'visible', timeout: 30000});
    if (withWorker)
        await page.evaluate(() => navigator.serviceWorker.ready);
    await page.evaluate(() => document.fonts.ready);
    answers = [];
    shownBoxes = [];
    requests = [];
    served.length = 0;
}

async function close() {
    if (context !== null && context !== shared?.context)
        await context.close();
    else if (page !== null)
        await page.goto('about:blank'); // the page lets go of its file
    context = page = cdp = null;
}

// Waits until the page has handled the last input to the end, answering each
// box it shows meanwhile.
async function settle() {
    for (;;) {
        const state = await page.evaluate((boxIds) => new Promise((resolve) => {
            const check = () => {
                for (const id of boxIds) {
                    const box = document.getElementById(id);
                    if (box && box.open) {
                        const labelled = box.getAttribute('aria-labelledby');
                        const caption = labelled ? document.getElementById(labelled)?.textContent
                                                 : box.getAttribute('aria-label');
                        const text = document.getElementById(`${id}-Text`)?.textContent ?? '';
                        resolve({box: id, caption: caption ?? '', text});
                        return;
                    }
                }
                const form = document.getElementById('Form1');
                if (form && form.getAttribute('aria-busy') === 'true')
                    setTimeout(check, 2);
                else
                    requestAnimationFrame(() => setTimeout(() => resolve({box: null}), 0));
            };
            setTimeout(check, 0);
        }), boxes);
        if (state.box === null)
            break;
        await answerBox(state);
    }
    const unanswered = await page.evaluate(() => window.__strumoTest.unanswered.splice(0));
    for (const options of unanswered)
        warnings.push(`a file dialog the test did not answer (${JSON.stringify(options)}); cancelled`);
}

async function answerBox({box, caption, text}) {
    if (box === 'FilePrompt') { // the page's prompt before a picker: its button opens the open-file picker
        await page.click('#OpenDialog1');
        return;
    }
    if (box === 'CreatePrompt') { // part of the file dialog's answer, as on the desktop
        await page.click('#CreatePrompt-OK');
        return;
    }
    if (box === 'ErrorBox') {
        shownBoxes.push(['error', caption, text]);
        await page.click('#ErrorBox-OK');
        return;
    }
    shownBoxes.push(['confirmation', caption, text]);
    let ok = false;
    if (answers.length === 0)
        warnings.push(`a confirmation the test did not answer ("${text}"); answered Annuler`);
    else
        ok = answers.shift();
    await page.click(ok ? '#Confirmation-OK' : '#Confirmation-Cancel');
}

const byId = (id) => `[id="${id}"]`;
const keyNames = {
    tab: 'Tab', shifttab: 'Shift+Tab', enter: 'Enter', space: ' ', escape: 'Escape',
    left: 'ArrowLeft', right: 'ArrowRight', up: 'ArrowUp', down: 'ArrowDown',
};

// What a control shows as its text, with '&' before the letter its caption
// marks for the keyboard.
function captionOf(id) {
    const element = document.getElementById(id);
    if (element === null)
        throw new Error(`no element #${id}`);
    if (element instanceof HTMLInputElement || element instanceof HTMLTextAreaElement)
        return element.value;
    const caption = element.querySelector('[data-caption]') ?? element;
    const parts = [];
    const walk = (node) => {
        for (const child of node.childNodes) {
            if (child.nodeType === Node.TEXT_NODE)
                parts.push(child.textContent);
            else if (child.nodeType === Node.ELEMENT_NODE) {
                if (child.matches('input, [aria-hidden="true"]'))
                    continue;
                if (child.matches('u, .accelerator'))
                    parts.push('&');
                walk(child);
            }
        }
    };
    walk(caption);
    return parts.join('');
}

// The characters of a field between its left and right edges as drawn now.
function visibleTextOf(id) {
    const field = document.getElementById(id);
    const style = getComputedStyle(field);
    const context2d = document.createElement('canvas').getContext('2d');
    context2d.font = style.font;
    const text = field.value;
    const width = (count) => context2d.measureText(text.slice(0, count)).width;
    const inside = field.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const left = field.scrollLeft;
    let shown = '';
    for (let i = 0; i < text.length; ++i)
        if (width(i + 1) > left && width(i) < left + inside)
            shown += text[i];
    return shown;
}

async function spoken(id) {
    const {root} = await cdp.send('DOM.getDocument', {depth: 0});
    const {nodeId} = await cdp.send('DOM.querySelector', {nodeId: root.nodeId, selector: byId(id)});
    if (!nodeId)
        throw new Error(`no element #${id}`);
    const {nodes} = await cdp.send('Accessibility.getPartialAXTree', {nodeId, fetchRelatives: false});
    const node = nodes[0] ?? {};
    return [node.name?.value ?? '', node.description?.value ?? ''];
}

const commands = {
    async open(mode) { await open(decode(mode) === 'worker'); return []; },
    async close() { await close(); return []; },

    async pick(name) {
        await page.evaluate((n) => window.__strumoTest.picks.push(n), decode(name, 'utf-8'));
        return [];
    },
    async answer(ok) { answers.push(decode(ok) === '1'); return []; },
    async boxes() {
        return shownBoxes.splice(0).flat();
    },
    // The answers queued for boxes and file dialogs that never came.
    async unanswered() {
        const picks = await page.evaluate(() => window.__strumoTest.picks.splice(0));
        const left = [String(answers.length), String(picks.length)];
        answers = [];
        return left;
    },

    async click(id) {
        await page.click(byId(decode(id)), {timeout: 10000});
        await settle();
        return [];
    },
    async paste(id, text) {
        // As a person does: select the field's text, paste, and go back where the focus was.
        await page.evaluate(async ([target, pasted]) => {
            const previous = document.activeElement;
            const field = document.getElementById(target);
            await navigator.clipboard.writeText(pasted);
            field.focus();
            field.select();
            window.__strumoTest.previousFocus = previous;
        }, [decode(id), decode(text)]);
        await page.keyboard.press('Control+V');
        await settle();
        await page.evaluate(() => {
            const previous = window.__strumoTest.previousFocus;
            if (previous && previous !== document.body && previous.isConnected)
                previous.focus();
            else
                document.activeElement?.blur();
        });
        return [];
    },
    async focus(id) {
        await page.evaluate((target) => {
            const element = document.getElementById(target);
            element.focus();
            if (element instanceof HTMLInputElement)
                element.setSelectionRange(element.value.length, element.value.length);
        }, decode(id));
        await settle();
        return [];
    },
    async press(key) {
        await page.keyboard.press(keyNames[decode(key)]);
        await settle();
        return [];
    },
    async letter(letter, alt) {
        const c = decode(letter);
        const key = c >= 'A' && c <= 'Z' ? `Shift+${c}` : c;
        await page.keyboard.press(decode(alt) === '1' ? `Alt+${key}` : key);
        await settle();
        return [];
    },

    async shown(id) {
        return [(await page.locator(byId(decode(id))).isVisible()) ? '1' : '0'];
    },
    async active() {
        return [await page.evaluate(() => {
            const focused = document.activeElement;
            for (const name of ['AboutBox', 'Form1'])
                if (focused && document.getElementById(name)?.contains(focused))
                    return name;
            return '';
        })];
    },
    // The element's rectangle from the top-left corner of its parent's.
    async rect(id, parent) {
        const r = await page.evaluate(([child, of]) => {
            const a = document.getElementById(child).getBoundingClientRect();
            const b = document.getElementById(of).getBoundingClientRect();
            return [a.left - b.left, a.top - b.top, a.width, a.height].map(Math.round);
        }, [decode(id), decode(parent)]);
        return r.map(String);
    },
    async text(id) { return [await page.evaluate(captionOf, decode(id))]; },
    async ticked(id) {
        return [(await page.evaluate((target) => {
            const element = document.getElementById(target);
            const box = element instanceof HTMLInputElement ? element : element.querySelector('input');
            return box.checked;
        }, decode(id))) ? '1' : '0'];
    },
    async focused() {
        // A check box's id is on its label, around the box that has the focus.
        return [await page.evaluate(() => document.activeElement?.closest('[id]')?.id ?? '')];
    },
    async selected(id) {
        return [await page.evaluate((target) => {
            const field = document.getElementById(target);
            return field.value.slice(field.selectionStart, field.selectionEnd);
        }, decode(id))];
    },
    async visible(id) { return [await page.evaluate(visibleTextOf, decode(id))]; },
    async spoken(id) { return spoken(decode(id)); },
    async busycalls() {
        return (await page.evaluate(() => window.__strumoTest.busyAtCalls.splice(0))).map((b) => (b ? '1' : '0'));
    },
    async pointerbusy() {
        return [(await page.evaluate(() => ['progress', 'wait'].includes(
            getComputedStyle(document.getElementById('Form1')).cursor))) ? '1' : '0'];
    },
    // The background colour as red, green, blue and alpha (0 to 255).
    async colour(id) {
        const colour = await page.evaluate((target) => getComputedStyle(document.getElementById(target)).backgroundColor,
                                           decode(id));
        const parts = colour.match(/[\d.]+/g).map(Number);
        return [...parts.slice(0, 3), Math.round(255 * (parts[3] ?? 1))].map(String);
    },
    async font(id) {
        return [await page.evaluate((target) => getComputedStyle(document.getElementById(target)).fontFamily,
                                    decode(id))];
    },
    // The whole file of the page's origin-private file system, in hex.
    async file(name) {
        const bytes = await page.evaluate(async (n) => {
            try {
                const root = await navigator.storage.getDirectory();
                const file = await (await root.getFileHandle(n)).getFile();
                return Array.from(new Uint8Array(await file.arrayBuffer()));
            } catch {
                return [];
            }
        }, decode(name, 'utf-8'));
        return [{bytes}];
    },
    // Makes every `step` (createWritable, write, close...) on the file `name`
    // fail with the DOMException named `error`; no step heals it.
    async fail(name, step, error) {
        await page.evaluate(([n, s, e]) => {
            if (s === '')
                window.__strumoTest.failures.delete(n);
            else
                window.__strumoTest.failures.set(n, {step: s, error: e});
        }, [decode(name, 'utf-8'), decode(step), decode(error)]);
        return [];
    },
    async requests() {
        const seen = [...requests, ...served.map((url) => `${origin}${url} (served)`)];
        requests = [];
        served.length = 0;
        return seen;
    },
};

// ---- The command loop: one command at a time, in order.
const say = (line) => process.stdout.write(`${line}\n`);
const lines = createInterface({input: process.stdin});
for await (const line of lines) {
    const [word, ...args] = line.trim().split(/\s+/);
    try {
        const command = commands[word];
        if (command === undefined)
            throw new Error(`no command ${word}`);
        const values = await command(...args);
        for (const warning of warnings.splice(0))
            say(`warn ${hexOf(warning)}`);
        say(['ok', ...values.map((value) => (value.bytes ? hexOfBytes(value.bytes) : hexOf(value)))].join(' '));
    } catch (error) {
        warnings = [];
        say(`error ${hexOf(String(error?.message ?? error).split('\n')[0])}`);
    }
}
await close();
await shared?.context.close();
await browser.close();
server.close();
