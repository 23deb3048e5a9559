'use strict';
// The page against its floors, in Debian's Chromium, side by side in one run
// with the two sides in turns (A B A B ...), so that a drift of the machine
// reaches both alike. Figures and ratios only: nothing passes or fails.
//  1. The first window painted: from the start of the navigation to the first
//     frame that holds the window in its fonts, for the page (A) and for a
//     bare page that loads the same two fonts (B); each load in a fresh
//     browser context, with no cache and no service worker.
//  2. What crosses the network, gzip-compressed as a server sends it: the
//     page, its script and the .wasm (A), against the desktop strumo.exe (B).
//  3. One chord click ("Am" with "Ajout Auto" ticked): in the page, from the
//     click to the line laid out again (A); in the Qt window, offscreen, from
//     the click to the line repainted (B, the Qt click benchmark).
// Usage: node bench.js PAGE_DIR STRUMO_EXE CLICK_BENCHMARKS [RUNS]
const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const {chromium} = require(require.resolve('playwright-core', {
    paths: [path.join(__dirname, '../../tests/web'), ...(process.env.NODE_PATH || '').split(':').filter(Boolean)],
}));

const [pageDir, strumoExe, clickBenchmarks, runsArgument] = process.argv.slice(2);
const runs = Number(runsArgument || 15);
const bareDir = path.join(__dirname, 'bare');

const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
    '.ttf': 'font/ttf', '.woff2': 'font/woff2', '.png': 'image/png', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
    '.txt': 'text/plain; charset=utf-8',
};

// The page folder at /, the bare page at /bare/; nothing kept by the browser.
function serve() {
    const server = http.createServer((request, response) => {
        const url = new URL(request.url, 'http://127.0.0.1');
        const bare = url.pathname.startsWith('/bare/');
        const root = bare ? bareDir : pageDir;
        let name = decodeURIComponent(bare ? url.pathname.slice('/bare'.length) : url.pathname);
        if (name.endsWith('/'))
            name += 'index.html';
        const file = path.join(root, path.normalize(name));
        if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                                 'Cache-Control': 'no-store'});
        fs.createReadStream(file).pipe(response);
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];
const spread = (values, unit, digits = 1) => {
    const sorted = [...values].sort((a, b) => a - b);
    return `${median(values).toFixed(digits)} ${unit} (${sorted[0].toFixed(digits)}-${sorted.at(-1).toFixed(digits)})`;
};
const ratio = (a, b) => (a / b).toFixed(2);

// Resolves, in the page, with the time of the first animation frame at which
// the window is in the document and every font it asked for has loaded.
function firstWindowProbe() {
    window.firstWindow = new Promise((resolve) => {
        const shown = () => document.getElementById('Form1') && document.fonts.status === 'loaded' &&
            document.fonts.check('11px "Liberation Sans"') && document.fonts.check('13px "Liberation Mono"');
        const frame = () => (shown() ? resolve(performance.now()) : requestAnimationFrame(frame));
        requestAnimationFrame(frame);
    });
}

async function firstWindow(browser, url) {
    const context = await browser.newContext({serviceWorkers: 'block'});
    const page = await context.newPage();
    await page.addInitScript(firstWindowProbe);
    await page.goto(url);
    const shown = await page.evaluate(() => window.firstWindow);
    const contentful = await page.evaluate(() => new Promise((resolve) => {
        new PerformanceObserver((entries) => {
            for (const entry of entries.getEntriesByName('first-contentful-paint'))
                resolve(entry.startTime);
        }).observe({type: 'paint', buffered: true});
    }));
    await context.close();
    return {shown, contentful};
}

async function benchFirstWindow(browser, origin) {
    const a = [], b = [];
    await firstWindow(browser, `${origin}/`); // warms the browser and the disk, not counted
    await firstWindow(browser, `${origin}/bare/`);
    for (let run = 0; run < runs; ++run) {
        a.push(await firstWindow(browser, `${origin}/`));
        b.push(await firstWindow(browser, `${origin}/bare/`));
    }
    const shownA = a.map((r) => r.shown), shownB = b.map((r) => r.shown);
    const paintA = a.map((r) => r.contentful), paintB = b.map((r) => r.contentful);
    console.log(`== 1. first window painted, ${runs} loads each, in turns, each in a fresh context`);
    console.log(`A the page:      ${spread(shownA, 'ms')} to the window in its fonts, first contentful paint ${spread(paintA, 'ms')}`);
    console.log(`B the bare page: ${spread(shownB, 'ms')} to the window in its fonts, first contentful paint ${spread(paintB, 'ms')}`);
    console.log(`runs in order, A/B: ${shownA.map((v, i) => `${v.toFixed(0)}/${shownB[i].toFixed(0)}`).join(' ')}`);
    console.log(`ratios of the medians A/B: ${ratio(median(shownA), median(shownB))} to the window,` +
                ` ${ratio(median(paintA), median(paintB))} first contentful paint`);
}

function gzipped(file) {
    return zlib.gzipSync(fs.readFileSync(file), {level: 9}).length;
}

function benchSizes() {
    const sizeOf = (names) => names.reduce((sum, name) => {
        const file = path.join(pageDir, name);
        return {raw: sum.raw + fs.statSync(file).size, gzip: sum.gzip + gzipped(file)};
    }, {raw: 0, gzip: 0});
    const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
    const program = sizeOf(['index.html', 'start.js', 'style.css', 'strumo.js', 'strumo.wasm']);
    const fonts = sizeOf(['fonts/LiberationSans-Regular.woff2', 'fonts/LiberationMono-Regular.woff2']);
    const folder = sizeOf(fs.readdirSync(pageDir, {recursive: true})
                              .filter((name) => fs.statSync(path.join(pageDir, name)).isFile()));
    const exe = {raw: fs.statSync(strumoExe).size, gzip: gzipped(strumoExe)};
    console.log('== 2. transferred size, gzip -9 of each file, as a server compresses it');
    console.log(`A page, script and .wasm: ${kib(program.gzip)} (${kib(program.raw)} uncompressed)`);
    console.log(`B strumo.exe:             ${kib(exe.gzip)} (${kib(exe.raw)} uncompressed)`);
    console.log(`ratio A/B: ${ratio(program.gzip, exe.gzip)} gzip, ${ratio(program.raw, exe.raw)} uncompressed`);
    console.log(`beside them: the two fonts ${kib(fonts.gzip)} (${kib(fonts.raw)}), the whole folder on a first` +
                ` visit ${kib(folder.gzip)} (${kib(folder.raw)})`);
}

// The page with its file prompt cancelled and "Ajout Auto" ticked, as the
// Qt benchmark sets its window up.
async function pageReadyToClick(browser, origin) {
    const context = await browser.newContext({serviceWorkers: 'block'});
    const page = await context.newPage();
    await page.goto(`${origin}/`);
    await page.evaluate(() => {
        window.showOpenFilePicker = () => Promise.reject(new DOMException('Annulé', 'AbortError'));
        window.showSaveFilePicker = window.showOpenFilePicker;
    });
    const idle = () => page.waitForSelector('#Form1[aria-busy="false"]');
    if (await page.$('#OpenDialog1')) {
        await page.click('#OpenDialog1');
        await idle();
    }
    await page.click('#CheckBox3');
    await idle();
    return {context, page};
}

// `count` clicks on "Am" in the page, each from click() to the line laid out
// again (style and layout forced by reading a row's size; the compositor's
// painting runs apart): the mean, in microseconds. The whole batch is timed,
// as the page's clock is coarsened to 0.1 ms.
async function pageClicks(page, count) {
    return page.evaluate(async (count) => {
        const form = document.getElementById('Form1');
        const chord = document.getElementById('Button19');
        const row = document.getElementById('Edit2');
        const handled = () => new Promise((resolve) => {
            if (form.getAttribute('aria-busy') !== 'true')
                return resolve();
            const watch = new MutationObserver(() => {
                if (form.getAttribute('aria-busy') !== 'true') {
                    watch.disconnect();
                    resolve();
                }
            });
            watch.observe(form, {attributes: true, attributeFilter: ['aria-busy']});
        });
        const start = performance.now();
        for (let click = 0; click < count; ++click) {
            chord.click();
            await handled();
            void row.getBoundingClientRect().width;
        }
        return (performance.now() - start) * 1000 / count;
    }, count);
}

// One run of the Qt window's chord click benchmark: real and processor time
// per click, in microseconds.
function qtClick() {
    const out = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'click-')), 'click.json');
    // Its chatter on stderr shows only if it fails.
    childProcess.execFileSync(clickBenchmarks, ['--benchmark_filter=^ChordClick/', '--benchmark_min_time=0.3',
                                                `--benchmark_out=${out}`, '--benchmark_out_format=json'],
                              {stdio: ['ignore', 'ignore', 'pipe']});
    const [result] = JSON.parse(fs.readFileSync(out, 'utf8')).benchmarks;
    fs.rmSync(path.dirname(out), {recursive: true});
    const scale = {ns: 1e-3, us: 1, ms: 1e3}[result.time_unit];
    return {real: result.real_time * scale, cpu: result.cpu_time * scale};
}

async function benchClick(browser, origin) {
    const rounds = Math.max(5, Math.round(runs / 3));
    const clicks = 300;
    const {context, page} = await pageReadyToClick(browser, origin);
    await pageClicks(page, clicks); // warms the page's code, not counted
    const a = [], b = [];
    for (let round = 0; round < rounds; ++round) {
        a.push(await pageClicks(page, clicks));
        b.push(qtClick());
    }
    await context.close();
    const real = b.map((r) => r.real), cpu = b.map((r) => r.cpu);
    console.log(`== 3. one chord click "Am" with "Ajout Auto", ${rounds} rounds in turns`);
    console.log(`A the page (mean of ${clicks} clicks a round): ${spread(a, 'µs')}, click to the line laid out`);
    console.log(`B the Qt window, offscreen:         ${spread(real, 'µs')} real, ${spread(cpu, 'µs')} processor,` +
                ' click to the line repainted');
    console.log(`rounds in order, A/B: ${a.map((v, i) => `${v.toFixed(0)}/${real[i].toFixed(0)}`).join(' ')}`);
    console.log(`ratio of the medians A/B: ${ratio(median(a), median(real))}`);
}

(async () => {
    const server = await serve();
    const origin = `http://127.0.0.1:${server.address().port}`;
    const browser = await chromium.launch({executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox']});
    console.log(`Chromium ${browser.version()}, load average ${os.loadavg().map((v) => v.toFixed(2)).join(' ')}`);
    try {
        await benchFirstWindow(browser, origin);
        benchSizes();
        await benchClick(browser, origin);
    } finally {
        await browser.close();
        server.close();
    }
})().catch((error) => {
    console.error(error);
    process.exit(1);
});
