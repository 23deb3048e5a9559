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

import {readFile} from 'node:fs/promises';
import {createInterface} from 'node:readline';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {decode, hexOf, hexOfBytes} from './cp1252.mjs';
import {serve} from './server.mjs';
import {startCommands} from './start-checks.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const pageFolder = path.resolve(process.argv[2] ?? '');
const browserPath = process.env.STRUMO_CHROMIUM || '/usr/bin/chromium';

const {origin, served, alter, close: stopServing} = await serve(pageFolder);

// Headed on the X display when asked (the real picker's test), else headless.
const headed = process.env.STRUMO_WEB_HEADED === '1';
const browser = await chromium.launch({
    executablePath: browserPath,
    headless: !headed,
    args: ['--no-sandbox', ...(headed ? ['--lang=en-US'] : [])],
});
const pickers = await readFile(path.join(here, 'pickers.js'), 'utf-8');

// ---- The page under test: one at a time. Each test's page starts afresh on
// an empty origin-private file system, so that no file of one test is seen by
// the next; a page with its service worker gets a browser context of its own.
let context = null;
let page = null;
let cdp = null;
let shared = null; // the context and page reused from test to test, without worker
let pageNumber = 0; // of the page open now; a test names its page by it
const leftovers = new Map(); // page number -> what its test queued and nothing asked
let answers = []; // the queued answers to the next confirmations
let shownBoxes = []; // [kind, caption, text]
let requests = []; // every request the page or its worker made (playwright's Request)
let warnings = [];
let duringWrite = []; // [kind, target, alt]: a person's inputs while the next write runs
let consoleErrors = []; // the lines the page wrote with console.error
let auditBoxes = false; // whether each box is audited before it is answered
let boxAudits = []; // [box id, violation] of the boxes audited

// The page's modal boxes: the two of the program, and the prompt whose
// buttons open the file pickers (the start-up dialog).
const boxes = ['Confirmation', 'ErrorBox', 'FilePrompt'];

// A browser without the file pickers, as Firefox and Safari are.
const withoutPickers = `for (const name of ['showOpenFilePicker', 'showSaveFilePicker']) {
    delete window[name];
    delete Window.prototype[name];
}`;

// A new context and page: 'page', 'worker' (its service worker runs) or
// 'nofileapi' (a browser without the file pickers).
async function newPage(mode) {
    const made = {context: await browser.newContext({serviceWorkers: mode === 'worker' ? 'allow' : 'block'})};
    await made.context.grantPermissions(['clipboard-read', 'clipboard-write'], {origin});
    await made.context.addInitScript({content: mode === 'nofileapi' ? withoutPickers : pickers});
    made.context.on('request', (request) => requests.push(request));
    made.page = await made.context.newPage();
    made.page.on('pageerror', (error) => warnings.push(`the page threw: ${error.message}`));
    made.page.on('console', (message) => {
        if (message.type() === 'error') consoleErrors.push(message.text());
    });
    made.page.on('dialog', (dialog) => {
        warnings.push(`the page called ${dialog.type()}(): ${dialog.message()}`);
        dialog.dismiss().catch(() => {});
    });
    made.cdp = await made.context.newCDPSession(made.page);
    return made;
}

// Opens the page afresh; a browser without the file pickers keeps the
// requests of its whole load, for the test to see what it fetched.
async function open(mode) {
    if (page !== null) leftovers.set(pageNumber, await unanswered());
    await close();
    ++pageNumber;
    let made;
    if (mode === 'page') {
        shared ??= await newPage(mode);
        made = shared;
    } else {
        made = await newPage(mode);
    }
    ({context, page, cdp} = made);
    answers = [];
    shownBoxes = [];
    auditBoxes = false;
    boxAudits = [];
    requests = [];
    duringWrite = [];
    consoleErrors = [];
    served.length = 0;
    await page.goto(`${origin}/index.html`, {waitUntil: 'load'});
    if (mode === 'nofileapi') {
        await page.waitForURL(/unsupported\.html$/, {timeout: 30000});
        return;
    }
    await page.evaluate(async () => {
        const root = await navigator.storage.getDirectory();
        for await (const name of root.keys()) await root.removeEntry(name, {recursive: true});
    });
    // Ready: the start prompt's button is there to be clicked.
    await page.locator('#OpenDialog1').waitFor({state: 'visible', timeout: 30000});
    // The worker comes once the window stands: ready when it serves the page.
    if (mode === 'worker')
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 30000});
    await page.evaluate(() => document.fonts.ready);
    requests = [];
    served.length = 0;
}

async function close() {
    if (context !== null && context !== shared?.context) await context.close();
    else if (page !== null) await page.goto('about:blank'); // the page lets go of its file
    context = page = cdp = null;
}

async function unanswered() {
    const picks = await page.evaluate(() => window.__strumoTest?.picks.splice(0) ?? []);
    const left = [String(answers.length), String(picks.length)];
    answers = [];
    return left;
}

// The key a person presses for `letter`, with Alt when `alt` is '1'.
function letterKey(letter, alt) {
    const key = letter >= 'A' && letter <= 'Z' ? `Shift+${letter}` : letter;
    return alt === '1' ? `Alt+${key}` : key;
}

// A person's inputs while the page waits on a slow write, sent as the
// person's are (the mouse, the keyboard); then the write goes on.
async function sendDuringWrite() {
    for (const [kind, target, alt] of duringWrite.splice(0)) {
        if (kind === 'click') {
            await page.click(byId(target), {timeout: 10000});
        } else if (kind === 'compose') {
            // An input method's text, composed where the focus is, then ended.
            await cdp.send('Input.imeSetComposition', {
                text: target,
                selectionStart: target.length,
                selectionEnd: target.length,
            });
            await cdp.send('Input.insertText', {text: target});
        } else {
            await page.keyboard.press(letterKey(target, alt));
        }
    }
    await page.evaluate(() => window.__strumoTest.release());
}

// Waits until the page has handled the last input to the end, answering each
// box it shows meanwhile, and sending what a person does during a slow write.
async function settle() {
    for (;;) {
        const state = await page.evaluate(
            (boxIds) =>
                new Promise((resolve) => {
                    const deadline = Date.now() + 30000;
                    const check = () => {
                        if (window.__strumoTest.writing) {
                            resolve({box: null, writing: true});
                            return;
                        }
                        for (const id of boxIds) {
                            const box = document.getElementById(id);
                            if (box && box.open) {
                                const labelled = box.getAttribute('aria-labelledby');
                                const caption = labelled
                                    ? document.getElementById(labelled)?.textContent
                                    : box.getAttribute('aria-label');
                                const text = document.getElementById(`${id}-Text`)?.textContent ?? '';
                                resolve({box: id, caption: caption ?? '', text});
                                return;
                            }
                        }
                        const form = document.getElementById('Form1');
                        if (form && form.getAttribute('aria-busy') === 'true' && Date.now() > deadline)
                            resolve({box: null, stuck: true});
                        else if (form && form.getAttribute('aria-busy') === 'true') setTimeout(check, 2);
                        else requestAnimationFrame(() => setTimeout(() => resolve({box: null}), 0));
                    };
                    setTimeout(check, 0);
                }),
            boxes
        );
        if (state.stuck) throw new Error('#Form1 is still aria-busy after 30 s, with no box open');
        if (state.writing) {
            await sendDuringWrite();
            continue;
        }
        if (state.box === null) break;
        await answerBox(state);
    }
    const unanswered = await page.evaluate(() => window.__strumoTest.unanswered.splice(0));
    for (const options of unanswered)
        warnings.push(`a file dialog the test did not answer (${JSON.stringify(options)}); cancelled`);
}

async function answerBox({box, caption, text}) {
    if (auditBoxes) for (const violation of await audit()) boxAudits.push([box, violation]);
    if (box === 'FilePrompt') {
        await answerFileDialog();
        return;
    }
    if (box === 'ErrorBox') {
        shownBoxes.push(['error', caption, text]);
        await page.click('#ErrorBox-OK');
        return;
    }
    shownBoxes.push(['confirmation', caption, text]);
    let ok = false;
    if (answers.length === 0) warnings.push(`a confirmation the test did not answer ("${text}"); answered Annuler`);
    else ok = answers.shift();
    await page.click(ok ? '#Confirmation-OK' : '#Confirmation-Cancel');
}

// The file dialog, answered as queued: a file there is opened, a new one
// made by "Nouveau fichier..."; an empty name cancels the picker.
async function answerFileDialog() {
    const next = await page.evaluate(async () => {
        const picks = window.__strumoTest.picks;
        if (picks.length === 0) return {answered: false};
        if (picks[0] === '') return {answered: true, exists: true};
        const root = await navigator.storage.getDirectory();
        const exists = await root.getFileHandle(picks[0]).then(
            () => true,
            () => false
        );
        return {answered: true, exists};
    });
    if (!next.answered) {
        warnings.push('a file dialog the test did not answer; cancelled');
        await page.click('#FilePrompt-Cancel');
    } else {
        await page.click(next.exists ? '#OpenDialog1' : '#FilePrompt-New');
    }
}

const byId = (id) => `[id="${id}"]`;
const keyNames = {
    tab: 'Tab',
    shifttab: 'Shift+Tab',
    enter: 'Enter',
    space: ' ',
    escape: 'Escape',
    left: 'ArrowLeft',
    right: 'ArrowRight',
    up: 'ArrowUp',
    down: 'ArrowDown',
};

// What a control shows as its text, with '&' before the letter its caption
// marks for the keyboard.
function captionOf(id) {
    const element = document.getElementById(id);
    if (element === null) throw new Error(`no element #${id}`);
    if (element instanceof HTMLInputElement || element instanceof HTMLTextAreaElement) return element.value;
    const caption = element.querySelector('[data-caption]') ?? element;
    const parts = [];
    const walk = (node) => {
        for (const child of node.childNodes) {
            if (child.nodeType === Node.TEXT_NODE) parts.push(child.textContent);
            else if (child.nodeType === Node.ELEMENT_NODE) {
                if (child.matches('input, [aria-hidden="true"]')) continue;
                if (child.matches('u, .accelerator')) parts.push('&');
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
    // A field in the window font draws its letters closer (style.css).
    context2d.letterSpacing = style.letterSpacing === 'normal' ? '0px' : style.letterSpacing;
    const text = field.value;
    const width = (count) => context2d.measureText(text.slice(0, count)).width;
    const inside = field.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const left = field.scrollLeft;
    let shown = '';
    for (let i = 0; i < text.length; ++i) if (width(i + 1) > left && width(i) < left + inside) shown += text[i];
    return shown;
}

// What axe-core finds wrong in the page as it stands, by every rule it runs
// unless told otherwise: "<rule> <element>" for each element a rule fails.
// The page's Content-Security-Policy allows no script of the test's: axe is
// evaluated as the debugger evaluates, and once per page.
const axeSource = await readFile(path.join(here, 'node_modules', 'axe-core', 'axe.min.js'), 'utf-8');
async function audit() {
    if (!(await page.evaluate(() => typeof window.axe === 'object'))) await page.evaluate(axeSource);
    const found = await page.evaluate(async () => {
        const results = await window.axe.run(document, {resultTypes: ['violations']});
        return results.violations.flatMap((rule) => rule.nodes.map((node) => `${rule.id} ${node.target.join(' ')}`));
    });
    return found;
}

async function spoken(id) {
    const {root} = await cdp.send('DOM.getDocument', {depth: 0});
    // A check box's id is on the label around it; the reader speaks the box.
    const box = await cdp.send('DOM.querySelector', {nodeId: root.nodeId, selector: `label${byId(id)} > input`});
    const {nodeId} = box.nodeId ? box : await cdp.send('DOM.querySelector', {nodeId: root.nodeId, selector: byId(id)});
    if (!nodeId) throw new Error(`no element #${id}`);
    const {nodes} = await cdp.send('Accessibility.getPartialAXTree', {nodeId, fetchRelatives: false});
    const node = nodes[0] ?? {};
    return [node.name?.value ?? '', node.description?.value ?? ''];
}

const commands = {
    async open(mode) {
        await open(decode(mode));
        return [String(pageNumber)];
    },
    // Closes the page `number`, unless another has taken its place.
    async close(number) {
        if (Number(decode(number)) === pageNumber) await close();
        return [];
    },

    async pick(name) {
        await page.evaluate((n) => window.__strumoTest.picks.push(n), decode(name, 'utf-8'));
        return [];
    },
    async answer(ok) {
        answers.push(decode(ok) === '1');
        return [];
    },
    // The name the last file picker was offered, UTF-8 as file names are.
    async offered() {
        const name = await page.evaluate(() => window.__strumoTest.offered);
        return [{bytes: Array.from(Buffer.from(name, 'utf-8'))}];
    },
    async boxes() {
        return shownBoxes.splice(0).flat();
    },
    // The answers the page `number` had queued for boxes and file dialogs that never came.
    async unanswered(number) {
        const asked = Number(decode(number));
        if (asked !== pageNumber || page === null) {
            const left = leftovers.get(asked) ?? ['0', '0'];
            leftovers.delete(asked);
            return left;
        }
        return unanswered();
    },

    async audit() {
        return audit();
    },
    // From now on, each box of the page is audited before it is answered.
    async auditboxes() {
        auditBoxes = true;
        return [];
    },
    // "<box id> <rule> <element>" for each violation found in the boxes audited.
    async boxaudits() {
        return boxAudits.splice(0).map(([box, violation]) => `${box} ${violation}`);
    },

    async settle() {
        await settle();
        return [];
    },
    async click(id) {
        await page.click(byId(decode(id)), {timeout: 10000});
        await settle();
        return [];
    },
    async paste(id, text, encoding) {
        // As a person does: select the field's text, paste, and go back where the focus was.
        await page.evaluate(
            async ([target, pasted]) => {
                const previous = document.activeElement;
                const field = document.getElementById(target);
                await navigator.clipboard.writeText(pasted);
                field.focus();
                field.select();
                window.__strumoTest.previousFocus = previous;
            },
            [decode(id), decode(text, encoding && decode(encoding))]
        );
        await page.keyboard.press('Control+V');
        await settle();
        await page.evaluate(() => {
            const previous = window.__strumoTest.previousFocus;
            if (previous && previous !== document.body && previous.isConnected) previous.focus();
            else document.activeElement?.blur();
        });
        return [];
    },
    async type(text) {
        // One character (code point) at a time, as an input method commits it.
        for (const character of decode(text, 'utf-8')) await page.keyboard.insertText(character);
        await settle();
        return [];
    },
    async focus(id) {
        await page.evaluate((target) => {
            let element = document.getElementById(target);
            if (element.tagName === 'LABEL')
                // a check box: the label carries its id
                element = element.querySelector('input');
            element.focus();
            if (element instanceof HTMLInputElement && element.type === 'text')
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
        await page.keyboard.press(letterKey(decode(letter), decode(alt)));
        await settle();
        return [];
    },
    // An input for the next write, which waits for it: 'click' and an
    // element's id, 'letter', the letter and '1' for Alt, or 'compose' and an
    // input method's text (UTF-8).
    async during(kind, target, alt) {
        const how = decode(kind);
        duringWrite.push([how, decode(target, how === 'compose' ? 'utf-8' : undefined), decode(alt)]);
        await page.evaluate(() => {
            window.__strumoTest.slowNextWrite = true;
        });
        return [];
    },

    async shown(id) {
        return [(await page.locator(byId(decode(id))).isVisible()) ? '1' : '0'];
    },
    async active() {
        return [
            await page.evaluate(() => {
                const focused = document.activeElement;
                for (const name of ['AboutBox', 'Form1'])
                    if (focused && document.getElementById(name)?.contains(focused)) return name;
                return '';
            }),
        ];
    },
    // The element's rectangle from the top-left corner of its parent: of a
    // window's client area, inside its frame; of a panel's outer edge, its
    // bevel being inside the panel as on the desktop.
    async rect(id, parent, parentIsWindow) {
        const r = await page.evaluate(
            ([child, of, inside]) => {
                const a = document.getElementById(child).getBoundingClientRect();
                const element = document.getElementById(of);
                const b = element.getBoundingClientRect();
                const left = b.left + (inside ? element.clientLeft : 0);
                const top = b.top + (inside ? element.clientTop : 0);
                return [a.left - left, a.top - top, a.width, a.height].map(Math.round);
            },
            [decode(id), decode(parent), decode(parentIsWindow) === '1']
        );
        return r.map(String);
    },
    // A window's outer rectangle in the page's view: the box and the caption
    // bar above it, in the frame's 3-pixel edge the page draws as a shadow.
    async place(id) {
        const r = await page.evaluate((target) => {
            const box = document.getElementById(target);
            const inner = box.getBoundingClientRect();
            const bar = box.firstElementChild.getBoundingClientRect();
            const top = Math.min(inner.top, bar.top) - 3;
            return [inner.left - 3, top, inner.width + 6, inner.bottom + 3 - top].map(Math.round);
        }, decode(id));
        return r.map(String);
    },
    // The screen of the page's boxes: the main window's rectangle in the view.
    async screen() {
        const r = await page.evaluate(() => {
            const form = document.getElementById('Form1').getBoundingClientRect();
            return [form.left, form.top, form.width, form.height].map(Math.round);
        });
        return r.map(String);
    },
    async text(id) {
        return [await page.evaluate(captionOf, decode(id))];
    },
    async fieldtext(id) {
        // UTF-16LE, as the field holds it
        const value = await page.evaluate((target) => document.getElementById(target).value, decode(id));
        return [{bytes: Buffer.from(value, 'utf16le')}];
    },
    async ticked(id) {
        return [
            (await page.evaluate((target) => {
                const element = document.getElementById(target);
                const box = element instanceof HTMLInputElement ? element : element.querySelector('input');
                return box.checked;
            }, decode(id)))
                ? '1'
                : '0',
        ];
    },
    async focused() {
        return [await page.evaluate(() => document.activeElement?.closest('[id]')?.id ?? '')];
    },
    async selected(id) {
        return [
            await page.evaluate((target) => {
                const field = document.getElementById(target);
                return field.value.slice(field.selectionStart, field.selectionEnd);
            }, decode(id)),
        ];
    },
    async visible(id) {
        return [await page.evaluate(visibleTextOf, decode(id))];
    },
    async spoken(id) {
        return spoken(decode(id));
    },
    async busycalls() {
        return (await page.evaluate(() => window.__strumoTest.busyAtCalls.splice(0))).map((b) => (b ? '1' : '0'));
    },
    async pointerbusy() {
        return [
            (await page.evaluate(() =>
                ['progress', 'wait'].includes(getComputedStyle(document.getElementById('Form1')).cursor)
            ))
                ? '1'
                : '0',
        ];
    },
    // The mouse pointer over the element, as its computed CSS cursor.
    async pointer(id) {
        return [await page.evaluate((target) => getComputedStyle(document.getElementById(target)).cursor, decode(id))];
    },
    // The background colour as red, green, blue and alpha (0 to 255).
    async colour(id) {
        const colour = await page.evaluate(
            (target) => getComputedStyle(document.getElementById(target)).backgroundColor,
            decode(id)
        );
        const parts = colour.match(/[\d.]+/g).map(Number);
        return [...parts.slice(0, 3), Math.round(255 * (parts[3] ?? 1))].map(String);
    },
    // The first face of the element's font, whether it is one the page
    // brought and has loaded, and whether its letters are all one width.
    async font(id) {
        return page.evaluate((target) => {
            const style = getComputedStyle(document.getElementById(target));
            const unquoted = (name) => name.trim().replace(/^["']|["']$/g, '');
            const family = unquoted(style.fontFamily.split(',')[0]);
            const bundled = [...document.fonts].some(
                (face) => unquoted(face.family) === family && face.status === 'loaded'
            );
            const context2d = document.createElement('canvas').getContext('2d');
            context2d.font = `${style.fontSize} "${family}"`;
            const fixed = context2d.measureText('iiiiiiii').width === context2d.measureText('MMMMMMMM').width;
            return [family, bundled ? '1' : '0', fixed ? '1' : '0'];
        }, decode(id));
    },
    // The document shown: its path, its language and its text.
    async document() {
        return page.evaluate(() => [location.pathname, document.documentElement.lang, document.body.innerText]);
    },
    // The text an element of the page shows.
    async elementtext(id) {
        return [await page.evaluate(captionOf, decode(id))];
    },
    // How the status reaches a screen reader: the aria-live of the status
    // field, and of the region it names (aria-controls) with that region's text.
    async status() {
        return page.evaluate(() => {
            const field = document.getElementById('console');
            const region = document.getElementById(field.getAttribute('aria-controls') ?? '');
            return [
                field.getAttribute('aria-live') ?? 'off',
                region?.getAttribute('aria-live') ?? 'off',
                region?.textContent ?? '',
            ];
        });
    },
    // Whatever the page keeps in the browser: its storage, its databases, its
    // origin-private files, and what its worker keeps beyond the page's folder.
    async stored() {
        const kept = await page.evaluate(async () => {
            const found = [];
            for (const [kind, storage] of [
                ['localStorage', localStorage],
                ['sessionStorage', sessionStorage],
            ])
                for (let i = 0; i < storage.length; ++i) found.push(`${kind}:${storage.key(i)}`);
            for (const database of await indexedDB.databases()) found.push(`indexedDB:${database.name}`);
            const root = await navigator.storage.getDirectory();
            for await (const name of root.keys()) found.push(`opfs:${name}`);
            const cached = [];
            for (const name of await caches.keys())
                for (const request of await (await caches.open(name)).keys())
                    cached.push(new URL(request.url).pathname);
            return {found, cached};
        });
        for (const cached of kept.cached) {
            const file = path.join(pageFolder, cached.endsWith('/') ? `${cached}index.html` : cached);
            if (
                !(await readFile(file).then(
                    () => true,
                    () => false
                ))
            )
                kept.found.push(`cache:${cached}`);
        }
        return kept.found;
    },
    // Has the page fetch `path` of its own folder, as a check that the
    // request is seen.
    async fetch(path) {
        await page.evaluate((url) => fetch(url).then((response) => response.arrayBuffer()), decode(path));
        return [];
    },
    // The whole file of the page's origin-private file system, in hex.
    async file(name) {
        const bytes = await page.evaluate(
            async (n) => {
                try {
                    const root = await navigator.storage.getDirectory();
                    const file = await (await root.getFileHandle(n)).getFile();
                    return Array.from(new Uint8Array(await file.arrayBuffer()));
                } catch {
                    return [];
                }
            },
            decode(name, 'utf-8')
        );
        return [{bytes}];
    },
    // Writes `bytes` over the origin-private file `name`, as another program
    // saving it would.
    async setfile(name, bytes) {
        await page.evaluate(
            async ([n, b]) => {
                const root = await navigator.storage.getDirectory();
                const stream = await (await root.getFileHandle(n, {create: true})).createWritable();
                await stream.write(Uint8Array.from(b));
                await stream.close();
            },
            [decode(name, 'utf-8'), Array.from(Buffer.from(bytes === '-' ? '' : bytes, 'hex'))]
        );
        return [];
    },
    // Makes every `step` (createWritable, write, close...) on the file `name`
    // fail with the DOMException named `error`; no step heals it.
    async fail(name, step, error) {
        await page.evaluate(
            ([n, s, e]) => {
                if (s === '') window.__strumoTest.failures.delete(n);
                else window.__strumoTest.failures.set(n, {step: s, error: e});
            },
            [decode(name, 'utf-8'), decode(step), decode(error)]
        );
        return [];
    },
    async consoleerrors() {
        return consoleErrors.splice(0);
    },
    // A request of the page its worker answered is not one the network saw:
    // what the worker asked the network for is a request of its own.
    async requests() {
        const made = requests;
        requests = [];
        const network = [];
        for (const request of made) {
            const response = request.serviceWorker() ? null : await request.response().catch(() => null);
            if (!response?.fromServiceWorker()) network.push(request.url());
        }
        const seen = [...network, ...served.map((url) => `${origin}${url} (served)`)];
        requests = [];
        served.length = 0;
        return seen;
    },
};

Object.assign(commands, startCommands({browser, origin, served, alter, pageFolder}));

// ---- The command loop: one command at a time, in order.
const say = (line) => process.stdout.write(`${line}\n`);
const lines = createInterface({input: process.stdin});
for await (const line of lines) {
    const [word, ...args] = line.trim().split(/\s+/);
    try {
        const command = commands[word];
        if (command === undefined) throw new Error(`no command ${word}`);
        const values = await command(...args);
        for (const warning of warnings.splice(0)) say(`warn ${hexOf(warning)}`);
        say(['ok', ...values.map((value) => (value.bytes ? hexOfBytes(value.bytes) : hexOf(value)))].join(' '));
    } catch (error) {
        warnings = [];
        say(`error ${hexOf(String(error?.message ?? error).split('\n')[0])}`);
    }
}
await close();
await shared?.context.close();
await browser.close();
stopServing();
