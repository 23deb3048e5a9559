'use strict';
// The page against its floors, in Debian's Chromium, side by side in one run
// with the two sides in turns (A B A B ...), so that a drift of the machine
// reaches both alike. Figures and ratios only: nothing passes or fails.
// Both sides are served by scripts/serve-web.mjs, with the headers, the
// revalidation and the gzip a deployment has.
//  1. First contentful paint, cold and warm, of the page (A) and of a bare
//     page that loads the same two fonts and shows a line in each (B): cold,
//     a first visit in a fresh browser context; warm, the next visit in the
//     same context, once the page's service worker holds the folder (the
//     bare page has none: its files come back from the browser's cache,
//     revalidated). Beside it, the first frame that holds the window in its
//     fonts.
//  2. What a first visit transfers, each file counted once as the server
//     sends it (gzip -9 when it compresses, as is otherwise), the service
//     worker's own fetches included, against the size of strumo.exe.
//  3. One chord click ("Am" with "Ajout Auto" ticked): in the page, from the
//     click to the line laid out again (A); in the Qt window, offscreen, from
//     the click to the line repainted (B, the Qt click benchmark).
//  4. Lighthouse's scores, mobile and desktop profiles in turns.
// Usage: node bench.js PAGE_DIR STRUMO_EXE CLICK_BENCHMARKS [RUNS [LIGHTHOUSE_CLI]]
//        node bench.js --paint-only PAGE_DIR [RUNS]   (1. alone: many pairs in a few minutes)
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const util = require('util');
const zlib = require('zlib');

const execFile = util.promisify(childProcess.execFile);

const {chromium} = require(
    require.resolve('playwright-core', {
        paths: [path.join(__dirname, '../../tests/web'), ...(process.env.NODE_PATH || '').split(':').filter(Boolean)],
    })
);

const paintOnly = process.argv[2] === '--paint-only';
const [pageDir, strumoExe, clickBenchmarks, runsArgument, lighthouseArgument] = paintOnly
    ? [process.argv[3], null, null, process.argv[4]]
    : process.argv.slice(2);
const lighthouseCli = lighthouseArgument && path.resolve(lighthouseArgument);
const runs = Number(runsArgument || 15);
const chromiumPath = process.env.CHROME_PATH || '/usr/bin/chromium';
// Chromium's sandbox refuses to run as root.
const rootOnly = process.getuid?.() === 0 ? ['--no-sandbox'] : [];

// The page's folder at /, the bare page at /bare/, copied into one folder
// that the page's own server serves.
async function serve(onRequest) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'strumo-bench-'));
    fs.cpSync(pageDir, folder, {recursive: true});
    fs.cpSync(path.join(__dirname, 'bare'), path.join(folder, 'bare'), {recursive: true});
    const {servePage, packed} = await import(path.join(__dirname, '../../scripts/serve-web.mjs'));
    const {origin, close} = await servePage(folder, 0, {onRequest});
    return {
        origin,
        folder,
        packed,
        close: () => {
            close();
            fs.rmSync(folder, {recursive: true});
        },
    };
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
        const shown = () =>
            document.getElementById('Form1') &&
            document.fonts.status === 'loaded' &&
            document.fonts.check('11px "Liberation Sans"') &&
            document.fonts.check('13px "Liberation Mono"');
        const frame = () => (shown() ? resolve(performance.now()) : requestAnimationFrame(frame));
        requestAnimationFrame(frame);
    });
}

async function visit(page, url) {
    await page.goto(url);
    const shown = await page.evaluate(() => window.firstWindow);
    const contentful = await page.evaluate(
        () =>
            new Promise((resolve) => {
                new PerformanceObserver((entries) => {
                    for (const entry of entries.getEntriesByName('first-contentful-paint')) resolve(entry.startTime);
                }).observe({type: 'paint', buffered: true});
            })
    );
    return {shown, contentful};
}

// A first visit and the next one, in one fresh context. The page's next
// visit waits for its service worker to hold the folder and run the page.
async function twoVisits(browser, url, worker) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.addInitScript(firstWindowProbe);
    const cold = await visit(page, url);
    if (worker) await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
    else await page.waitForLoadState('load');
    const warm = await visit(page, url);
    if (worker && !(await page.evaluate(() => navigator.serviceWorker.controller !== null)))
        throw new Error("the page's next visit was not served by its worker");
    await context.close();
    return {cold, warm};
}

async function benchFirstPaint(browser, origin) {
    const a = [],
        b = [];
    await twoVisits(browser, `${origin}/`, true); // warms the browser and the disk, not counted
    await twoVisits(browser, `${origin}/bare/`, false);
    for (let run = 0; run < runs; ++run) {
        a.push(await twoVisits(browser, `${origin}/`, true));
        b.push(await twoVisits(browser, `${origin}/bare/`, false));
    }
    console.log(`== 1. first contentful paint, ${runs} pairs of visits each, in turns, each pair in a fresh context`);
    for (const visitKind of ['cold', 'warm']) {
        const paintA = a.map((r) => r[visitKind].contentful),
            paintB = b.map((r) => r[visitKind].contentful);
        const shownA = a.map((r) => r[visitKind].shown),
            shownB = b.map((r) => r[visitKind].shown);
        console.log(
            `${visitKind}: A the page ${spread(paintA, 'ms')}, B the bare page ${spread(paintB, 'ms')};` +
                ` ratio of the medians ${ratio(median(paintA), median(paintB))}`
        );
        console.log(
            `  runs in order, A/B: ${paintA.map((v, i) => `${v.toFixed(0)}/${paintB[i].toFixed(0)}`).join(' ')}`
        );
        console.log(
            `  the window in its fonts: A ${spread(shownA, 'ms')}, B ${spread(shownB, 'ms')};` +
                ` ratio ${ratio(median(shownA), median(shownB))}`
        );
    }
}

// A first visit, until the service worker holds the folder: each path asked
// for, by the page or by its worker, counted once, at the size the server
// sends it.
async function benchTransfer(browser, server, requested) {
    // "/" and "/index.html" are one file.
    const fileOf = (url) => {
        const name = decodeURIComponent(new URL(url, server.origin).pathname);
        return name.endsWith('/') ? `${name}index.html` : name;
    };
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.addInitScript(firstWindowProbe);
    requested.length = 0;
    await page.goto(`${server.origin}/`);
    await page.evaluate(() => window.firstWindow);
    await programStarted(page);
    const ownLoads = new Set(requested.map(fileOf));
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
    const all = new Set(requested.map(fileOf));
    await context.close();
    const sent = (name) => {
        const body = fs.readFileSync(path.join(server.folder, name));
        return server.packed.has(path.extname(name)) ? body.length : zlib.gzipSync(body, {level: 9}).length;
    };
    const total = (names) => [...names].reduce((sum, name) => sum + sent(name), 0);
    const exe = fs.statSync(strumoExe).size;
    const exeGzip = zlib.gzipSync(fs.readFileSync(strumoExe), {level: 9}).length;
    const bytes = (n) => `${n.toLocaleString('en')} bytes`;
    console.log("== 2. a first visit's transfer, each file once, as the server sends it (gzip -9 where it compresses)");
    console.log(`A everything, the worker's fetches included: ${bytes(total(all))} (${all.size} files)`);
    console.log(`  the page's own loads alone:              ${bytes(total(ownLoads))} (${ownLoads.size} files)`);
    console.log(`  by file: ${[...all].map((name) => `${name} ${sent(name)}`).join(', ')}`);
    console.log(`B strumo.exe: ${bytes(exe)} (${bytes(exeGzip)} gzip'd)`);
    console.log(
        `ratio A/B: ${ratio(total(all), exe)} (page's own loads ${ratio(total(ownLoads), exe)});` +
            ` against the gzip'd strumo.exe ${ratio(total(all), exeGzip)}`
    );
}

// Once the program has taken over the window the document painted: its
// prompt for the output file is up.
const programStarted = (page) => page.locator('#OpenDialog1').waitFor({state: 'visible', timeout: 30000});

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
    await programStarted(page);
    await page.click('#OpenDialog1');
    await idle();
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
        const handled = () =>
            new Promise((resolve) => {
                if (form.getAttribute('aria-busy') !== 'true') return resolve();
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
        return ((performance.now() - start) * 1000) / count;
    }, count);
}

// One run of the Qt window's chord click benchmark: real and processor time
// per click, in microseconds.
function qtClick() {
    const out = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'click-')), 'click.json');
    // Its chatter on stderr shows only if it fails.
    childProcess.execFileSync(
        clickBenchmarks,
        [
            '--benchmark_filter=^ChordClick/',
            '--benchmark_min_time=0.3',
            `--benchmark_out=${out}`,
            '--benchmark_out_format=json',
        ],
        {stdio: ['ignore', 'ignore', 'pipe']}
    );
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
    const a = [],
        b = [];
    for (let round = 0; round < rounds; ++round) {
        a.push(await pageClicks(page, clicks));
        b.push(qtClick());
    }
    await context.close();
    const real = b.map((r) => r.real),
        cpu = b.map((r) => r.cpu);
    console.log(`== 3. one chord click "Am" with "Ajout Auto", ${rounds} rounds in turns`);
    console.log(`A the page (mean of ${clicks} clicks a round): ${spread(a, 'µs')}, click to the line laid out`);
    console.log(
        `B the Qt window, offscreen:         ${spread(real, 'µs')} real, ${spread(cpu, 'µs')} processor,` +
            ' click to the line repainted'
    );
    console.log(`rounds in order, A/B: ${a.map((v, i) => `${v.toFixed(0)}/${real[i].toFixed(0)}`).join(' ')}`);
    console.log(`ratio of the medians A/B: ${ratio(median(a), median(real))}`);
}

// One Lighthouse run of the page in a profile ('mobile' or 'desktop'): its
// four scores, its paints, and what it found short of full marks. Run apart,
// as this process serves the page meanwhile.
async function lighthouse(origin, profile) {
    const out = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'lighthouse-')), 'report.json');
    const flags = ['--headless=new', ...rootOnly].join(' ');
    await execFile(
        process.execPath,
        [
            lighthouseCli,
            `${origin}/`,
            '--quiet',
            '--output=json',
            `--output-path=${out}`,
            `--chrome-flags=${flags}`,
            ...(profile === 'desktop' ? ['--preset=desktop'] : []),
        ],
        {env: {...process.env, CHROME_PATH: chromiumPath}}
    );
    const report = JSON.parse(fs.readFileSync(out, 'utf8'));
    fs.rmSync(path.dirname(out), {recursive: true});
    const scores = Object.fromEntries(
        Object.entries(report.categories).map(([id, c]) => [id, Math.round(c.score * 100)])
    );
    const short = Object.values(report.categories).flatMap((category) =>
        category.auditRefs
            .filter((ref) => ref.weight > 0 && report.audits[ref.id].score !== null && report.audits[ref.id].score < 1)
            .map((ref) => `${ref.id} ${report.audits[ref.id].score}`)
    );
    const unused = report.audits['unused-javascript']?.details?.overallSavingsBytes ?? 0;
    return {
        scores,
        fcp: report.audits['first-contentful-paint'].numericValue,
        lcp: report.audits['largest-contentful-paint'].numericValue,
        short,
        unused,
    };
}

async function benchLighthouse(origin) {
    if (!lighthouseCli) {
        console.log('== 4. Lighthouse: not run (no Lighthouse given)');
        return;
    }
    const rounds = Math.max(3, Math.round(runs / 5));
    const results = {mobile: [], desktop: []};
    for (let round = 0; round < rounds; ++round)
        for (const profile of ['mobile', 'desktop']) results[profile].push(await lighthouse(origin, profile));
    const version = require(path.join(path.dirname(lighthouseCli), '../package.json')).version;
    console.log(`== 4. Lighthouse ${version}, ${rounds} runs of each profile, in turns`);
    for (const [profile, list] of Object.entries(results)) {
        const categories = Object.keys(list[0].scores);
        console.log(
            `${profile}: ${categories.map((c) => `${c} ${list.map((r) => r.scores[c]).join('/')}`).join(', ')}`
        );
        console.log(
            `  first contentful paint ${spread(
                list.map((r) => r.fcp),
                'ms',
                0
            )},` +
                ` largest ${spread(
                    list.map((r) => r.lcp),
                    'ms',
                    0
                )},` +
                ` unused script ${spread(
                    list.map((r) => r.unused / 1024),
                    'KiB'
                )}`
        );
        console.log(`  short of full marks: ${[...new Set(list.flatMap((r) => r.short))].join(', ') || 'nothing'}`);
    }
}

(async () => {
    const requested = [];
    const server = await serve((url) => requested.push(url));
    const origin = server.origin;
    const browser = await chromium.launch({executablePath: chromiumPath, headless: true, args: rootOnly});
    const loadAverage = () =>
        os
            .loadavg()
            .map((v) => v.toFixed(2))
            .join(' ');
    console.log(`Chromium ${browser.version()}, load average ${loadAverage()}`);
    try {
        await benchFirstPaint(browser, origin);
        console.log(`load average ${loadAverage()}`);
        if (!paintOnly) {
            await benchTransfer(browser, server, requested);
            await benchClick(browser, origin);
        }
    } finally {
        await browser.close();
    }
    try {
        if (!paintOnly) await benchLighthouse(origin);
    } catch (error) {
        console.log(`Lighthouse did not finish: ${error.message}`);
    } finally {
        server.close();
    }
})().catch((error) => {
    console.error(error);
    process.exit(1);
});
