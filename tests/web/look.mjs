// The page's main window as the desktop's screenshot tool shows its own
// (ui/qt/ScreenshotTool.cpp): the start-up file prompt cancelled, then a few
// columns composed by the same clicks, for the look tests to compare.
import {chromium} from 'playwright-core';

import {readFileSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

// The test's file pickers (pickers.js): window.__strumoTest.picks answers them.
const pickers = readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), 'pickers.js'), 'utf-8');

export const browserPath = process.env.STRUMO_CHROMIUM || '/usr/bin/chromium';

export function launch() {
    return chromium.launch({executablePath: browserPath, headless: true, args: ['--no-sandbox']});
}

// A page of `origin` in a view of `width` × `height` at one device pixel a
// CSS pixel, its start-up prompt open; the test's pickers stand in for the
// browser's.
export async function openPage(browser, origin, width = 1024, height = 768) {
    const context = await browser.newContext({
        viewport: {width, height},
        deviceScaleFactor: 1,
        serviceWorkers: 'block',
    });
    await context.addInitScript({content: pickers});
    const page = await context.newPage();
    await page.goto(`${origin}/index.html`, {waitUntil: 'load'});
    await page.locator('#OpenDialog1').waitFor({state: 'visible', timeout: 30000});
    // Both faces in, now that the window uses them.
    await page.evaluate(() =>
        Promise.all([document.fonts.load('11px "Liberation Sans"'), document.fonts.load('13px "Liberation Mono"')])
    );
    return {context, page};
}

// The same, with the start-up prompt answered "Annuler".
export async function openWindow(browser, origin, width = 1024, height = 768) {
    const opened = await openPage(browser, origin, width, height);
    await opened.page.click('#FilePrompt-Cancel');
    await settled(opened.page);
    return opened;
}

// Once the page has handled the last act, or waits on a box for the next.
export async function settled(page) {
    await page.waitForFunction(
        () =>
            document.getElementById('Form1')?.getAttribute('aria-busy') === 'false' ||
            document.querySelector('dialog[open][aria-modal="true"]')
    );
}

// The clicks of the desktop's screenshot: Am with its name, a blank, an
// arpeggio of G, a bar, then C placed in the entry zone.
const screenshotClicks = [
    'Button19',
    'Button2',
    'Button3',
    'CheckBox5',
    'Button18',
    'Button2',
    'Button8',
    'CheckBox5',
    'Button14',
];

export async function composeScreenshotLine(page) {
    for (const id of screenshotClicks) {
        await page.click(`#${id}`);
        await settled(page);
    }
    // Nothing focused nor under the pointer, as in the desktop's grab of a
    // window not yet active.
    await page.mouse.move(0, 0);
    await page.evaluate(() => document.activeElement?.blur());
}

// The PNG bytes of the window's client area.
export async function windowScreenshot(page) {
    return page.locator('#Form1').screenshot({animations: 'disabled', caret: 'hide'});
}
