// The driver's commands about how the page comes to the browser: a start
// that fails, the server's headers, a framing attempt, the second visit with
// no network; and Chromium's own save picker, answered through X. Each
// opens a browser context of its own and closes it, apart from the page the
// test probes drive.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import {createServer, request as httpRequest} from 'node:http';
import {gunzipSync} from 'node:zlib';

import {decode} from './cp1252.mjs';
import {policyOf} from './serve-web.mjs';

const half = (body) => body.subarray(0, Math.floor(body.length / 2));
// The same length, a stretch of the middle overwritten, as a bad copy leaves it.
const garbled = (body) => {
    const copy = Buffer.from(body);
    for (let i = Math.floor(copy.length / 3); i < Math.floor((2 * copy.length) / 3); ++i) copy[i] = (i * 151) & 0xff;
    return copy;
};

// How a start breaks: the file the server answers otherwise, and how.
const breakages = (policy) => ({
    intact: {file: null},
    'start-missing': {file: 'start.js', answer: () => ({status: 404, body: Buffer.alloc(0)})},
    'script-missing': {file: 'strumo.js', answer: () => ({status: 404, body: Buffer.alloc(0)})},
    'script-cut': {file: 'strumo.js', answer: (body) => ({body: half(body)})},
    'wasm-missing': {file: 'strumo.wasm', answer: () => ({status: 404, body: Buffer.alloc(0)})},
    'wasm-cut': {file: 'strumo.wasm', answer: (body) => ({body: half(body)})},
    'wasm-corrupt': {file: 'strumo.wasm', answer: (body) => ({body: garbled(body)})},
    'wasm-empty': {file: 'strumo.wasm', answer: () => ({body: Buffer.alloc(0)})},
    // A browser that will not compile WebAssembly for this page, as a
    // stricter policy of a site's own makes it.
    'compile-refused': {
        file: 'index.html',
        answer: () => ({headers: {'Content-Security-Policy': policy.replace(" 'wasm-unsafe-eval'", '')}}),
    },
});

// GET `path` from the server as a browser asks it; the answer's status,
// headers and body (gunzipped).
function get(origin, path, headers = {}) {
    return new Promise((resolve, reject) => {
        const asked = httpRequest(
            `${origin}/${path}`,
            {headers: {'Accept-Encoding': 'gzip, deflate, br', ...headers}},
            (response) => {
                const parts = [];
                response.on('data', (part) => parts.push(part));
                response.on('end', () => {
                    let body = Buffer.concat(parts);
                    if (response.headers['content-encoding'] === 'gzip') body = gunzipSync(body);
                    resolve({status: response.statusCode, headers: response.headers, body});
                });
            }
        );
        asked.on('error', reject);
        asked.end();
    });
}

// Another site: a server of its own on this machine, on another port, so
// another origin, answering every request with `html`.
async function otherSite(html) {
    const server = createServer((request, response) =>
        response.writeHead(200, {'Content-Type': 'text/html; charset=utf-8'}).end(html)
    );
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return {address: `http://127.0.0.1:${server.address().port}/`, close: () => server.close()};
}

export function startCommands({browser, origin, served, alter, pageFolder}) {
    const withContext = async (options, run) => {
        const context = await browser.newContext(options);
        try {
            return await run(context, await context.newPage());
        } finally {
            await context.close();
        }
    };
    const started = (page) => page.locator('#OpenDialog1').waitFor({state: 'visible', timeout: 30000});

    // The browser's own file picker, a window of its own on the X display
    // (a headed browser only), found as the window that takes the focus.
    const xdotool = (...args) =>
        execFileSync('xdotool', args, {encoding: 'utf-8', stdio: ['ignore', 'pipe', 'ignore']}).trim();
    const focusedWindow = () => {
        try {
            const id = xdotool('getwindowfocus');
            return {id, name: xdotool('getwindowname', id)};
        } catch {
            return {id: '', name: ''};
        }
    };
    const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
    // The browser's own windows, titled after the page.
    const browserWindows = () => {
        try {
            return new Set(xdotool('search', '--name', ' - Chromium$').split('\n'));
        } catch {
            return new Set();
        }
    };
    // The first window other than `left` to hold the focus with a title: a
    // picker once it is up, or the browser once the picker is gone.
    async function untilFocusLeaves(left, ms, isWanted = () => true) {
        for (let wait = ms; wait > 0; wait -= 50) {
            const now = focusedWindow();
            if (now.id !== '' && !left.has(now.id) && now.name !== '' && isWanted(now)) return now;
            await pause(50);
        }
        return null;
    }

    return {
        // "Nouveau fichier..." answered in Chromium's own save picker with the
        // keyboard, as a person does: the path typed into its name field,
        // Enter, then the Save button's letter (Alt+S) if Enter left the
        // picker open; then "Quitter", confirmed. Answers the picker's title,
        // whether Enter alone saved, and the status the window showed.
        async realsave(file) {
            return withContext({serviceWorkers: 'block'}, async (context, page) => {
                await page.goto(`${origin}/index.html`, {waitUntil: 'load'});
                await started(page);
                const ownWindows = browserWindows();
                await page.click('#FilePrompt-New');
                // Not the browser's window, which openbox may give the focus
                // only now.
                const picker = await untilFocusLeaves(ownWindows, 30000, (now) => !browserWindows().has(now.id));
                if (picker === null) throw new Error('no file picker took the focus');
                xdotool('type', '--delay', '20', decode(file, 'utf-8'));
                xdotool('key', 'Return');
                const pickerOnly = new Set([picker.id]);
                const enterSaved = (await untilFocusLeaves(pickerOnly, 5000)) !== null;
                if (!enterSaved) {
                    if (focusedWindow().id !== picker.id)
                        throw new Error(`the picker "${picker.name}" lost the focus, still open`);
                    xdotool('key', 'alt+s');
                    if ((await untilFocusLeaves(pickerOnly, 30000)) === null)
                        throw new Error(`the picker "${picker.name}" stayed open`);
                }
                // The status's words, from the tests' one oracle (written out by TextsJson.cpp).
                const opened = JSON.parse(fs.readFileSync(new URL('./texts.json', import.meta.url), 'utf8')).Opened;
                await page
                    .waitForFunction((end) => (document.getElementById('console')?.value ?? '').endsWith(end), opened, {
                        timeout: 30000,
                    })
                    .catch(async () => {
                        const status = await page.evaluate(() => document.getElementById('console')?.value);
                        throw new Error(
                            `after "${picker.name}" (Enter ${enterSaved ? 'saved' : 'did not'}), ` +
                                `the status reads "${status}"`
                        );
                    });
                const status = await page.evaluate(() => document.getElementById('console').value);
                await page.click('#Button6'); // "Quitter"
                await page.click('#Confirmation-OK', {timeout: 30000});
                await page.locator('#Closed').waitFor({state: 'visible', timeout: 30000});
                return [picker.name, enterSaved ? '1' : '0', status];
            });
        },

        // The window as the document paints it, with the program held back:
        // answers whether it is inert and busy, the text of a field before
        // and after a person clicked it and typed, whether the focus went
        // into the window; then, the program let through, whether the window
        // it took over is inert still.
        async paintedfirst() {
            return withContext({serviceWorkers: 'block'}, async (context, page) => {
                let release;
                const held = new Promise((resolve) => (release = resolve));
                await page.route('**/strumo.js', async (route) => {
                    await held;
                    await route.continue();
                });
                await page.goto(`${origin}/index.html`, {waitUntil: 'domcontentloaded'});
                await page.locator('#Form1').waitFor({state: 'visible', timeout: 30000});
                await page.evaluate(() => document.fonts.ready);
                const state = () =>
                    page.evaluate(() => {
                        const form = document.getElementById('Form1');
                        return [form.inert ? '1' : '0', form.getAttribute('aria-busy') ?? ''];
                    });
                const before = await state();
                const text = () => page.evaluate(() => document.getElementById('Edit8').value);
                const shown = await text();
                const field = await page.locator('#Edit8').boundingBox();
                await page.mouse.click(field.x + 5, field.y + field.height / 2);
                await page.keyboard.type('x0');
                const typed = await text();
                const focusIn = await page.evaluate(() =>
                    document.getElementById('Form1').contains(document.activeElement)
                );
                release();
                await started(page);
                const after = await state();
                return [...before, shown, typed, focusIn ? '1' : '0', after[0]];
            });
        },

        // Loads the page with `how` broken; answers the words the page shows,
        // and whether the window stands: the document paints it before any
        // script runs, and it must be gone under the words.
        async brokenstart(how) {
            const policy = await policyOf(pageFolder);
            const breakage = breakages(policy)[decode(how)];
            if (breakage === undefined) throw new Error(`no breakage ${decode(how)}`);
            alter.answer = (name, body) => (name === breakage.file ? breakage.answer(body) : undefined);
            try {
                return await withContext({serviceWorkers: 'block'}, async (context, page) => {
                    await page.goto(`${origin}/index.html`, {waitUntil: 'load'});
                    const failure = page.locator('#LoadFailure');
                    await page
                        .locator('#LoadFailure, #OpenDialog1')
                        .first()
                        .waitFor({state: 'visible', timeout: 30000});
                    const words = (await failure.isVisible()) ? await failure.innerText() : '';
                    const form = (await page.locator('#Form1').isVisible()) ? '1' : '0';
                    return [words.replace(/\s+/g, ' ').trim(), form];
                });
            } finally {
                alter.answer = null;
            }
        },

        // The headers the server sends with `path`, as name=value, then the
        // status of the same request made again with the ETag it got.
        async headers(path) {
            const first = await get(origin, decode(path));
            const again = await get(origin, decode(path), {'If-None-Match': first.headers.etag ?? ''});
            const named = [
                'content-type',
                'content-security-policy',
                'x-content-type-options',
                'cache-control',
                'content-encoding',
                'etag',
            ];
            return [
                String(first.status),
                ...named.map((name) => `${name}=${first.headers[name] ?? ''}`),
                String(again.status),
            ];
        },

        // Another site's page framing this one: whether the page came to the
        // frame's document, and whether the server was asked for it. With
        // `header` '0' the server sends no policy header, as before.
        async framed(header) {
            const ownPolicy = (await policyOf(pageFolder)).replace("; frame-ancestors 'none'", '');
            alter.answer =
                decode(header) === '1'
                    ? null
                    : (name) => (name === 'index.html' ? {headers: {'Content-Security-Policy': ownPolicy}} : undefined);
            served.length = 0;
            const other = await otherSite(
                `<!DOCTYPE html><title>autre site</title><iframe src="${origin}/index.html"></iframe>`
            );
            try {
                return await withContext({serviceWorkers: 'block'}, async (context, page) => {
                    await page.goto(other.address, {waitUntil: 'load'});
                    const frame = page.frames().find((f) => f !== page.mainFrame());
                    let shown = '0';
                    if (frame && frame.url().startsWith(origin)) {
                        shown = await frame
                            .locator('#Form1, #LoadFailure')
                            .count()
                            .then(
                                (count) => (count > 0 ? '1' : '0'),
                                () => '0'
                            );
                    }
                    const asked = served.some((url) => url === '/index.html') ? '1' : '0';
                    return [shown, asked];
                });
            } finally {
                alter.answer = null;
                other.close();
            }
        },

        // A first visit, then the second with no network: what the server was
        // asked during the first until its worker was ready, in order, and
        // whether the second started, in the page's own fonts.
        async twovisits() {
            return withContext({serviceWorkers: 'allow'}, async (context, page) => {
                served.length = 0;
                await page.goto(`${origin}/index.html`, {waitUntil: 'load'});
                await started(page);
                await page.evaluate(() => navigator.serviceWorker.ready);
                await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 30000});
                const firstVisit = [...served];
                await context.setOffline(true);
                try {
                    await page.goto(`${origin}/index.html`, {waitUntil: 'load'});
                    await started(page);
                    const fonts = await page.evaluate(async () => {
                        await document.fonts.ready;
                        const faces = [...document.fonts];
                        return faces.length === 2 && faces.every((face) => face.status === 'loaded');
                    });
                    return [fonts ? '1' : '0', ...firstVisit];
                } finally {
                    await context.setOffline(false);
                }
            });
        },
    };
}
