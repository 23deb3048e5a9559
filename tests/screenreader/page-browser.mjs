// The page in Debian's Chromium, shown in a window of the screen-reader
// session (orca-page-test.sh), as a person opens it: Chromium started on the
// page's address, on the session's X display and accessibility bus, its
// translation offer off. The file pickers are those of the web tests
// (tests/web/pickers.js), served with the page: they hand out files of the
// page's origin-private file system. The keys are the session's own
// (xdotool); this program opens the page and answers, one a line on its
// standard input:
//   join                     joins the page through Chromium's debugging port
//                            and answers the screen point of the page's
//                            background, beside the window
//   focused <id>             fails unless the page has the keyboard on <id>
//   pick <name>              the next file picker chooses the file <name>
//   fail <name> <step> <err> every <step> on the file <name> fails with <err>
// each with "ok" (and its values) on its standard output. It ends with its
// standard input.
//
//   node page-browser.mjs <web driver folder> <page folder> <profile folder>
// The web driver folder is the build's, where tests/web/prepare.sh installed
// playwright-core: its server and pickers are those of the web tests.
import {spawn} from 'node:child_process';
import {mkdir, readFile, writeFile} from 'node:fs/promises';
import {createInterface} from 'node:readline';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

const [driver, pageFolder, profile] = process.argv.slice(2).map((folder) => path.resolve(folder));
const browserPath = process.env.STRUMO_CHROMIUM || '/usr/bin/chromium';
const fromDriver = (name) => import(pathToFileURL(path.join(driver, name)).href);
const {chromium} = await fromDriver('node_modules/playwright-core/index.mjs');
const {serve} = await fromDriver('server.mjs');

// The pickers come before the page's own scripts, from its own origin: the
// page's Content-Security-Policy, sent as a header, runs scripts of 'self'
// only.
const pickers = await readFile(path.join(driver, 'pickers.js'));
const start = '<script src="start.js"';
const {origin, close: stopServing} = await serve(pageFolder, {
    'index.html': (body) => {
        if (!String(body).includes(start)) throw new Error(`the page's index.html has no ${start}>`);
        return String(body).replace(start, '<script src="test-pickers.js"></script>\n$&');
    },
    'test-pickers.js': () => pickers,
});

// Chromium's English interface offers to translate a French page, in a bar
// that takes the focus from it: the profile says no to translating.
await mkdir(path.join(profile, 'Default'), {recursive: true});
await writeFile(path.join(profile, 'Default', 'Preferences'), JSON.stringify({translate: {enabled: false}}));

// Started as a person starts it, on the page's address: when playwright-core
// 1.65 starts Chromium 156 itself, or loads the page itself, Orca 43 hears
// nothing more of the browser, nor of the keyboard. playwright only joins the page once it is
// there. --test-type: no bar over the page warning of --no-sandbox, which
// root needs.
const browserProcess = spawn(
    browserPath,
    [
        '--no-sandbox',
        '--test-type',
        '--no-first-run',
        '--no-default-browser-check',
        '--disable-features=Translate',
        '--window-position=0,0',
        '--window-size=1000,720',
        `--user-data-dir=${profile}`,
        '--remote-debugging-port=0',
        `${origin}/index.html`,
    ],
    {stdio: ['ignore', 'ignore', 'pipe']}
);
const endpoint = new Promise((resolve, reject) => {
    let said = '';
    browserProcess.stderr.on('data', (chunk) => {
        said += chunk;
        const found = said.match(/DevTools listening on (ws:\S+)/);
        if (found) resolve(found[1]);
    });
    browserProcess.on('exit', (code, signal) =>
        reject(new Error(`Chromium ended (${code ?? signal}): ${said.slice(-300)}`))
    );
});

let browser = null;
let page = null;

const commands = {
    async join() {
        browser = await chromium.connectOverCDP(await endpoint);
        page = browser
            .contexts()[0]
            .pages()
            .find((each) => each.url().startsWith(origin));
        if (!page) throw new Error('no page of the page folder');
        await page.locator('#OpenDialog1').waitFor({state: 'visible', timeout: 30000});
        await page.evaluate(() => document.fonts.ready);
        const spot = await page.evaluate(() => {
            const form = document.getElementById('Form1').getBoundingClientRect();
            const left = window.screenX + (window.outerWidth - window.innerWidth) / 2;
            const top = window.screenY + window.outerHeight - window.innerHeight;
            return [Math.round(left + form.right + 40), Math.round(top + form.top + 40)];
        });
        return spot.map(String);
    },
    async focused(id) {
        const [has, at] = await page.evaluate(() => [document.hasFocus(), document.activeElement?.id ?? '']);
        if (!has || at !== id)
            throw new Error(`the focus is on "${at}"${has ? '' : ', outside the page'}, not on "${id}"`);
        return [];
    },
    async pick(name) {
        await page.evaluate((n) => window.__strumoTest.picks.push(n), name);
        return [];
    },
    async fail(name, step, error) {
        await page.evaluate(
            ([n, s, e]) => window.__strumoTest.failures.set(n, {step: s, error: e}),
            [name, step, error]
        );
        return [];
    },
};

for await (const line of createInterface({input: process.stdin})) {
    const [word, ...args] = line.trim().split(/\s+/);
    try {
        if (!commands[word]) throw new Error(`no command ${word}`);
        process.stdout.write(`${['ok', ...(await commands[word](...args))].join(' ')}\n`);
    } catch (error) {
        process.stdout.write(`error ${String(error?.message ?? error).split('\n')[0]}\n`);
    }
}
await browser?.close();
browserProcess.kill();
stopServing();
